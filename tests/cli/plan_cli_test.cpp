// --kiedy: the leaving planner through the tool, in text, JSON and its
// chart, for an officer worked by hand (docs/kiedy-odejsc.md, officer B).
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

const calc::Separators kPolish(U',', U'\u00a0');

Ran runCliOn(std::vector<const char*> args, const current_rules::Date& today, const std::string& input = "")
{
    args.insert(args.begin(), "wiekola-cli");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::run(static_cast<int>(args.size()), args.data(), in, out, err, kPolish, today);
    return {status, out.str(), err.str()};
}

Ran runCli(std::vector<const char*> args, const std::string& input = "")
{
    return runCliOn(std::move(args), current_rules::Date{2026, 12, 17}, input);
}

// Officer T1's day: 24 years 10 months of service from 1 March 2002.
constexpr current_rules::Date kT1Today{2027, 1, 4};

std::string nbsp(std::string text)
{
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
        text.replace(at, 1, "\u00a0");
    return text;
}

std::vector<const char*> officerB(std::vector<const char*> options)
{
    std::vector<const char*> args{"--przepisy", "2026", "--przyjety", "2002-01-02", "--kiedy"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"dochod_brutto=7000", "lata_policja=24", "miesiace_policja=10"});
    return args;
}

// The three officers worked by hand in docs/kiedy-odejsc.md: one leaving
// month each, its figures in the tool's text and JSON.
struct Worked {
    const char* name;
    std::vector<const char*> args;
    const char* month;  // the last day of service
    std::vector<std::pair<const char*, const char*>> json;
    std::vector<const char*> text;
    current_rules::Date today{2026, 12, 17};
};

std::vector<const char*> officerT1(std::vector<const char*> options)
{
    std::vector<const char*> args{"--przepisy",   "2026", "--przyjety", "2002-03-01", "--kiedy",
                                  "--zasadnicze", "5400", "--urlop",    "10"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"dochod_brutto=9000", "lata_policja=24", "miesiace_policja=10"});
    return args;
}

const std::vector<Worked>& worked()
{
    static const std::vector<Worked> officers{
        {"A: 1998, 28 years 3 months, basic pay and leave",
         {"--przepisy", "2026", "--przyjety", "1998-09-01", "--kiedy", "--horyzont", "3", "--zasadnicze", "5000",
          "--urlop", "10", "dochod_brutto=9000", "lata_policja=28", "miesiace_policja=3"},
         "2027-03-31",
         {{"wysluga", "75,00"},
          {"uposazenie", "9_270,00"},
          {"swiadczenie_motywacyjne", "1_500,00"},
          {"swiadczenie_za_dlugoletnia_sluzbe", "772,50"},
          {"podstawa", "10_042,50"},
          {"emerytura_brutto", "7_531,88"},
          {"emerytura_netto", "6_250,01"},
          {"odprawa", "55_620,00"},
          {"ekwiwalent_za_urlop", "4_414,29"},
          {"odejscie_netto", "47_427,21"}},
         {"31.03.2027  28 lat 6 mies.      75,00  7_531,88  6_250,01       47_427,21"}},
        {"B: 2002, 24 years 10 months, four months counted",
         {"--przepisy", "2026", "--przyjety", "2002-01-02", "--kiedy", "--horyzont", "2", "--porownanie", "4",
          "dochod_brutto=7000", "lata_policja=24", "miesiace_policja=10"},
         "2027-01-31",
         {{"wysluga", "65,78"},
          {"podstawa", "7_810,83"},
          {"emerytura_brutto", "5_137,96"},
          {"emerytura_netto", "4_358,54"},
          {"odprawa", "43_260,00"},
          {"odejscie_netto", "34_175,60"},
          {"sluzba_netto", "6_026,10"},
          {"emerytury_netto", "15_153,09"},
          {"nagrody_roczne_netto", "5_530,00"},
          {"rozliczenia_roczne", "0,00"},
          {"razem_netto", "60_884,79"},
          {"miesiac_dluzej", "2_142,22"}},
         {"Najwcześniej: odejście 31 stycznia 2027 r., emerytura 5_137,96 zł brutto, 4_358,54 zł na rękę",
          "31.01.2027  24 lata 11 mies.      65,78  5_137,96  4_358,54       34_175,60       +2_142,22         0,00  "
          "              60_884,79",
          "28.02.2027            25 lat      66,00  5_155,15  4_372,19       34_175,60       +3_313,57      −202,16",
          "Każdy kolejny miesiąc służby daje więcej niż odejście: najbliższy 2_142,22 zł na rękę ponad emeryturę"}},
        {"C: 2013, the new system, 13 years 9 months",
         {"--przepisy", "2026", "--przyjety", "2013-03-01", "--kiedy", "--horyzont", "240", "dochod_brutto=6500",
          "lata_policja=13", "miesiace_policja=9"},
         "2038-03-31",
         {{"wysluga", "60,00"},
          {"uposazenie", "9_267,45"},
          {"podstawa", "10_039,74"},
          {"emerytura_brutto", "6_023,84"},
          {"emerytura_netto", "5_058,69"},
          {"odprawa", "55_604,70"}},
         {"Najwcześniej: odejście 31 marca 2038 r., emerytura 6_023,84 zł brutto, 5_058,69 zł na rękę"}},
        // T1 on 4 January 2027 (entered 2002-03-01, born 1981-06-15, a man),
        // worked apart in scripts/plan-hand-check.py: the earliest month,
        // with the severance of 6 months' pay, 10/21 of it for the leave, the
        // award for 2026 and what March in service earns over the pension.
        {"T1: 2002, 24 years 10 months, no earnings after leaving",
         officerT1({"--urodzony", "1981-06-15", "--plec", "M"}),
         "2027-02-28",
         {{"wysluga", "65,78"},
          {"uposazenie", "9_000,00"},
          {"swiadczenie_motywacyjne", "0,00"},
          {"swiadczenie_za_dlugoletnia_sluzbe", "756,00"},
          {"podstawa", "9_750,00"},
          {"emerytura_brutto", "6_413,55"},
          {"emerytura_netto", "5_366,33"},
          {"odprawa", "54_000,00"},
          {"ekwiwalent_za_urlop", "4_285,71"},
          {"odejscie_netto", "46_046,00"},
          {"sluzba_netto", "8_036,96"},
          {"nagrody_roczne_netto", "7_110,00"},
          {"miesiac_dluzej", "3_263,13"},
          {"emerytura_wzrost_netto", "0,00"},
          // all 533 months to the table's end, weighted by survival and at 2,5 %
          {"razem_netto", "9_120_150,83"},
          {"wartosc", "3_298_580,75"}},
         {"Najwcześniej: odejście 28 lutego 2027 r., emerytura 6_413,55 zł brutto, 5_366,33 zł na rękę",
          "28.02.2027  24 lata 11 mies.      65,78  6_413,55  5_366,33       46_046,00       +3_263,13         0,00",
          "31.03.2027            25 lat      66,00  6_435,00  5_383,85       46_046,00       +4_473,75       +17,52",
          "Najlepszy miesiąc odejścia w każdym roku: 31.12.2027, 31.01.2028, 31.01.2029, 31.01.2030, 31.01.2031"},
         {2027, 1, 4}},
        // With 8 000 zł a month after leaving: the month recommended, after
        // three raises of 3 % (9 834,54), 27 years 10 months: 73,37 %.
        {"T1: with 8 000 zł a month after leaving, the month recommended",
         officerT1({"--urodzony", "1981-06-15", "--plec", "M", "--zarobki", "8000"}),
         "2030-01-31",
         {{"wysluga", "73,37"},
          {"uposazenie", "9_834,54"},
          {"podstawa", "10_654,09"},
          {"emerytura_brutto", "7_816,91"},
          {"emerytura_netto", "6_475,39"}},
         {"Przy zarobkach 8_000,00 zł brutto po odejściu najkorzystniej odejść 31 stycznia 2030 r.: emerytura "
          "7_816,91 zł brutto, 6_475,39 zł na rękę"},
         {2027, 1, 4}},
        {"T1: with 8 000 zł a month after leaving, the earliest month over his life",
         officerT1({"--urodzony", "1981-06-15", "--plec", "M", "--zarobki", "8000"}),
         "2027-02-28",
         {{"miesiac_dluzej", "-1_439,42"}, {"razem_netto", "10_192_887,19"}, {"wartosc", "4_115_905,08"}},
         {},
         {2027, 1, 4}},
        // Over 15 months, to April 2028, without a date of birth: the year
        // 2027 settled by its return (the scale on 152 516,85 zł less the
        // advances: 6 499 zł to pay), the pensions of March 2027 to April
        // 2028 with the 13th twice and the index of March 2028, and all of
        // it; with 8 000 zł earned art. 41 cuts each of those pensions by its
        // most, 989,41 zł, and a month more of service earns less than leaving.
        {"T1: the year 2027 settled",
         officerT1({"--horyzont", "1", "--porownanie", "15"}),
         "2027-02-28",
         {{"rozliczenia_roczne", "-6_499,00"},
          {"nagrody_roczne_netto", "7_110,00"},
          {"zmniejszenia_emerytury", "0,00"},
          {"emerytury_netto", "79_045,46"},
          {"razem_netto", "133_739,42"}},
         {},
         {2027, 1, 4}},
        {"T1: art. 41 with 8 000 zł earned",
         officerT1({"--horyzont", "1", "--porownanie", "15", "--zarobki", "8000"}),
         "2027-02-28",
         {{"zmniejszenia_emerytury", "13_851,74"},
          {"miesiac_dluzej", "-1_439,42"},
          {"emerytury_netto", "68_105,40"},
          {"zarobki_netto", "77_428,58"}},
         {},
         {2027, 1, 4}},
    };
    return officers;
}

TEST(PlanCli, TheHandWorkedOfficersInTextAndJson)
{
    for (const Worked& w : worked()) {
        const Ran text = runCliOn(w.args, w.today);
        ASSERT_EQ(text.status, 0) << w.name << "\n" << text.err;
        EXPECT_EQ(text.err, "") << w.name;
        for (const char* line : w.text)
            EXPECT_NE(text.out.find(nbsp(line)), std::string::npos) << w.name << ": " << line << "\n" << text.out;

        std::vector<const char*> args = w.args;
        args.push_back("--json");
        const Ran json = runCliOn(args, w.today);
        ASSERT_EQ(json.status, 0) << w.name << "\n" << json.err;
        const auto plan = nlohmann::json::parse(json.out).at("kiedy_odejsc");
        nlohmann::json month;
        for (const auto& m : plan.at("miesiace"))
            if (m.at("odejscie") == w.month)
                month = m;
        ASSERT_TRUE(month.is_object()) << w.name;
        for (const auto& [key, value] : w.json)
            EXPECT_EQ(month.at(key), nbsp(value)) << w.name << ": " << key;
        // every assumption with its source
        for (const auto& assumption : plan.at("zalozenia"))
            EXPECT_FALSE(assumption.at("zrodlo").get<std::string>().empty()) << assumption;
    }
}

TEST(PlanCli, TheChartMarksTheBestMonthAndNeedsAMonthWithTheRight)
{
    const Ran chart = runCli(officerB({"--horyzont", "14", "--wykres", "-"}));
    ASSERT_EQ(chart.status, 0) << chart.err;
    EXPECT_NE(chart.out.find("<line class=\"najwiecej\""), std::string::npos);
    EXPECT_NE(chart.out.find("najwięcej w horyzoncie: 01.2028"), std::string::npos);

    // the new system at 13 years: no right within five years, no chart
    const Ran none = runCli({"--przepisy", "2026", "--przyjety", "2013-03-01", "--kiedy", "--wykres", "-",
                             "dochod_brutto=6500", "lata_policja=13", "miesiace_policja=9"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("prawa do emerytury nie ma"), std::string::npos) << none.out;
    EXPECT_EQ(none.out.find("<svg"), std::string::npos);
    EXPECT_EQ(none.err,
              "wiekola-cli: wykresu \"-\" nie zapisano: w horyzoncie nie ma miesiąca z prawem do emerytury\n");
}

// Officer T1 (born 1981-06-15, a man) over his life, through the text, the
// JSON and the chart: with 8 000 zł earned after leaving one month for any
// horizon; without, no month at the horizon's end, what a further month earns
// and the best month of each year.
TEST(PlanCli, T1sAnswerWithAndWithoutEarnings)
{
    struct Case {
        const char* horizon;
        const char* earnings;
        const char* recommended;  // nullptr: none
        const char* headline;
    };
    for (const Case& c : {
             Case{"60", "8000", "2030-01-31",
                  "Przy zarobkach 8_000,00 zł brutto po odejściu najkorzystniej odejść 31 stycznia 2030 r."},
             Case{"120", "8000", "2030-01-31",
                  "Przy zarobkach 8_000,00 zł brutto po odejściu najkorzystniej odejść 31 stycznia 2030 r."},
             Case{"60", "0", nullptr,
                  "Każdy kolejny miesiąc służby daje więcej niż odejście: najbliższy 3_263,13 zł na rękę ponad "
                  "emeryturę "
                  "(uposażenie i 1/12 nagrody rocznej), a emerytura rośnie o 17,52 zł na rękę miesięcznie dożywotnio; "
                  "najlepszy miesiąc odejścia w 2027 r.: 31 grudnia 2027 r."},
         }) {
        std::vector<const char*> args{"--przepisy",
                                      "2026",
                                      "--przyjety",
                                      "2002-03-01",
                                      "--kiedy",
                                      "--zasadnicze",
                                      "5400",
                                      "--urlop",
                                      "10",
                                      "--urodzony",
                                      "1981-06-15",
                                      "--plec",
                                      "M",
                                      "--zarobki",
                                      c.earnings,
                                      "--horyzont",
                                      c.horizon,
                                      "dochod_brutto=9000",
                                      "lata_policja=24",
                                      "miesiace_policja=10"};
        const Ran text = runCliOn(args, kT1Today);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_NE(text.out.find(nbsp(c.headline)), std::string::npos) << c.headline << "\n" << text.out;
        args.push_back("--json");
        const Ran json = runCliOn(args, kT1Today);
        ASSERT_EQ(json.status, 0) << json.err;
        const auto plan = nlohmann::json::parse(json.out).at("kiedy_odejsc");
        EXPECT_TRUE(plan.at("na_cale_zycie").get<bool>());
        EXPECT_EQ(plan.at("okres_do"), "2071-06-30");
        if (c.recommended) {
            EXPECT_EQ(plan.at("rekomendacja"), c.recommended) << c.horizon;
            EXPECT_FALSE(plan.at("naglowek_bez_zarobkow").is_null());
        } else {
            EXPECT_TRUE(plan.at("rekomendacja").is_null());
        }
        const std::string last = plan.at("miesiace").back().at("odejscie");
        ASSERT_FALSE(plan.at("najlepszy_w_roku").empty());
        EXPECT_EQ(plan.at("najlepszy_w_roku").front(), "2027-12-31");
        for (const auto& best : plan.at("najlepszy_w_roku"))
            EXPECT_NE(best, last);
        EXPECT_FALSE(plan.at("roznica_narastajaco").at("punkty").empty());
    }
    // The chart: the value by leaving month above, the difference by age below with its break-even.
    const Ran chart = runCliOn({"--przepisy", "2026", "--przyjety", "2002-03-01", "--kiedy", "--zasadnicze", "5400",
                                "--urlop", "10", "--urodzony", "1981-06-15", "--zarobki", "8000", "--wykres", "-",
                                "dochod_brutto=9000", "lata_policja=24", "miesiace_policja=10"},
                               kT1Today);
    ASSERT_EQ(chart.status, 0) << chart.err;
    EXPECT_NE(chart.out.find("najkorzystniej: 01.2030"), std::string::npos);
    EXPECT_NE(chart.out.find("<line class=\"zwrot\""), std::string::npos);
    EXPECT_NE(chart.out.find("zwrot: w wieku"), std::string::npos);
}

// The three officers worked by hand: the CSV batch's columns for a personnel
// office say what the tool's JSON says of each.
TEST(PlanCli, TheCsvBatchGivesEachOfficersMonthsAndGainAsTheJson)
{
    struct Officer {
        std::vector<const char*> options;
        const char* entry;
        const char* birth;  // the row's "urodzony", or none
        std::vector<const char*> fields;
    };
    const std::vector<Officer> officers{
        {{"--zasadnicze", "5000", "--urlop", "10"},
         "1998-09-01",
         nullptr,
         {"dochod_brutto=9000", "lata_policja=28", "miesiace_policja=3"}},
        {{}, "2002-01-02", nullptr, {"dochod_brutto=7000", "lata_policja=24", "miesiace_policja=10"}},
        {{"--horyzont", "240"}, "2013-03-01", nullptr, {"dochod_brutto=6500", "lata_policja=13", "miesiace_policja=9"}},
        {{"--zasadnicze", "5400", "--urlop", "10", "--plec", "M", "--zarobki", "8000"},
         "2002-03-01",
         "1981-06-15",
         {"dochod_brutto=9000", "lata_policja=24", "miesiace_policja=10"}},
    };
    for (const Officer& o : officers) {
        std::vector<const char*> args{"--przepisy", "2026", "--przyjety", o.entry, "--kiedy", "--json"};
        args.insert(args.end(), o.options.begin(), o.options.end());
        if (o.birth)
            args.insert(args.end(), {"--urodzony", o.birth});
        args.insert(args.end(), o.fields.begin(), o.fields.end());
        const Ran json = o.birth ? runCliOn(args, kT1Today) : runCli(args);
        ASSERT_EQ(json.status, 0) << json.err;
        const auto plan = nlohmann::json::parse(json.out).at("kiedy_odejsc");
        const auto text = [](const nlohmann::json& j) { return j.is_null() ? std::string() : j.get<std::string>(); };
        std::string gain, recommendedGain, breakEven, further;
        for (const auto& month : plan.at("miesiace")) {
            if (month.at("odejscie") == plan.at("najwiecej"))
                gain = month.at("wartosc_roznica_do_najwczesniejszego");
            if (month.at("odejscie") == plan.at("rekomendacja"))
                recommendedGain = month.at("wartosc_roznica_do_najwczesniejszego");
            if (month.at("odejscie") == plan.at("roznica_narastajaco").at("odejscie"))
                breakEven = month.at("zwrot").at("tekst");
            if (month.at("odejscie") == plan.at("najwczesniej"))
                further = month.at("miesiac_dluzej");
        }

        std::string header = "przyjety", row = o.entry;
        if (o.birth) {
            header += ";urodzony";
            row += ";" + std::string(o.birth);
        }
        for (const char* field : o.fields) {
            const std::string field_(field);
            header += ";" + field_.substr(0, field_.find('='));
            row += ";" + field_.substr(field_.find('=') + 1);
        }
        std::vector<const char*> batch{"--przepisy", "2026", "--kiedy", "--batch", "--format", "csv"};
        batch.insert(batch.end(), o.options.begin(), o.options.end());
        const Ran csv = o.birth ? runCliOn(batch, kT1Today, header + "\n" + row + "\n")
                                : runCli(batch, header + "\n" + row + "\n");
        ASSERT_EQ(csv.status, 0) << csv.err;
        const std::string expected = ";" + plan.at("najwczesniej").get<std::string>() + ";"
            + plan.at("najwiecej").get<std::string>() + ";" + gain + ";" + text(plan.at("rekomendacja")) + ";"
            + recommendedGain + ";" + breakEven + ";" + further + ";\n";
        EXPECT_TRUE(csv.out.ends_with(expected)) << csv.out << "\nexpected the end: " << expected;
        EXPECT_NE(csv.out.find(";kiedy_najwczesniej;kiedy_najwiecej;kiedy_zysk;kiedy_rekomendacja;"
                               "kiedy_rekomendacja_zysk;kiedy_zwrot;kiedy_miesiac_dluzej;kiedy_uwaga\n"),
                  std::string::npos);
        if (o.birth) {
            EXPECT_EQ(plan.at("rekomendacja"), "2030-01-31");
        }
    }
}

// T1's row for a personnel office, with and without earnings after leaving:
// the earliest month, the highest value in the horizon and its gain, the
// recommendation (only with earnings), its break-even and what the first
// further month earns (worked by hand: 3 263,13 and −1 439,42).
TEST(PlanCli, T1sCsvRow)
{
    struct Case {
        const char* earnings;
        const char* columns;  // from kiedy_najwczesniej on
    };
    for (const Case& c : {
             Case{"0", "2027-02-28;2031-01-31;417_406,65;;;od razu;3_263,13;\n"},
             Case{"8000", "2027-02-28;2030-01-31;223_598,15;2030-01-31;223_598,15;w wieku 51 lat 1 mies.;-1_439,42;\n"},
         }) {
        const Ran csv = runCliOn({"--przepisy", "2026", "--kiedy", "--zasadnicze", "5400", "--urlop", "10", "--plec",
                                  "M", "--zarobki", c.earnings, "--batch", "--format", "csv"},
                                 kT1Today,
                                 "przyjety;urodzony;dochod_brutto;lata_policja;miesiace_policja\n"
                                 "2002-03-01;1981-06-15;9000;24;10\n");
        ASSERT_EQ(csv.status, 0) << csv.err;
        EXPECT_TRUE(csv.out.ends_with(";" + nbsp(c.columns))) << c.earnings << "\n" << csv.out;
    }
}

TEST(PlanCli, OptionsCheckedBeforeAnythingIsPrinted)
{
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--kiedy", "dochod_brutto=7000"}, "--kiedy wymaga --przepisy ROK i --przyjety RRRR-MM-DD"},
        {{"--horyzont", "12", "dochod_brutto=7000"}, "dotyczą tylko --kiedy"},
        {officerB({"--projekcja"}), "--kiedy nie działa z --szczegoly, --projekcja ani z --batch JSON Lines"},
        // JSON Lines has no date of entry per line
        {{"--przepisy", "2026", "--przyjety", "2002-01-02", "--kiedy", "--batch"},
         "--przepisy w trybie wsadowym działa z --format csv"},
        {{"--przepisy", "2026", "--kiedy", "--batch", "--format", "csv", "--wykres", "a.svg"},
         "--wykres nie działa z --batch"},
        {officerB({"--horyzont", "0"}), "--horyzont \"0\": liczba całkowita od 1 do 240 miesięcy"},
        {officerB({"--horyzont", "60", "--porownanie", "59"}), "--porownanie \"59\": liczba całkowita od 60 do 480"},
        {officerB({"--urlop", "-3"}), "--urlop"},
        {officerB({"--zasadnicze", "abc"}), "--zasadnicze: "},
        {officerB({"--waloryzacja", "99"}), "--waloryzacja \"99\": od 100 do 150"},
        {officerB({"--podwyzka-roczna", "51"}), "--podwyzka-roczna \"51\": od 0 do 50"},
    };
    for (const Case& c : cases) {
        const Ran run = runCli(c.args);
        EXPECT_EQ(run.status, 2) << c.message << "\n" << run.err;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(PlanCli, AnEntryTheRulesCannotUseIsSaidAsThePlannersError)
{
    const Ran run = runCli(
        {"--przepisy", "2026", "--przyjety", "2002-01-02", "--kiedy", "dochod_brutto=0", "lata_policja=24"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("wiekola-cli: kiedy odejść: dochod_brutto: nie podano uposażenia", 0), 0U) << run.err;
}

// A row with no plan: the tool's text and JSON say why on standard error,
// the CSV batch in kiedy_uwaga, all with the same words.
TEST(PlanCli, WhyThereIsNoPlanIsSaidAlikeInTextJsonAndTheCsvBatch)
{
    struct Case {
        const char* entry;
        std::vector<const char*> fields;
        std::string message;
    };
    const std::vector<Case> cases{
        {"2026-12-01",
         {"dochod_brutto=7000", "lata_policja=30"},
         "Staż 30 lat nie mieści się między przyjęciem a dziś (17 grudnia 2026 r.): przy służbie bez przerwy będzie "
         "pełny najwcześniej 1 grudnia 2056 r. – plan odejścia liczy służbę od dziś, więc go nie ma: podaj staż "
         "odsłużony do dziś"},
        {"2026-12-01",
         {"dochod_brutto=7000", "lata_policja=10000"},
         "Staż 10000 lat nie mieści się między przyjęciem a dziś (17 grudnia 2026 r.): przy służbie bez przerwy "
         "będzie pełny najwcześniej 1 grudnia 12026 r. – plan odejścia liczy służbę od dziś, więc go nie ma: podaj "
         "staż odsłużony do dziś"},
        {"1990-01-02",
         {"dochod_brutto=500000000", "lata_policja=36"},
         "dochod_brutto: 500 000 000,00 zł – szacunek przyjmuje najwyżej 100 000,00 zł miesięcznie"},
        {"1990-01-02",
         {"dochod_brutto=7000", "podwyzka_brutto=100000,01", "lata_policja=36"},
         "podwyzka_brutto: 100 000,01 zł – szacunek przyjmuje najwyżej 100 000,00 zł miesięcznie"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args{"--przepisy", "2026", "--przyjety", c.entry, "--kiedy"};
        args.insert(args.end(), c.fields.begin(), c.fields.end());
        const Ran text = runCli(args);
        EXPECT_EQ(text.status, 1) << c.message;
        EXPECT_EQ(text.out, "") << c.message;
        EXPECT_EQ(text.err, "wiekola-cli: kiedy odejść: " + c.message + "\n");
        args.push_back("--json");
        const Ran json = runCli(args);
        EXPECT_EQ(json.status, 1) << c.message;
        EXPECT_EQ(json.err, text.err);

        std::string header = "przyjety", row = c.entry;
        for (const std::string field : c.fields) {
            header += ";" + field.substr(0, field.find('='));
            row += ";" + field.substr(field.find('=') + 1);
        }
        const Ran csv = runCli({"--przepisy", "2026", "--kiedy", "--batch", "--format", "csv"},
                               header + "\n" + row + "\n");
        EXPECT_EQ(csv.status, 1) << c.message;
        EXPECT_TRUE(csv.out.ends_with(";;;;" + c.message + "\n")) << csv.out;
    }
}

// kiedy_uwaga says why whenever a row has no plan: after today's estimate
// failed, after the reference failed, and for a row of the wrong length.
TEST(PlanCli, KiedyUwagaSaysWhyARowHasNoPlan)
{
    const Ran csv = runCli({"--przepisy", "2026", "--kiedy", "--batch", "--format", "csv"},
                           "przyjety;lata_policja;dochod_brutto\n"
                           "1990-01-02;20;0\n"
                           "1990-01-02;x;7000\n"
                           "1990-01-02;20\n");
    EXPECT_EQ(csv.status, 1);
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = csv.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(csv.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4U) << csv.out;
    EXPECT_TRUE(lines[1].ends_with(";;;;\"dochod_brutto: nie podano uposażenia (0) – szacunek liczy emeryturę od "
                                   "uposażenia z ostatniego stanowiska; wpisz je\""))
        << lines[1];
    EXPECT_TRUE(lines[2].ends_with(";;;;'x' is not a valid floating point value.")) << lines[2];
    EXPECT_TRUE(lines[3].ends_with(";;;;wiersz 4: 2 pola zamiast 3")) << lines[3];
}

// The column "Co się zmienia" names each step of the law with the law's own
// figures: art. 15aa counting the work before service from 25 years (65,78 %
// the month before, without it).
TEST(PlanCli, TheChangesColumnNamesEachStepWithTheLawsFigures)
{
    struct Case {
        std::vector<const char*> args;
        std::string month;    // the line's first words
        std::string percent;  // the wysługa in it
        std::string change;   // the end of its column "Co się zmienia"
    };
    const std::vector<Case> cases{
        {{"--przepisy", "2026", "--przyjety", "2003-09-30", "--kiedy", "--horyzont", "24", "dochod_brutto=7000",
          "lata_policja=23", "miesiace_policja=2", "lata_cywil=5"},
         "31.10.2028            25 lat",
         "      72,50  ",
         "  25 lat służby: praca przed służbą wliczona, 1,3% za rok (art. 15aa ustawy, od 2022 r.)"},
        // 25 years on the last day of October: the allowance from November.
        {{"--przepisy", "2026", "--przyjety", "2003-09-30", "--kiedy", "--horyzont", "24", "dochod_brutto=7000",
          "lata_policja=23", "miesiace_policja=2", "lata_cywil=5"},
         "30.11.2028    25 lat 1 mies.",
         "      72,72  ",
         "  świadczenie motywacyjne 1_500,00 zł"},
    };
    for (const Case& c : cases) {
        const Ran run = runCli(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        const size_t at = run.out.find("\n" + c.month);
        ASSERT_NE(at, std::string::npos) << c.month << "\n" << run.out;
        const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(c.percent), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with(nbsp(c.change))) << line;
    }
}

}  // namespace
