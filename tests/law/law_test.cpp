// The law as dated data: the files' format read strictly, the figures in
// force on a day, a newer file on top changing its days and no earlier one.
#include "fixtures.h"
#include "law/plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace current_rules;

constexpr const char* kGood = "najnizsza_emerytura | 2027-03-01 | 2 100,00 zł | M.P. | odczyt 2027-02-20\n";

// Each refusal names its line; nothing of a refused file is taken.
TEST(LawFile, RefusesWhatARuleCannotTake)
{
    struct Case {
        const char* text;
        int line;
        const char* message;  // a part of it
    };
    for (const auto& c : {
             Case{"# nic\n\nnieznana | 2027-03-01 | 1,00 zł | M.P. | odczyt 2027-02-20\n", 3,
                  "nieznana nazwa „nieznana”"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 100,00 zł | odczyt 2027-02-20\n", 1, "pięciu pól"},
             Case{"najnizsza_emerytura | 2027-02-30 | 2 100,00 zł | M.P. | odczyt 2027-02-20\n", 1,
                  "data wejścia w życie „2027-02-30” nie istnieje"},
             Case{"najnizsza_emerytura | marzec | 2 100,00 zł | M.P. | odczyt 2027-02-20\n", 1, "nie jest datą"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 100,00 zł |  | odczyt 2027-02-20\n", 1, "brak źródła"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 100,00 zł | M.P. | 2027-02-20\n", 1, "odczyt RRRR-MM-DD"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 100,00 % | M.P. | odczyt 2027-02-20\n", 1,
                  "bez jednostki „zł”"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2100,001 zł | M.P. | odczyt 2027-02-20\n", 1, "nie jest liczbą"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2.100,00 zł | M.P. | odczyt 2027-02-20\n", 1, "nie jest liczbą"},
             Case{"najnizsza_emerytura | 2027-03-01 | 21 00,00 zł | M.P. | odczyt 2027-02-20\n", 1, "nie jest liczbą"},
             Case{"odprawa_miesiecy | 2027-03-01 | 3,5 miesięcy | M.P. | odczyt 2027-02-20\n", 1, "nie jest liczbą"},
             Case{"waloryzacja | 2027-03-01 | 10,53 % | M.P. | odczyt 2027-02-20\n", 1,
                  "wartość 10,53 % poza zakresem od 100,00 % do 150,00 %"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 000 000,00 zł | M.P. | odczyt 2027-02-20\n", 1,
                  "poza zakresem"},
             Case{"najnizsza_emerytura | 2027-03-01 | 99999999999999999999 zł | M.P. | odczyt 2027-02-20\n", 1,
                  "nie jest liczbą"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 100,00 zł | M.P. | odczyt 2027-02-20\n"
                  "waloryzacja | 2027-03-01 | 106,00 % | M.P. | odczyt 2027-02-20\n"
                  "najnizsza_emerytura | 2027-03-01 | 2 200,00 zł | M.P. | odczyt 2027-02-20\n",
                  3, "daty nie rosną – 2027-03-01 po 2027-03-01 z wiersza 1"},
             Case{"najnizsza_emerytura | 2027-03-01 | 2 100,00 zł | M.P. \xC5 | odczyt 2027-02-20\n", 1, "UTF-8"},
             Case{"# tylko komentarz\n\n", 0, "plik nie zawiera żadnej wartości"},
         }) {
        try {
            static_cast<void>(pinnedLaw().withFile(c.text, "plik.txt"));
            ADD_FAILURE() << c.text << " taken";
        } catch (const LawFileError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            if (c.line > 0) {
                EXPECT_TRUE(std::string(e.what()).starts_with("wiersz " + std::to_string(c.line) + ": ")) << e.what();
            }
        }
    }
}

TEST(LawFile, ReadsValuesAsAReviewerWritesThem)
{
    // A mark, CR LF, grouping by a space or a no-break space, a glued percent sign.
    const auto values = readLawFile("\xEF\xBB\xBF# komentarz\r\n"
                                    "prog_podatkowy | 2027-01-01 | 130\u00a0000,00 zł | ustawa | odczyt 2026-12-01\r\n"
                                    "  podatek_stawka|2027-01-01|11%|założenie: obniżka|odczyt 2026-12-01  \r\n"
                                    "odprawa_miesiecy | 01.01.2027 | 4 miesięcy | ustawa | odczyt 2026-12-01");
    ASSERT_EQ(values.size(), 3U);
    EXPECT_EQ(values[0].value, 13'000'000);
    EXPECT_EQ(values[0].line, 2);
    EXPECT_FALSE(values[0].assumed);
    EXPECT_EQ(values[1].value, 1100);
    EXPECT_TRUE(values[1].assumed);
    EXPECT_EQ(values[1].source, "założenie: obniżka");
    EXPECT_EQ(values[2].from, (Date{2027, 1, 1}));
    EXPECT_EQ(values[2].read, (Date{2026, 12, 1}));
    EXPECT_EQ(valueText(13'000'000, Unit::Zloty), "130 000,00 zł");
}

// The program carries the law it was built with: while prawo/ holds what the
// pinned copy holds, the two agree on every figure of every known year.
TEST(Law, BuiltInIsThePinnedCopyWhileNoYearIsAdded)
{
    const Law& builtIn = Law::builtIn();
    ASSERT_EQ(builtIn.knownYears().size(), pinnedLaw().knownYears().size());
    for (const auto& p : parameters()) {
        const auto a = builtIn.series(p.parameter);
        const auto b = pinnedLaw().series(p.parameter);
        ASSERT_EQ(a.size(), b.size()) << p.name;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].from, b[i].from) << p.name;
            EXPECT_EQ(a[i].value, b[i].value) << p.name;
            EXPECT_EQ(a[i].source, b[i].source) << p.name;
        }
    }
}

// The figures each year had when they were a table in the code.
TEST(Law, TheYearsFiguresAsBefore)
{
    struct Year {
        int year;
        BasisPoints indexation;
        Grosze minimum;
    };
    for (const auto& y : {Year{2025, 10550, 187891}, Year{2026, 10530, 197849}}) {
        const YearRules& r = *pinnedLaw().rulesForYear(y.year);
        EXPECT_EQ(r.healthRate, 900);
        EXPECT_EQ(r.taxRate, 1200);
        EXPECT_EQ(r.monthlyTaxReduction, zloty(300));
        EXPECT_EQ(r.annualThreshold, zloty(120'000));
        EXPECT_EQ(r.upperTaxRate, 3200);
        EXPECT_EQ(r.indexation, y.indexation);
        EXPECT_EQ(r.minimumPension, y.minimum);
        EXPECT_EQ(r.thirteenthPension, y.minimum);
        EXPECT_EQ(r.fourteenthThreshold, zloty(2900));
        EXPECT_EQ(r.fourteenthFloor, zloty(50));
        const ServicePayRules& s = r.servicePay;
        EXPECT_EQ(s.allowanceFromMonths, 300);
        EXPECT_EQ(s.allowance, zloty(1500));
        EXPECT_EQ(s.higherAllowanceFromMonths, 342);
        EXPECT_EQ(s.higherAllowance, zloty(2500));
        EXPECT_EQ(s.longServiceFromMonths, 180);
        EXPECT_EQ(s.longServiceFirst, 500);
        EXPECT_EQ(s.longServiceStep, 100);
        EXPECT_EQ(s.longServiceCap, 1500);
        EXPECT_EQ(s.longServiceInBaseFromMonths, 384);
        EXPECT_EQ(s.severanceMonths, 3);
        EXPECT_EQ(s.severanceFreeYears, 5);
        EXPECT_EQ(s.severanceStep, 2000);
        EXPECT_EQ(s.severanceMostMonths, 6);
        EXPECT_EQ(s.severanceRoundUpAbove, 6);
        EXPECT_EQ(s.leaveDayDivisor, 21);
        EXPECT_EQ(s.payCosts, 25000);
    }
    EXPECT_EQ(pinnedLaw().rulesForYear(2024), nullptr);
    EXPECT_EQ(pinnedLaw().rulesForYear(2027), nullptr);  // only assumed values so far
}

// A figure applies from its day: the minimum of 1 March 2026 is not the
// minimum of January 2026.
TEST(Law, AFigureAppliesFromItsDay)
{
    const Law& law = pinnedLaw();
    EXPECT_EQ(law.rulesOn({2026, 2, 28})->minimumPension, 187891);
    EXPECT_EQ(law.rulesOn({2026, 3, 1})->minimumPension, 197849);
    EXPECT_EQ(law.rulesOn({2025, 2, 28}), nullptr);  // before the first minimum
    EXPECT_EQ(law.newest(Parameter::PayRaise).value, 300);
    EXPECT_TRUE(law.newest(Parameter::PayRaise).assumed);
    EXPECT_EQ(law.publishedIn(Parameter::Indexation, 2027), nullptr);  // assumed, not published
    EXPECT_EQ(law.publishedIn(Parameter::Indexation, 2026)->value, 10530);
}

// An officer near the minimum pension (entered 2002, 24 years 10 months,
// 2 000 zł) leaving each month from January 2027.
LeavingPlan nearMinimum(const Law& law)
{
    PlanRequest r;
    r.law = &law;
    r.inputs.pay = zloty(2000);
    r.inputs.periods.police = 24 * kMonthsPerYear + 10;
    r.entry = {2002, 1, 2};
    r.today = {2026, 12, 17};
    r.horizonMonths = 4;
    r.windowMonths = 12;
    r.assumptions = {300, 1, 10530};
    return planLeaving(r);
}

// The whole change a personnel office makes in March 2027: a file of that
// day's figures. Its days use them, earlier days do not.
TEST(Law, ANewerFileChangesItsDaysAndNoEarlierOne)
{
    const Law& before = pinnedLaw();
    const Law after = before.withFile(law2027Text(), "marzec-2027.txt");
    ASSERT_TRUE(after.userFile());
    EXPECT_EQ(after.userFile()->name, "marzec-2027.txt");
    EXPECT_EQ(after.userFile()->newest, (Date{2027, 3, 1}));

    // 2027 is a year with published figures now; 2025 and 2026 are as they were.
    ASSERT_NE(after.rulesForYear(2027), nullptr);
    EXPECT_EQ(after.rulesForYear(2027)->minimumPension, 210000);
    EXPECT_EQ(after.rulesForYear(2027)->indexation, 10600);
    for (int year : {2025, 2026})
        EXPECT_EQ(after.rulesForYear(year)->minimumPension, before.rulesForYear(year)->minimumPension);
    EXPECT_EQ(after.rulesOn({2027, 2, 28})->minimumPension, 197849);
    EXPECT_EQ(after.rulesOn({2027, 3, 1})->minimumPension, 210000);

    // Leaving in January: the pension from 1 February is floored at the
    // minimum in force then, indexed on 1 March by the published 106 %.
    const LeavingPlan a = nearMinimum(before);
    const LeavingPlan b = nearMinimum(after);
    ASSERT_EQ(a.options.size(), b.options.size());
    EXPECT_EQ(a.options[0].pensionGross, 197849);
    EXPECT_EQ(b.options[0].pensionGross, 197849);
    EXPECT_EQ(a.options[0].servingNet, b.options[0].servingNet);
    EXPECT_NE(a.options[0].pensionNet, b.options[0].pensionNet);  // its March and April differ
    // Leaving in February: the pension starts on 1 March 2027, at its minimum:
    // the published one, else 2026's raised by the assumed 105,3 %.
    EXPECT_EQ(a.options[1].pensionGross, 208335);
    EXPECT_EQ(b.options[1].pensionGross, 210000);
    EXPECT_TRUE(b.options[1].raisedToMinimum);
}

}  // namespace
