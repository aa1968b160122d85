// Whole clicks on the reference rows: texts in, the six result texts out.
#include "calc/calculate.h"
#include "localized.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace calc;
using calc_test::localize;

namespace {

struct Row {
    std::initializer_list<std::pair<EntryField, const char*>> inputs;  // others hold "0"
    std::array<const char*, kResultBoxCount> results;                  // canonical separators
};

using F = EntryField;

const Row kRows[] = {
    {{{F::dochod_brutto, "4000"}, {F::lata_policja, "20"}},
     {"4,333.33", "53.00", "2,296.67", "206.70", "211.00", "1,878.97"}},
    {{{F::dochod_brutto, "3500"}, {F::podwyzka_brutto, "150"}, {F::lata_policja, "15"}},
     {"3,954.17", "40.00", "1,581.67", "142.35", "130.00", "1,309.32"}},
    // Adds up to 102.9: capped at 75, raised by 10, capped again at 80.
    {{{F::dochod_brutto, "5000"},
      {F::lata_policja, "30"},
      {F::lata_at, "5"},
      {F::lata_cywil, "5"},
      {F::lata_szkola, "5"},
      {F::procenty_zdrowie, "10"}},
     {"5,416.67", "80.00", "4,333.33", "390.00", "440.00", "3,503.33"}},
    // Adds up to 79.9 with 30 civilian months on the lower rate; capped at 75, raised by 3.
    {{{F::dochod_brutto, "5000"},
      {F::lata_policja, "25"},
      {F::miesiace_policja, "6"},
      {F::lata_lotnik, "2"},
      {F::lata_szkodliwe, "4"},
      {F::lata_cywil, "2"},
      {F::miesiace_cywil, "6"},
      {F::lata_szkola, "3"},
      {F::procenty_zdrowie, "3"}},
     {"5,416.67", "78.00", "4,225.00", "380.25", "428.00", "3,416.75"}},
    // H is 315.315 in single precision, slightly above: 315.32.
    {{{F::dochod_brutto, "4200"},
      {F::lata_policja, "28"},
      {F::miesiace_policja, "3"},
      {F::lata_at, "3"},
      {F::miesiace_at, "4"},
      {F::procenty_zdrowie, "2"}},
     {"4,550.00", "77.00", "3,503.50", "315.32", "346.00", "2,842.19"}},
    // The tax before the floor is -23: no tax, and the net pension is G - H.
    {{{F::dochod_brutto, "500"}, {F::lata_policja, "15"}}, {"541.67", "40.00", "216.67", "19.50", "0.00", "197.17"}},
    // Tax before rounding exactly 201.5 and 318.5: ties to even.
    {{{F::dochod_brutto, "4800"}, {F::lata_policja, "16"}},
     {"5,200.00", "42.60", "2,215.20", "199.37", "202.00", "1,813.83"}},
    {{{F::dochod_brutto, "7512"}, {F::lata_policja, "15"}},
     {"8,138.00", "40.00", "3,255.20", "292.97", "318.00", "2,644.23"}},
    // 36 civilian months stay on the lower rate, 37 take the higher one.
    {{{F::dochod_brutto, "4000"}, {F::lata_policja, "15"}, {F::lata_cywil, "3"}},
     {"4,333.33", "47.80", "2,071.33", "186.42", "185.00", "1,699.91"}},
    {{{F::dochod_brutto, "4000"}, {F::lata_policja, "15"}, {F::lata_cywil, "3"}, {F::miesiace_cywil, "1"}},
     {"4,333.33", "47.91", "2,076.03", "186.84", "186.00", "1,703.19"}},
};

class PensionTableTest : public ::testing::TestWithParam<calc_test::SeparatorCase> {};

TEST_P(PensionTableTest, ReferenceRowsGiveTheReferenceTexts)
{
    const Separators& sep = GetParam().separators;
    for (const auto& row : kRows) {
        WindowTexts window;
        std::string description;
        for (const auto& [field, text] : row.inputs) {
            window.entry(field) = localize(text, sep);
            description += std::string(info(field).name) + "=" + text + " ";
        }
        SCOPED_TRACE(description);
        obliczeniaClick(window, sep);
        for (size_t i = 0; i < kResultBoxCount; ++i)
            EXPECT_EQ(window.results[i], localize(row.results[i], sep)) << kResultBoxes[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, PensionTableTest, ::testing::Values(calc_test::kPolish, calc_test::kEnglish),
                         [](const auto& p) { return p.param.name; });

TEST(PensionRules, BreakdownFollowsTheStepsAndCaps)
{
    PensionRules rules;
    rules.base(5000, 0);
    rules.police(30, 0);
    rules.diver(5, 0);
    rules.crew(0, 0);
    rules.harmful(0, 0);
    rules.civilian(5, 0);
    rules.school(5, 0);
    rules.health(10);
    rules.amounts();
    const PensionSteps& s = rules.steps();
    EXPECT_EQ(s.policeMonths, 180.0f);
    EXPECT_FLOAT_EQ(s.policePercent, 79.0f);
    EXPECT_FLOAT_EQ(s.diverPercent, 10.0f);
    EXPECT_TRUE(s.civilianHigherRate);
    EXPECT_FLOAT_EQ(s.civilianPercent, 10.4f);
    EXPECT_FLOAT_EQ(s.schoolPercent, 3.5f);
    EXPECT_FLOAT_EQ(s.percentSum, 102.9f);
    EXPECT_EQ(s.percentCapped75, 75.0f);
    EXPECT_EQ(s.percentWithHealth, 85.0f);
    EXPECT_EQ(s.percent, 80.0f);
}

}  // namespace
