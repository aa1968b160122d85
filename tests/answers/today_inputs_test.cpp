// Today's rules meet the window's texts: entries read exactly by the
// window's number rules, money written with the user's separators.
#include "answers/today_inputs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace answers;
using current_rules::InputError;
using current_rules::Inputs;

const calc::Separators kPolish(U',', U'\u00a0');

// One reading of a cell: the reference's number rules first (its separators,
// no grouping, its message), then the exact decimal.
TEST(Reading, TheReferencesRulesThenExact)
{
    const calc::Separators dotComma(U'.', U',');
    struct Case {
        const char* field;
        const char* text;
        const calc::Separators* separators;
        std::optional<std::int64_t> value;  // grosze or months; nothing when refused
        const char* message;                // a part of the refusal
    };
    for (const auto& c : {
             Case{"dochod_brutto", "4,000", &dotComma, std::nullopt, "'4,000' is not a valid floating point value."},
             Case{"dochod_brutto", "4.000", &dotComma, 400, ""},
             Case{"dochod_brutto", "4,000", &kPolish, 400, ""},
             Case{"dochod_brutto", "1 000", &kPolish, std::nullopt, "'1 000' is not a valid floating point value."},
             Case{"dochod_brutto", "1\u00a0000", &kPolish, std::nullopt, "is not a valid floating point value."},
             Case{"dochod_brutto", " 6000,50 ", &kPolish, 600050, ""},
             Case{"dochod_brutto", "4e3", &kPolish, 400000, ""},
             Case{"dochod_brutto", "4000,005", &kPolish, std::nullopt, "więcej niż dwa miejsca po przecinku"},
             Case{"dochod_brutto", "4000,0000", &kPolish, 400000, ""},
             Case{"dochod_brutto", "-5", &kPolish, std::nullopt, "jest ujemne"},
             Case{"lata_policja", "20,5", &kPolish, 246, ""},
             Case{"lata_policja", "20,3", &kPolish, std::nullopt, "nie dają pełnej liczby miesięcy"},
             Case{"lata_policja", "2e1", &kPolish, 240, ""},
         }) {
        std::array<std::string, calc::kEntryFieldCount> entries;
        entries.fill("0");
        const auto field = *calc::entryFieldByName(c.field);
        entries[static_cast<size_t>(field)] = c.text;
        const bool money = field == calc::EntryField::dochod_brutto;
        if (c.value) {
            const Inputs in = readInputs(entries, *c.separators);
            EXPECT_EQ(money ? in.pay : in.periods.police, *c.value) << c.text;
        } else {
            try {
                readInputs(entries, *c.separators);
                ADD_FAILURE() << c.text << " read";
            } catch (const InputError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
    EXPECT_EQ(formatMoney(123456789, kPolish), "1\u00a0234\u00a0567,89");
    EXPECT_EQ(formatMoney(5, kPolish), "0,05");
}

}  // namespace
