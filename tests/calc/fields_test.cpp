// An entry field is found by its exact name and by nothing else: the names
// themselves, and every text one byte away from a name (a byte changed at
// each place, a letter's case, one dropped or added at either end), against
// a plain search through the names.
#include "calc/fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using calc::EntryField;

std::optional<EntryField> searched(std::string_view name)
{
    for (const auto& entry : calc::kEntryFields)
        if (entry.name == name)
            return entry.field;
    return std::nullopt;
}

TEST(EntryFieldByName, FindsTheExactNameOnly)
{
    for (const auto& entry : calc::kEntryFields)
        EXPECT_EQ(calc::entryFieldByName(entry.name), entry.field) << entry.name;

    std::vector<std::string> near{"", "a", "lata", "lata_", "podstawa", "lata_at\n", "LATA_AT"};
    for (const auto& entry : calc::kEntryFields) {
        const std::string name(entry.name);
        near.push_back(name.substr(1));
        near.push_back(name.substr(0, name.size() - 1));
        near.push_back(name + "x");
        near.push_back(" " + name);
        for (size_t i = 0; i < name.size(); ++i) {
            for (const char c : {'_', 'a', 'A', '\0', '\x80'}) {
                std::string changed = name;
                changed[i] = changed[i] == c ? 'z' : c;
                near.push_back(changed);
            }
            std::string upper = name;
            upper[i] = static_cast<char>(upper[i] ^ 0x20);
            near.push_back(upper);
        }
    }
    for (const std::string& text : near)
        EXPECT_EQ(calc::entryFieldByName(text), searched(text)) << text;
    EXPECT_EQ(calc::entryFieldByName(std::string_view("lata_at\0", 8)), std::nullopt);
}

}  // namespace
