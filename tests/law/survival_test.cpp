// The life tables as law data read strictly, the chance of being alive on a
// later day from them, the pension's cut for earnings by the thresholds of
// the month, and the age at which service must end.
#include "fixtures.h"
#include "law/earnings_cut.h"
#include "law/month_weights.h"
#include "law/service_end.h"
#include "law/survival.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace current_rules;

// Round numbers, so that each share below is worked by hand.
constexpr const char* kTables =
    "tablica | próba | ogłoszona 2026 | płeć mężczyźni | podstawa 1 000 | źródło test | "
    "odczyt 2027-01-04\n"
    "40 | 1 000\n"
    "41 | 900\n"
    "42 | 800\n"
    "43 | 500\n"
    "tablica | próba ogółem | ogłoszona 2026 | płeć ogółem | podstawa 1 000 | źródło test | "
    "odczyt 2027-01-04\n"
    "40 | 1 000\n"
    "41 | 950\n"
    "42 | 950\n"
    "43 | 700\n";

const Law& tablesLaw()
{
    static const Law law = pinnedLawWith(kTables);
    return law;
}

TEST(LifeTable, RefusesWhatSurvivalCannotUse)
{
    constexpr const char* kHeader = "tablica | t | ogłoszona 2026 | płeć ogółem | podstawa 1 000 | źródło s | "
                                    "odczyt 2027-01-04\n";
    struct Case {
        std::string text;
        int line;
        const char* message;  // a part of it
    };
    for (const auto& c : {
             Case{"40 | 1 000\n", 1, "wiersz wieku przed nagłówkiem"},
             Case{"tablica | t | ogłoszona 2026 | płeć ogółem | podstawa 1 000 | odczyt 2027-01-04\n", 1,
                  "siedmiu pól"},
             Case{"tablica | t | ogłoszona 2026 | płeć dzieci | podstawa 1 000 | źródło s | odczyt 2027-01-04\n", 1,
                  "płeć „dzieci”"},
             Case{"tablica | t | rok 2026 | płeć ogółem | podstawa 1 000 | źródło s | odczyt 2027-01-04\n", 1,
                  "zaczyna się od „ogłoszona ”"},
             Case{"tablica | t | ogłoszona 2026 | płeć ogółem | podstawa 0 | źródło s | odczyt 2027-01-04\n", 1,
                  "podstawa poza zakresem"},
             Case{"tablica | t | ogłoszona 2026 | płeć ogółem | podstawa 1 000 | źródło  | odczyt 2027-01-04\n", 1,
                  "brak źródła"},
             Case{"tablica | t | ogłoszona 2026 | płeć ogółem | podstawa 1 000 | źródło s | odczyt 2027-02-30\n", 1,
                  "nie istnieje"},
             Case{std::string(kHeader) + "40 | 999\n41 | 900\n", 2, "w pierwszym wieku żyje cała podstawa (1000)"},
             Case{std::string(kHeader) + "40 | 1 000\n42 | 900\n", 3, "wiek 42 po wieku 40"},
             Case{std::string(kHeader) + "40 | 1 000\n41 | 1 001\n", 3, "poza zakresem od 1 do podstawy"},
             Case{std::string(kHeader) + "40 | 1 000\n41 | 900\n42 | 901\n", 4,
                  "dożywający w wieku 42 (901) więcej niż w wieku 41 (900)"},
             Case{std::string(kHeader) + "40 | 1 000\n41 | 0\n", 3, "poza zakresem"},
             Case{std::string(kHeader) + "40 | 1 000\n41 | 9,5\n", 3, "nie jest liczbą całkowitą"},
             Case{std::string(kHeader) + "40 | 1 000 | 3\n", 2, "dwóch pól"},
             Case{std::string(kHeader) + "40 | 1 000\n" + kHeader + "40 | 1 000\n41 | 900\n", 1,
                  "mniej niż dwa wiersze wieku"},
             Case{std::string(kHeader) + "40 | 1 000\n41 | 900\n" + kHeader + "40 | 1 000\n41 | 900\n", 4,
                  "druga tablica tej płci za rok 2026 (pierwsza w wierszu 1)"},
         }) {
        try {
            static_cast<void>(readLifeTables(c.text));
            ADD_FAILURE() << c.text << " taken";
        } catch (const LawFileError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(LifeTable, BuiltInIsThePinnedCopyAndServesOfficers)
{
    const auto built = Law::builtIn().lifeTables();
    const auto pinned = pinnedLaw().lifeTables();
    ASSERT_EQ(built.size(), pinned.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].name, pinned[i].name);
        EXPECT_EQ(built[i].alive, pinned[i].alive);
    }
    // Both sexes together, from an officer's first possible pension to old age.
    const LifeTable* table = Law::builtIn().lifeTable(Sex::Unstated);
    ASSERT_NE(table, nullptr);
    EXPECT_LE(table->firstAge, 30);
    EXPECT_GE(table->lastAge(), 90);
    EXPECT_EQ(table->alive.front(), table->radix);
}

TEST(Survival, SharesOfTheTable)
{
    struct Case {
        Date birth;
        Sex sex;
        Date today;
        Date day;
        std::int64_t alive;  // parts per kSurvivalScale
    };
    for (const auto& c : {
             // On birthdays the ratio of the table's numbers: 800 / 900.
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2028, 1, 1}, 888'888'889},
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2027, 1, 1}, kSurvivalScale},
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2026, 6, 1}, kSurvivalScale},
             // 181 of 365 days into age 41: 900 − 100 × 181/365 of 900.
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2027, 7, 1}, 944'901'065},
             // From 181 days into age 40 to the birthday of 41: 900 / (1 000 − 100 × 181/365).
             Case{{1986, 1, 1}, Sex::Male, {2026, 7, 1}, {2027, 1, 1}, 946'958'778},
             // Within one year of age: (1 000 − 100 × 243/365) / (1 000 − 100 × 181/365).
             Case{{1986, 1, 1}, Sex::Male, {2026, 7, 1}, {2026, 9, 1}, 982'127'414},
             // A year of age with 29 February in it: 182 of 366 days.
             Case{{1987, 2, 1}, Sex::Male, {2028, 2, 1}, {2028, 8, 1}, 944'748'027},
             // The day before the last age (365 of 366 days to 500), then the table's
             // end: no one is counted alive from it.
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2028, 12, 31}, 556'466'302},
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2029, 1, 1}, 0},
             Case{{1986, 1, 1}, Sex::Male, {2027, 1, 1}, {2040, 1, 1}, 0},
             // Unstated: both sexes together; a sex without its own table takes it too.
             Case{{1986, 1, 1}, Sex::Unstated, {2027, 1, 1}, {2028, 1, 1}, kSurvivalScale},
             Case{{1986, 1, 1}, Sex::Female, {2027, 1, 1}, {2028, 7, 2}, 868'421'053},
         }) {
        const Survival s(tablesLaw(), c.birth, c.sex, c.today);
        EXPECT_EQ(s.aliveOn(c.day), c.alive) << isoText(c.birth) << " " << isoText(c.today) << " " << isoText(c.day);
        EXPECT_EQ(s.end(), (Date{c.birth.year + 43, c.birth.month, c.birth.day}));
    }
}

// Officer T1 (born 1981-06-15, alive on 4 January 2027, aged 45) on the
// built-in table, worked apart in scripts/plan-hand-check.py: alive on
// 1 March 2031 (aged 49, 259 of 365 days into the year of age) with the share
// (96 786 − 336 × 259/365) / (97 884 − 234 × 203/365) of 10^9; the month's
// discount at 2,5 % (month 49, the fifth year, a straight line: 905 950 645
// less a twelfth of its fall to 883 854 288), and the weight of both.
TEST(Survival, OfficerT1sMonthOnTheBuiltInTable)
{
    const Survival t1(Law::builtIn(), {1981, 6, 15}, Sex::Male, {2027, 1, 4});
    EXPECT_EQ(t1.aliveOn({2031, 3, 1}), 987'660'032);
    EXPECT_EQ(t1.end(), (Date{2071, 6, 15}));
    const MonthWeights weights({2027, 2, 1}, 50, &t1, 250, 0);
    EXPECT_EQ(weights.deflator(49), 904'109'282);
    EXPECT_EQ(weights.weight(49), 892'952'602);
}

TEST(Survival, SaysWhichTableServed)
{
    const Survival man(tablesLaw(), {1986, 1, 1}, Sex::Male, {2027, 1, 1});
    EXPECT_TRUE(man.forSex());
    EXPECT_EQ(man.source(), "próba (test)");
    const Survival woman(tablesLaw(), {1986, 1, 1}, Sex::Female, {2027, 1, 1});
    EXPECT_FALSE(woman.forSex());
    EXPECT_EQ(woman.source(), "próba ogółem (test); tablicy dla płci „kobiety” brak, użyta tablica dla obu płci razem");
    const Survival unstated(tablesLaw(), {1986, 1, 1}, Sex::Unstated, {2027, 1, 1});
    EXPECT_TRUE(unstated.forSex());
}

TEST(Survival, NeverRisesAndStaysWithinTheScale)
{
    const Survival s(pinnedLaw(), {1981, 6, 15}, Sex::Male, {2027, 1, 4});
    std::int64_t before = kSurvivalScale;
    for (Date day{2027, 2, 1}; day < Date{2073, 1, 1}; day = addMonths(day, 1)) {
        const std::int64_t alive = s.aliveOn(day);
        EXPECT_LE(alive, before) << isoText(day);
        EXPECT_GE(alive, 0);
        before = alive;
    }
    EXPECT_EQ(s.end(), (Date{2071, 6, 15}));
    EXPECT_GT(s.aliveOn({2071, 6, 1}), 0);
    EXPECT_EQ(s.aliveOn({2071, 7, 1}), 0);
}

TEST(Survival, RefusesABirthDateTheTableCannotServe)
{
    struct Case {
        Date birth;
        Sex sex;
        const char* message;  // a part of it
    };
    for (const auto& c : {
             Case{{2027, 1, 2}, Sex::Male, "jest po dniu dzisiejszym"},
             Case{{2009, 1, 2}, Sex::Male, "dziś 17 lat, a szacunek przyjmuje osobę pełnoletnią"},
             Case{{1990, 1, 1}, Sex::Male, "dziś 37 lat, a tablica trwania życia zaczyna się od 40 lat"},
             Case{{1984, 1, 1}, Sex::Male, "dziś 43 lat, a tablica trwania życia sięga do 43 lat"},
             Case{{1900, 1, 1}, Sex::Unstated, "sięga do 43 lat"},
         }) {
        try {
            static_cast<void>(Survival(tablesLaw(), c.birth, c.sex, {2027, 1, 1}));
            ADD_FAILURE() << isoText(c.birth) << " taken";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A law without a table of both sexes serves no one without a table of their own.
    const Law menOnly = pinnedLawWith("tablica | m | ogłoszona 2026 | płeć mężczyźni | podstawa 10 | źródło s | "
                                      "odczyt 2027-01-04\n40 | 10\n41 | 9\n");
    EXPECT_NO_THROW(Survival(menOnly, {1986, 6, 1}, Sex::Male, {2027, 1, 1}));
    EXPECT_THROW(Survival(menOnly, {1986, 6, 1}, Sex::Female, {2027, 1, 1}), InputError);
}

TEST(Survival, BirthdaysAndAges)
{
    EXPECT_EQ(birthday({1984, 2, 29}, 43), (Date{2027, 2, 28}));
    EXPECT_EQ(birthday({1984, 2, 29}, 44), (Date{2028, 2, 29}));
    EXPECT_EQ(ageOn({1984, 2, 29}, {2027, 2, 27}), 42);
    EXPECT_EQ(ageOn({1984, 2, 29}, {2027, 2, 28}), 43);
    EXPECT_EQ(ageOn({1981, 6, 15}, {2027, 6, 14}), 45);
    EXPECT_EQ(ageOn({1981, 6, 15}, {2027, 6, 15}), 46);
}

TEST(EarningsCut, ByTheThresholdsOfTheMonth)
{
    using R = EarningsCut::Rule;
    struct Case {
        Date month;
        Grosze pension;
        Grosze earnings;
        R rule;
        Grosze reduction;
        bool assumed;
    };
    for (const auto& c : {
             // From 1 March 2026: 6 438,50 and 11 957,20 zł, at most 989,41 zł.
             Case{{2026, 3, 1}, 500'000, 0, R::None, 0, false},
             Case{{2026, 3, 1}, 500'000, 643'850, R::None, 0, false},
             Case{{2026, 3, 1}, 500'000, 643'851, R::Excess, 1, false},
             Case{{2026, 4, 1}, 500'000, 700'000, R::Excess, 56'150, false},
             Case{{2026, 5, 1}, 500'000, 742'791, R::Excess, 98'941, false},
             Case{{2026, 5, 1}, 500'000, 742'792, R::Excess, 98'941, false},
             Case{{2026, 5, 1}, 500'000, 1'195'720, R::Excess, 98'941, false},
             Case{{2026, 5, 1}, 500'000, 1'195'721, R::Quarter, 125'000, false},
             // No more than a quarter of the pension between the thresholds either.
             Case{{2026, 5, 1}, 300'000, 900'000, R::Excess, 75'000, false},
             Case{{2026, 5, 1}, 300'001, 1'500'000, R::Quarter, 75'000, false},
             Case{{2026, 5, 1}, 300'002, 1'500'000, R::Quarter, 75'001, false},
             // 1 December 2025 to 28 February 2026: 6 140,20 and 11 403,20 zł, at most 939,61 zł.
             Case{{2025, 12, 1}, 500'000, 700'000, R::Excess, 85'980, false},
             Case{{2026, 2, 1}, 500'000, 643'850, R::Excess, 29'830, false},
             Case{{2026, 2, 1}, 500'000, 800'000, R::Excess, 93'961, false},
             Case{{2026, 2, 1}, 500'000, 1'140'321, R::Quarter, 125'000, false},
             // 1 September to 30 November 2025: 6 124,10 and 11 373,30 zł.
             Case{{2025, 10, 1}, 500'000, 700'000, R::Excess, 87'590, false},
             Case{{2025, 11, 1}, 500'000, 1'140'320, R::Quarter, 125'000, false},
             // Quarters not published: the newest thresholds, an assumption.
             Case{{2026, 6, 1}, 500'000, 700'000, R::Excess, 56'150, true},
             Case{{2030, 1, 1}, 500'000, 1'195'721, R::Quarter, 125'000, true},
             Case{{2030, 1, 1}, 500'000, 600'000, R::None, 0, true},
             Case{{2026, 5, 1}, 500'000, 600'000, R::None, 0, false},
         }) {
        const EarningsCut cut = earningsCut(pinnedLaw(), c.month, c.pension, c.earnings);
        EXPECT_EQ(cut.rule, c.rule) << isoText(c.month) << " " << c.earnings;
        EXPECT_EQ(cut.reduction, c.reduction) << isoText(c.month) << " " << c.earnings;
        EXPECT_EQ(cut.assumed, c.assumed) << isoText(c.month) << " " << c.earnings;
    }
    EXPECT_EQ(earningsCut(Law::builtIn(), {2026, 4, 1}, 500'000, 700'000).reduction, 56'150);
}

TEST(EarningsCut, RefusesWhatItCannotServe)
{
    EXPECT_THROW(static_cast<void>(earningsCut(pinnedLaw(), {2025, 8, 1}, 500'000, 700'000)), InputError);
    EXPECT_THROW(static_cast<void>(earningsCut(pinnedLaw(), {2026, 4, 1}, -1, 700'000)), InputError);
    EXPECT_THROW(static_cast<void>(earningsCut(pinnedLaw(), {2026, 4, 1}, 500'000, -1)), InputError);
}

TEST(ServiceEnd, NoAgeUnlessTheLawSetsOne)
{
    EXPECT_FALSE(serviceEndAge(Law::builtIn(), {2027, 1, 4}));
    const Law sixty = pinnedLaw().withFile(
        "sluzba_najdluzej_do_wieku | 2028-01-01 | 60 lat | ustawa | odczyt 2027-01-04\n", "plik.txt");
    EXPECT_FALSE(serviceEndAge(sixty, {2027, 12, 31}));
    const auto age = serviceEndAge(sixty, {2028, 1, 1});
    ASSERT_TRUE(age);
    EXPECT_EQ(age->years, 60);
    EXPECT_EQ(age->source, "ustawa");
}

}  // namespace
