#pragma once
// CLDR's decimal and grouping separators as Qt Core carries them, in a table
// written by generator/locale_table_generator.cpp: the tool reads a locale's
// separators without loading Qt, ICU and glib at every start.
//
// Codes are packed big-endian into 32 bits (code("pl"), code("Latn"), code("419")),
// so that comparing two packed codes compares the texts. A language is keyed
// by the code Qt gives it (every spelling Qt accepts is listed with it); an
// entry's script and territory are a code, none (0) or any (wildcard).

#include <cstdint>
#include <span>
#include <string_view>

namespace regional::locale_table {

// At most four ASCII characters.
consteval std::uint32_t code(std::string_view text)
{
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < 4; ++i)
        packed = packed << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return packed;
}

inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t wildcard = 0xFFFFFFFF;

struct Separators {
    std::string_view decimal;  // UTF-8
    std::string_view group;    // UTF-8; empty: the locale does not group digits
};

struct LanguageCode {
    std::uint32_t spelling;  // lower case, as a name is matched once lowered
    std::uint32_t language;  // the code its entries are keyed by
};

// The separators of a language, written in a script, in a territory; the most
// specific entry that matches is the locale's.
struct Entry {
    std::uint32_t language;
    std::uint32_t script;
    std::uint32_t territory;
    std::uint8_t separators;  // index into Table::separators
};

struct Table {
    std::span<const Separators> separators;      // [0]: the C locale's
    std::span<const LanguageCode> languages;     // by spelling
    std::span<const std::uint32_t> scripts;      // every tag Qt reads as a script, as it spells them
    std::span<const std::uint32_t> territories;  // every territory code Qt knows, upper case
    std::span<const Entry> entries;              // by language, script, territory
};

extern const Table table;

}  // namespace regional::locale_table
