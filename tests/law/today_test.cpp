// Today's rules: exact money, the entry-date groups, the year's payments.
#include "fixtures.h"
#include "law/estimate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using namespace current_rules;

const YearRules& rules2025 = *pinnedLaw().rulesForYear(2025);
const YearRules& rules2026 = *pinnedLaw().rulesForYear(2026);

struct PaymentCase {
    const char* name;
    int year;
    Grosze gross;
    bool withReduction;
    Grosze health, tax, net;
};

class Payments : public testing::TestWithParam<PaymentCase> {};

// Half away from zero for even and odd divisors, both signs, and numerators
// so near the int64 limit that half the divisor added would overflow.
TEST(Money, DivideHalfUpRoundsHalfAwayFromZeroWithoutOverflow)
{
    struct Case {
        std::int64_t numerator, denominator, quotient;
    };
    constexpr std::int64_t kMost = INT64_MAX;
    for (const Case& c : {Case{5, 10, 1},
                          Case{4, 10, 0},
                          Case{-5, 10, -1},
                          Case{-4, 10, 0},
                          Case{15, 10, 2},
                          Case{3, 2, 2},
                          Case{1, 2, 1},
                          Case{-1, 2, -1},
                          Case{7, 3, 2},
                          Case{8, 3, 3},
                          Case{-8, 3, -3},
                          Case{0, 7, 0},
                          Case{5, 1, 5},
                          Case{kMost, 2, 4'611'686'018'427'387'904},
                          Case{kMost, 10'000, 922'337'203'685'478},
                          Case{-kMost, 3, -3'074'457'345'618'258'602},
                          Case{kMost - 1, 3, 3'074'457'345'618'258'602},
                          Case{kMost, kMost, 1},
                          Case{kMost / 2, kMost, 0},
                          Case{kMost / 2 + 1, kMost, 1}})
        EXPECT_EQ(divideHalfUp(c.numerator, c.denominator), c.quotient) << c.numerator << " / " << c.denominator;
    // Every remainder of small divisors: the quotient is the nearer whole, a half away from zero.
    for (std::int64_t d = 1; d <= 12; ++d)
        for (std::int64_t n = -50; n <= 50; ++n) {
            const std::int64_t q = divideHalfUp(n, d);
            const std::int64_t off = 2 * (n - q * d);  // twice the distance from the quotient's multiple
            EXPECT_TRUE(-d <= off && off <= d && (off != -d || n >= 0) && (off != d || n <= 0)) << n << " / " << d;
        }
}

TEST_P(Payments, HealthTaxAndNet)
{
    const PaymentCase& c = GetParam();
    const Payment p = payment(c.gross, *pinnedLaw().rulesForYear(c.year), c.withReduction);
    EXPECT_EQ(p.health, c.health);
    EXPECT_EQ(p.tax, c.tax);
    EXPECT_EQ(p.net, c.net);
    EXPECT_EQ(p.gross - p.health - p.tax, p.net);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Payments,
    testing::Values(PaymentCase{"ThreeThousand", 2025, 300000, true, 27000, 6000, 267000},
                    PaymentCase{"TwoAndAHalfThousandPaysNoTax", 2026, 250000, true, 22500, 0, 227500},
                    PaymentCase{"SmallPensionTaxNeverNegative", 2026, 100000, true, 9000, 0, 91000},
                    PaymentCase{"Thirteenth2025", 2025, 187891, false, 16910, 22500, 148481},
                    PaymentCase{"Thirteenth2026", 2026, 197849, false, 17806, 23700, 156343},
                    // The gross rounds to whole złoty at exactly 50 gr up: 2 605 zł gives 12,60 → 13.
                    PaymentCase{"GrossAtFiftyGroszeRoundsUp", 2026, 260450, true, 23441, 1300, 235709},
                    PaymentCase{"GrossBelowFiftyGroszeRoundsDown", 2026, 260449, true, 23440, 1200, 235809},
                    // 9 % of 1 000,50 is 90,045: half a grosz rounds up.
                    PaymentCase{"HealthHalfGroszUp", 2026, 100050, true, 9005, 0, 91045}),
    [](const auto& param) { return param.param.name; });

TEST(Fourteenth, FullUpToTheThresholdThenZlotyForZlotyAndNotBelowFifty)
{
    struct Case {
        Grosze monthly, fourteenth;
    };
    for (const auto& c : {Case{280000, 197849}, Case{290000, 197849}, Case{290001, 197848},
                          Case{482849, 5000},  // reduced to exactly 50 zł: paid
                          Case{482850, 0}}) {  // 49,99 zł: not paid
        EXPECT_EQ(fourteenthGross(c.monthly, rules2026), c.fourteenth) << c.monthly;
    }
}

TEST(YearTotals, TopUpOnlyAboveTheAnnualThreshold)
{
    // 12 × 10 000 + 1 978,49 = 121 978 zł: 10 800 + 32 % of 1 978 = 11 433 due;
    // advances 12 × 900 + 237 = 11 037.
    const YearTotals above = yearTotals(zloty(10000), rules2026);
    EXPECT_FALSE(above.fourteenth);
    EXPECT_EQ(above.grossTotal, 12197849);
    EXPECT_EQ(above.advancesTotal, zloty(11037));
    EXPECT_EQ(above.annualTaxDue, zloty(11433));
    EXPECT_EQ(above.settlement, zloty(396));
    EXPECT_EQ(above.netTotal, 12 * above.monthly.net + above.thirteenth.net - above.settlement);

    const YearTotals below = yearTotals(zloty(9000), rules2026);
    EXPECT_EQ(below.settlement, 0);

    const YearTotals small = yearTotals(zloty(2000), rules2026);
    ASSERT_TRUE(small.fourteenth);
    EXPECT_EQ(small.paidOut, 12 * small.monthly.net + small.thirteenth.net + small.fourteenth->net);
    EXPECT_EQ(small.netTotal, small.paidOut - small.settlement);
}

// The year of a monthly gross under 2026's rules: the extra payments' advances
// taken on the month's whole income with the reduction once, then the annual
// settlement (a refund below zero, a top-up above).
struct YearCase {
    const char* name;
    int year;
    Grosze monthly;
    Grosze net, thirteenthTax, thirteenthNet, fourteenthNet, advances, taxDue, settlement, yearNet;
};

class Years : public testing::TestWithParam<YearCase> {};

TEST_P(Years, AdvancesSettlementAndNet)
{
    const YearCase& c = GetParam();
    const YearTotals y = yearTotals(c.monthly, *pinnedLaw().rulesForYear(c.year));
    EXPECT_EQ(y.monthly.net, c.net);
    EXPECT_EQ(y.thirteenth.tax, c.thirteenthTax);
    EXPECT_EQ(y.thirteenth.net, c.thirteenthNet);
    EXPECT_EQ(y.fourteenth ? y.fourteenth->net : 0, c.fourteenthNet);
    EXPECT_EQ(y.advancesTotal, c.advances);
    EXPECT_EQ(y.annualTaxDue, c.taxDue);
    EXPECT_EQ(y.settlement, c.settlement);
    EXPECT_EQ(y.netTotal, c.yearNet);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Years,
    testing::Values(
        // 2 000 zł in 2025: 12 % of 3 879 − 300 = 165 on each extra, 3 089,62 for
        // both, 330 refunded (fakt.pl 2026-01-05, biznes.wprost.pl 2026-01-30).
        YearCase{"PressCheck2025", 2025, 200000, 182000, 16500, 154481, 154481, zloty(330), 0, -zloty(330), 2525962},
        // Entry 2000-06-01, 15 years, 4 800 pay: no monthly tax, so the unused
        // reduction lowers both extras' advances, all refunded in the settlement.
        YearCase{"LowPensionRefund", 2026, 208000, 189280, 18700, 161343, 161343, zloty(374), 0, -zloty(374), 2631446},
        // Entry 1990-03-01, 35 years, 15 000 pay: above the threshold, a top-up.
        YearCase{"HighPensionTopUp", 2026, 1218750, 992762, 23700, 156343, 0, zloty(14193), zloty(19833), zloty(5640),
                 11505487},
        // Around 2 500 zł, where the monthly advance starts: 1 zł of the
        // reduction still unused just under; just over, the month's total
        // rounds to one złoty more than the extra taxed alone.
        YearCase{"JustUnderTwoAndAHalfThousand", 2026, 249000, 226590, 23600, 156443, 156443, zloty(472), zloty(460),
                 -zloty(12), 3033166},
        YearCase{"JustOverTwoAndAHalfThousand", 2026, 251000, 228310, 23800, 156243, 156243, zloty(488), zloty(489),
                 zloty(1), 3052106}),
    [](const auto& param) { return param.param.name; });

TEST(EntryGroups, BoundariesByDateOfEntry)
{
    struct Case {
        Date entry;
        Group group;
    };
    for (const auto& c :
         {Case{{1990, 1, 1}, Group::Art15}, Case{{1999, 1, 1}, Group::Art15}, Case{{1999, 1, 2}, Group::Art15a},
          Case{{2012, 12, 31}, Group::Art15a}, Case{{2013, 1, 1}, Group::NewSystem}}) {
        EXPECT_EQ(groupFor(c.entry).group, c.group) << isoText(c.entry);
    }
}

Inputs service(int policeMonths, int civilianMonths = 0, int schoolMonths = 0)
{
    Inputs in;
    in.pay = zloty(6000);
    in.periods.police = policeMonths;
    in.periods.civilian = civilianMonths;
    in.periods.school = schoolMonths;
    return in;
}

const Date kToday{2026, 12, 16};

TEST(Estimate, PreServiceWorkAfter1999OnlyUnderTheExceptionOf2003)
{
    struct Case {
        Date entry;
        int police;
        ExceptionStatus status;
        BasisPoints percent;
    };
    // 25 years: 40 + 2,6 × 10 = 66 %; 2 years of pre-service work at 1,3 % under the exception.
    for (const auto& c : {Case{{2003, 9, 30}, 300, ExceptionStatus::Applies, 6860},
                          Case{{2003, 10, 1}, 300, ExceptionStatus::EnteredTooLate, 6600},
                          Case{{2003, 9, 30}, 299, ExceptionStatus::ServiceTooShort, 6578},
                          Case{{1999, 1, 1}, 300, ExceptionStatus::NotInGroup, 6600 + 520 + 350}}) {
        const Estimate e = estimateToday(service(c.police, 24, 60), c.entry, kToday, rules2026);
        EXPECT_EQ(e.exception, c.status) << isoText(c.entry);
        EXPECT_EQ(e.main.percent.percent, c.percent) << isoText(c.entry);
    }
}

TEST(Estimate, TheExceptionOf2003IsShownWithAndWithout)
{
    const Estimate e = estimateToday(service(300, 24, 60), {2003, 9, 30}, kToday, rules2026);
    ASSERT_TRUE(e.withoutException);
    EXPECT_EQ(e.main.percent.percent, 6860);
    EXPECT_EQ(e.withoutException->percent.percent, 6600);
    EXPECT_FALSE(estimateToday(service(300, 24, 60), {2003, 10, 1}, kToday, rules2026).withoutException);
}

TEST(Estimate, ServiceBeyondTodayIsAnEstimateForTheDayItIsComplete)
{
    struct Case {
        Date entry;
        int police;
        bool ahead;
        Date completed;
    };
    for (const auto& c : {Case{{2020, 1, 1}, 360, true, {2050, 1, 1}}, Case{kToday, 240, true, {2046, 12, 16}},
                          Case{{1990, 3, 1}, 420, false, {2025, 3, 1}}, Case{{1996, 12, 16}, 360, false, kToday}}) {
        const Estimate e = estimateToday(service(c.police), c.entry, kToday, rules2026);
        EXPECT_EQ(e.serviceAhead, c.ahead) << isoText(c.entry);
        EXPECT_EQ(e.serviceCompleted, c.completed) << isoText(c.entry);
    }
}

TEST(Estimate, WorkedOfficersGross)
{
    Inputs low = service(15 * 12);
    low.pay = zloty(4800);
    EXPECT_EQ(estimateToday(low, {2000, 6, 1}, kToday, rules2026).main.gross, 208000);
    Inputs high = service(35 * 12);
    high.pay = zloty(15000);
    EXPECT_EQ(estimateToday(high, {1990, 3, 1}, kToday, rules2026).main.gross, 1218750);
}

TEST(Estimate, QualifyingServiceOldAndNew)
{
    struct Case {
        Date entry;
        int police;
        bool entitled;
        BasisPoints percent;
        bool newSystemShown;
    };
    for (const auto& c : {Case{{2005, 1, 1}, 179, false, 0, false}, Case{{2005, 1, 1}, 180, true, 4000, false},
                          Case{{2005, 1, 1}, 299, true, 6578, false}, Case{{2005, 1, 1}, 300, true, 6600, true},
                          Case{{2014, 1, 1}, 299, false, 0, false}, Case{{2014, 1, 1}, 300, true, 6000, false},
                          Case{{2014, 1, 1}, 336, true, 6900, false}, Case{{2014, 1, 1}, 420, true, 7500, false}}) {
        const Estimate e = estimateToday(service(c.police), c.entry, kToday, rules2026);
        EXPECT_EQ(e.main.percent.entitled, c.entitled) << c.police;
        EXPECT_EQ(e.main.percent.percent, c.percent) << c.police;
        EXPECT_EQ(e.newSystem.has_value(), c.newSystemShown) << c.police;
    }
}

TEST(Estimate, TheChoiceOfSystemFromTwentyFiveYearsReachedIn2025)
{
    // 30 years planned: 25 are reached 60 months before the end of the service.
    const Estimate before = estimateToday(service(360), {1999, 12, 31}, kToday, rules2026);
    ASSERT_TRUE(before.newSystem);
    EXPECT_EQ(before.newSystemReached, (Date{2024, 12, 31}));
    EXPECT_FALSE(before.systemChoice);
    const Estimate from = estimateToday(service(360), {2000, 1, 1}, kToday, rules2026);
    EXPECT_EQ(from.newSystemReached, (Date{2025, 1, 1}));
    EXPECT_TRUE(from.systemChoice);
}

TEST(Estimate, RightArisesAfterTheMissingService)
{
    // 20 years entered, 2014 entry: the 20 years end in 2034, 5 more give 2039.
    const Estimate planned = estimateToday(service(240), {2014, 3, 1}, kToday, rules2026);
    EXPECT_EQ(planned.main.percent.missingMonths, 60);
    EXPECT_EQ(planned.rightArises, (Date{2039, 3, 1}));
    // 5 years entered (less than served since 2014): the missing 20 count from today.
    const Estimate served = estimateToday(service(60), {2014, 3, 1}, kToday, rules2026);
    EXPECT_EQ(served.rightArises, (Date{2046, 12, 16}));
}

TEST(Estimate, ReadmeExampleOfAnOfficerFrom1997)
{
    Inputs in = service(28 * 12, 24, 60);
    const Estimate e = estimateToday(in, {1997, 9, 1}, kToday, rules2026);
    EXPECT_EQ(e.base, zloty(6500));
    EXPECT_EQ(e.main.percent.sum, 7380 + 520 + 350);
    EXPECT_EQ(e.main.percent.percent, 7500);
    EXPECT_EQ(e.main.gross, zloty(4875));
    ASSERT_TRUE(e.newSystem);
    EXPECT_EQ(e.newSystem->percent.percent, 6900);
}

TEST(Estimate, RejectsWhatTheRulesCannotUse)
{
    const auto rejects = [](Inputs in, Date entry) {
        EXPECT_THROW(estimateToday(in, entry, kToday, rules2026), InputError) << isoText(entry);
    };
    rejects(service(300), {1989, 12, 31});
    rejects(service(300), {2026, 12, 17});
    Inputs diverTooLong = service(200);
    diverTooLong.periods.diver = 201;
    rejects(diverTooLong, {1997, 1, 1});
    Inputs disability = service(300);
    disability.periods.disability = 1000;
    rejects(disability, {2014, 1, 1});
    // Today's increase is a fixed 15 %: any other figure is the reference's only.
    for (const BasisPoints points : {1000, 1499, 1501})
        disability.periods.disability = points, rejects(disability, {1997, 1, 1});
    disability.periods.disability = 1500;
    EXPECT_EQ(estimateToday(disability, {1997, 1, 1}, kToday, rules2026).main.percent.percent,
              8000);  // 66 % + 15 %, at the cap
    Inputs noPay = service(300);
    noPay.pay = 0;
    rejects(noPay, {1997, 1, 1});
    noPay.raise = zloty(100);
    EXPECT_NO_THROW(estimateToday(noPay, {1997, 1, 1}, kToday, rules2026));
    Inputs crew = service(300);
    crew.periods.crew = 12;
    rejects(crew, {2014, 1, 1});
    EXPECT_NO_THROW(estimateToday(service(300), {1990, 1, 1}, kToday, rules2026));
    EXPECT_NO_THROW(estimateToday(service(300), kToday, kToday, rules2026));
}

// No pension below the year's minimum: the old system and the new, and the
// variant without the exception of art. 15aa, each raised on its own.
TEST(Estimate, NeverBelowTheMinimumPension)
{
    struct Case {
        Date entry;
        int police;
        Grosze pay;
        Grosze fromPercent, gross;
    };
    for (const auto& c :
         {Case{{2005, 1, 1}, 180, zloty(4000), 173333, 197849}, Case{{1995, 1, 1}, 180, zloty(500), 21667, 197849},
          Case{{2005, 1, 1}, 180, 456582, 197852, 197852},  // just above: not raised
          Case{{2014, 1, 1}, 300, zloty(3000), 195000, 197849}}) {
        Inputs in = service(c.police);
        in.pay = c.pay;
        const Estimate e = estimateToday(in, c.entry, kToday, rules2026);
        EXPECT_EQ(e.main.fromPercent, c.fromPercent) << isoText(c.entry);
        EXPECT_EQ(e.main.gross, c.gross) << isoText(c.entry);
        EXPECT_EQ(e.main.raisedToMinimum(), c.gross > c.fromPercent);
        EXPECT_EQ(e.main.year.thirteenth.gross, rules2026.thirteenthPension);
    }
    EXPECT_EQ(estimateToday(service(180), {2005, 1, 1}, kToday, rules2025).main.gross, 260000);
    Inputs low = service(180);
    low.pay = zloty(1000);
    EXPECT_EQ(estimateToday(low, {2005, 1, 1}, {2025, 6, 1}, rules2025).main.gross, 187891);
}

// Each share is rounded before the sum (the rules are silent); the exact sum
// is kept beside it to show the difference.
TEST(Estimate, SharesRoundedBeforeTheSum)
{
    Inputs in = service(20 * 12 + 7);
    in.periods.diver = 7;
    in.periods.harmful = 5;
    const PercentResult p = estimateToday(in, {1997, 1, 1}, kToday, rules2026).main.percent;
    EXPECT_EQ(p.sum, 4000 + 1452 + 117 + 21);  // 1 451,67, 116,67 and 20,83 each up
    EXPECT_EQ(divideHalfUp(p.exactTwelfths, kMonthsPerYear), 5589);
}

TEST(Dates, OnlyRealCalendarDaysInEitherForm)
{
    EXPECT_EQ(parseDate("2024-02-29"), (Date{2024, 2, 29}));
    EXPECT_EQ(parseDate("01.09.2000"), (Date{2000, 9, 1}));  // as a Polish spreadsheet writes it
    for (const char* bad : {"2023-02-29", "2024-2-01", "2024-13-01", "2024-00-10", "20240101", "2024-01-01x", "",
                            "29.02.2023", "1.09.2000", "01.09.00", "01/09/2000", "2000.09.01", "01-09-2000"})
        EXPECT_FALSE(parseDate(bad)) << bad;
    EXPECT_EQ(missingDayText("2023-02-29"), "luty 2023 r. ma 28 dni, nie ma dnia 29");
    EXPECT_EQ(missingDayText("29.02.2023"), "luty 2023 r. ma 28 dni, nie ma dnia 29");
    EXPECT_EQ(missingDayText("2024-13-01"), "rok ma 12 miesięcy, nie ma miesiąca 13");
    EXPECT_EQ(missingDayText("2024-2-01"), std::nullopt);
    EXPECT_EQ(addMonths({2024, 1, 31}, 1), (Date{2024, 2, 29}));
    EXPECT_EQ(addMonths({1997, 9, 1}, 336), (Date{2025, 9, 1}));
}

}  // namespace
