#include "fields.h"

#include <cstdint>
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

}  // namespace

std::optional<EntryField> entryFieldByName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const uint8_t i = kFieldBySlot[slot(name)];
    if (i == kNoField || kEntryFields[i].name != name)
        return std::nullopt;
    return kEntryFields[i].field;
}

}  // namespace calc
