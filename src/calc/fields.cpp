#include "fields.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace calc {
namespace {

// The names are told apart by their length and their first and last letters:
// one look in a table, then one comparison.
constexpr size_t kSlots = 64;

constexpr size_t slot(std::string_view name)
{
    return (name.size() * 3 + size_t{static_cast<uint8_t>(name.front())} * 3 + static_cast<uint8_t>(name.back()))
        % kSlots;
}

constexpr uint8_t kNoField = 0xFF;

constexpr std::array<uint8_t, kSlots> kFieldBySlot = [] {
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
bool sameText(std::string_view text, std::string_view name)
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

}  // namespace

std::optional<EntryField> entryFieldByName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const uint8_t i = kFieldBySlot[slot(name)];
    if (i == kNoField || !sameText(name, kEntryFields[i].name))
        return std::nullopt;
    return kEntryFields[i].field;
}

}  // namespace calc
