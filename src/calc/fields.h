#pragma once
// The window's entry fields and result boxes, by name, as data.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace calc {

enum class EntryField {
    dochod_brutto,
    podwyzka_brutto,
    procenty_zdrowie,
    lata_policja,
    miesiace_policja,
    lata_at,
    miesiace_at,
    lata_lotnik,
    miesiace_lotnik,
    lata_szkodliwe,
    miesiace_szkodliwe,
    lata_cywil,
    miesiace_cywil,
    lata_szkola,
    miesiace_szkola,
};

enum class ResultBox { podstawa, wysluga, wiekola_brutto, kasa_chorych, podatek_dochodowy, wiekola_netto };

inline constexpr size_t kEntryFieldCount = 15;
inline constexpr size_t kResultBoxCount = 6;

struct EntryFieldInfo {
    EntryField field;
    std::string_view name;
    std::string_view label;  // the label beside it in the window
    std::string_view unit;   // "lat" or "miesięcy" for a years/months pair, else empty
};

struct ResultBoxInfo {
    ResultBox box;
    std::string_view name;
    std::string_view label;  // the label above it in the window
};

inline constexpr std::string_view kYears = "lat";
inline constexpr std::string_view kMonths = "miesięcy";

// In window (tab) order.
inline constexpr std::array<EntryFieldInfo, kEntryFieldCount> kEntryFields{{
    {EntryField::dochod_brutto, "dochod_brutto", "Dochód brutto na dzień dzisiejszy", ""},
    {EntryField::podwyzka_brutto, "podwyzka_brutto", "Na jaką liczysz podwyżkę brutto", ""},
    {EntryField::procenty_zdrowie, "procenty_zdrowie", "Procenty za zdrowie", ""},
    {EntryField::lata_policja, "lata_policja", "OGÓŁEM W SŁUŻBIE", kYears},
    {EntryField::miesiace_policja, "miesiace_policja", "OGÓŁEM W SŁUŻBIE", kMonths},
    {EntryField::lata_at, "lata_at", "służba jako nurek lub AT *", kYears},
    {EntryField::miesiace_at, "miesiace_at", "służba jako nurek lub AT *", kMonths},
    {EntryField::lata_lotnik, "lata_lotnik", "personel latający / pływający *", kYears},
    {EntryField::miesiace_lotnik, "miesiace_lotnik", "personel latający / pływający *", kMonths},
    {EntryField::lata_szkodliwe, "lata_szkodliwe", "w warunkach szkodliwych *", kYears},
    {EntryField::miesiace_szkodliwe, "miesiace_szkodliwe", "w warunkach szkodliwych *", kMonths},
    {EntryField::lata_cywil, "lata_cywil", "Praca  \" W CYWILU \"", kYears},
    {EntryField::miesiace_cywil, "miesiace_cywil", "Praca  \" W CYWILU \"", kMonths},
    {EntryField::lata_szkola, "lata_szkola", "Szkoła / studia oraz nieskładkowe lata pracy", kYears},
    {EntryField::miesiace_szkola, "miesiace_szkola", "Szkoła / studia oraz nieskładkowe lata pracy", kMonths},
}};

inline constexpr std::array<ResultBoxInfo, kResultBoxCount> kResultBoxes{{
    {ResultBox::podstawa, "podstawa", "Podstawa (z 13-stką i ew. podwyżką)"},
    {ResultBox::wysluga, "wysluga", "Wysługa w procentach"},
    {ResultBox::wiekola_brutto, "wiekola_brutto", "Wiekola brutto"},
    {ResultBox::kasa_chorych, "kasa_chorych", "Kasa chorych"},
    {ResultBox::podatek_dochodowy, "podatek_dochodowy", "Podatek dochodowy"},
    {ResultBox::wiekola_netto, "wiekola_netto", "WIEKOLA NA RĘKĘ"},
}};

constexpr const EntryFieldInfo& info(EntryField f)
{
    return kEntryFields[static_cast<size_t>(f)];
}
constexpr const ResultBoxInfo& info(ResultBox b)
{
    return kResultBoxes[static_cast<size_t>(b)];
}

namespace detail {

// The names are told apart by their length and their first and last letters:
// one look in a table, then one comparison.
inline constexpr size_t kSlots = 64;

constexpr size_t slot(std::string_view name)
{
    return (name.size() * 3 + size_t{static_cast<uint8_t>(name.front())} * 3 + static_cast<uint8_t>(name.back()))
        % kSlots;
}

inline constexpr uint8_t kNoField = 0xFF;

inline constexpr std::array<uint8_t, kSlots> kFieldBySlot = [] {
    std::array<uint8_t, kSlots> table{};
    table.fill(kNoField);
    for (size_t i = 0; i < kEntryFields.size(); ++i) {
        const size_t s = slot(kEntryFields[i].name);
        if (table[s] != kNoField)
            throw std::logic_error("two entry field names share a slot");  // stops the build
        table[s] = static_cast<uint8_t>(i);
    }
    return table;
}();

// Whether a text equals a field's name, compared eight bytes at a step (the
// names are 7 to 18 bytes long): WebAssembly's memcmp takes a byte at a step.
inline bool sameText(std::string_view text, std::string_view name)
{
    if (text.size() != name.size())
        return false;
    const size_t size = name.size();
    if (size < 8)
        return text == name;
    const auto word = [](const char* at) {
        uint64_t w = 0;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    // Each word starts at most eight bytes after the last; the last ends at the end.
    for (size_t at = 0;; at += 8) {
        const size_t from = at + 8 <= size ? at : size - 8;
        if (word(text.data() + from) != word(name.data() + from))
            return false;
        if (from + 8 == size)
            return true;
    }
}

}  // namespace detail

// Inline: a batch line looks up every key it holds.
inline std::optional<EntryField> entryFieldByName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const uint8_t i = detail::kFieldBySlot[detail::slot(name)];
    if (i == detail::kNoField || !detail::sameText(name, kEntryFields[i].name))
        return std::nullopt;
    return kEntryFields[i].field;
}

}  // namespace calc
