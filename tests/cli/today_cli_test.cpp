// --przepisy / --przyjety: today's estimate after the reference figures.
#include "cli/cli.h"
#include "formats/csv.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

const calc::Separators kPolish(U',', U'\u00a0');
const current_rules::Date kToday{2026, 12, 16};

Result runCli(std::vector<const char*> args, const std::string& input = "")
{
    args.insert(args.begin(), "wiekola-cli");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::run(static_cast<int>(args.size()), args.data(), in, out, err, kPolish, kToday);
    return {status, out.str(), err.str()};
}

std::string nbsp(std::string text)
{
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
        text.replace(at, 1, "\u00a0");
    return text;
}

const std::vector<const char*> kOfficer{"dochod_brutto=6000", "lata_policja=28", "lata_cywil=2", "lata_szkola=5"};

std::vector<const char*> with(std::vector<const char*> options, const std::vector<const char*>& fields = kOfficer)
{
    options.insert(options.end(), fields.begin(), fields.end());
    return options;
}

TEST(TodayCli, ReferenceFiguresComeFirstAndUnchanged)
{
    for (const auto& mode : std::vector<std::vector<const char*>>{{}, {"--szczegoly"}, {"--projekcja"}, {"--json"}}) {
        const Result reference = runCli(with(mode));
        std::vector<const char*> args = mode;
        args.insert(args.end(), {"--przepisy", "2026", "--przyjety", "1997-09-01"});
        const Result both = runCli(with(args));
        ASSERT_EQ(both.status, 0) << both.err;
        if (mode == std::vector<const char*>{"--json"}) {
            auto object = nlohmann::ordered_json::parse(both.out);
            object.erase("przepisy");
            EXPECT_EQ(object, nlohmann::ordered_json::parse(reference.out));
        } else {
            // What the figures are is said before them; they follow unchanged.
            const std::string heading =
                "Wyniki wzorcowe poniżej: obliczenie według zasad z 2008 r., nie dzisiejsza emerytura –\n"
                "  dzisiejsza jest dalej, w części „Szacunek według przepisów obowiązujących w 2026 r.”\n\n";
            EXPECT_EQ(both.out.substr(0, heading.size() + reference.out.size()), heading + reference.out);
            EXPECT_NE(both.out.find("Szacunek według przepisów obowiązujących w 2026 r. –", heading.size()),
                      std::string::npos);
        }
    }
}

TEST(TodayCli, TheDateOfEntryDecidesWhatCounts)
{
    struct Case {
        const char* entry;
        std::vector<std::string> shown;
    };
    for (const auto& c : std::vector<Case>{
             {"1997-09-01",
              {"art. 15 ustawy", "Wysługa: 82,50%, najwyżej 75% → 75,00%", "12 × 4_151,25 zł",
               "więcej daje: stary system (o 307,90 zł", "1 września 2022 r., przed 1 stycznia 2025 r. – bez wyboru"}},
             {"2005-03-01",
              {"art. 15a ustawy",
               "Nie liczą się:", "praca przed służbą („w cywilu”), 2 lata – liczy się do emerytury z ZUS",
               "Wysługa: 73,80%\n", "czternastka                               65,16 zł",
               "25 lat służby: 1 marca 2030 r., od 1 stycznia 2025 r. – jest wybór"}},
             {"2014-03-01", {"nowy system", "60% za 25 lat + 3% za każdy dalszy rok  69,00%", "12 × 3_843,35 zł"}},
         }) {
        const Result r = runCli(with({"--przepisy", "2026", "--przyjety", c.entry}));
        ASSERT_EQ(r.status, 0) << r.err;
        for (const auto& text : c.shown)
            EXPECT_NE(r.out.find(nbsp(text)), std::string::npos) << c.entry << ": " << text << "\n" << r.out;
    }
    const Result newSystem = runCli(with({"--przepisy", "2026", "--przyjety", "2014-03-01"}));
    EXPECT_EQ(newSystem.out.find("Stary czy nowy"), std::string::npos);
}

TEST(TodayCli, UnderTheQualifyingServiceSaysWhenTheRightArises)
{
    const Result r = runCli(
        {"--przepisy", "2026", "--przyjety", "2014-03-01", "dochod_brutto=6000", "lata_policja=20"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("brakuje 5 lat służby do wymaganych 25 lat;\n    przy służbie bez przerwy prawo powstaje 1 "
                         "marca 2039 r."),
              std::string::npos)
        << r.out;
}

TEST(TodayCli, BeforeTwentyFiveYearsSaysWhenTheNewSystemCouldBeChosen)
{
    const Result r = runCli(
        {"--przepisy", "2026", "--przyjety", "2005-03-01", "dochod_brutto=6000", "lata_policja=20"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Nowy system (wybór przy co najmniej 25 latach służby): brakuje 5 lat"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Stary czy nowy"), std::string::npos);
}

TEST(TodayCli, UsageErrorsBeforeAnythingIsPrinted)
{
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    for (const auto& c : std::vector<Case>{
             {{"--przepisy", "2026"}, "--przepisy wymaga --przyjety"},
             {{"--przyjety", "1997-09-01"}, "--przyjety wymaga --przepisy"},
             {{"--przepisy", "2024", "--przyjety", "1997-09-01"}, "nieznany rok (znane: 2025, 2026)"},
             {{"--przepisy", "2026", "--przyjety", "1997-9-1"}, "nie jest datą RRRR-MM-DD"},
             {{"--przepisy", "2026", "--przyjety", "2023-02-29"},
              "nie istnieje: luty 2023 r. ma 28 dni, nie ma dnia 29"},
             {{"--przepisy", "abc", "--przyjety", "1997-09-01"}, "rok to liczba z cyfr dziesiętnych"},
             {{"--przepisy", "0x7EA", "--przyjety", "1997-09-01"}, "rok to liczba z cyfr dziesiętnych"},
             {{"--batch", "--jobs", "0"}, "--jobs \"0\": liczba wątków to liczba całkowita od 1 do 1024"},
             {{"--batch", "--jobs", "1025"}, "od 1 do 1024"},
             {{"--batch", "--format", "xml"}, "--format \"xml\": dozwolone json albo csv"},
             {{"--przepisy"}, "--przepisy: brak wartości opcji"},
             {{"--przepisy", "2026", "--przyjety", "1997-09-01", "--przyjety", "1998-01-01"},
              "--przyjety: opcję podano więcej niż raz"},
             {{"--przepisy", "0000000002024", "--przyjety", "1997-09-01"}, "nieznany rok (znane: 2025, 2026)"},
             {{"--przepisy", "20260000000", "--przyjety", "1997-09-01"}, "nieznany rok (znane: 2025, 2026)"},
             {{"--foo"}, "nieoczekiwany argument: --foo"},
             {{"--przepisy", "2026", "--przyjety", "1989-12-31"}, "wcześniejsza niż 1990-01-01"},
             {{"--przepisy", "2026", "--przyjety", "2026-12-17"}, "jest w przyszłości"},
             {{"--batch", "--przepisy", "2026"}, "działa z --format csv"},
         }) {
        const Result r = runCli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(TodayCli, JsonCarriesTheYearAndBothSystems)
{
    const Result r = runCli(with({"--json", "--szczegoly", "--przepisy", "2026", "--przyjety", "2005-03-01"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto today = nlohmann::json::parse(r.out)["przepisy"];
    EXPECT_EQ(today["rok_przepisow"], 2026);
    EXPECT_EQ(today["wysluga"], "73,80");
    EXPECT_EQ(today["netto"], nbsp("4_089,27"));
    EXPECT_EQ(today["rok"]["miesiecznie_netto"].size(), 12u);
    EXPECT_EQ(today["rok"]["czternastka"]["brutto"], "81,49");
    EXPECT_EQ(today["nowy_system"]["wysluga"], "69,00");
    EXPECT_EQ(today["korzystniejszy"], "stary");
    EXPECT_EQ(today["okresy"][1]["liczy_sie"], false);
    EXPECT_EQ(today["szczegoly"]["podatek_przed_zaokragleniem"]["wartosc"], "275,64");

    // Shares rounded one by one, and the exact sum beside them.
    const Result rounded = runCli({"--json", "--szczegoly", "--przepisy", "2026", "--przyjety", "1997-01-01",
                                   "dochod_brutto=4000", "lata_policja=20", "miesiace_policja=7", "miesiace_at=7",
                                   "miesiace_szkodliwe=5"});
    const auto steps = nlohmann::json::parse(rounded.out)["przepisy"]["szczegoly"];
    EXPECT_EQ(steps["suma_procentow"]["wartosc"], "55,90");
    EXPECT_EQ(steps["suma_dokladna"]["wartosc"], "55,89");
    EXPECT_NE(steps["suma_procentow"]["opis"].get<std::string>().find("przed dodaniem"), std::string::npos);
}

TEST(TodayCli, ProjectionFromTheYearTheRightArises)
{
    const Result text = runCli(
        {"--projekcja", "--przepisy", "2026", "--przyjety", "2014-03-01", "dochod_brutto=6000", "lata_policja=20"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Prawo do emerytury od: 1 marca 2039 r."), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("25 lat  2039      60,00"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("30 lat  2044      75,00"), std::string::npos) << text.out;

    const Result json = runCli({"--json", "--projekcja", "--przepisy", "2026", "--przyjety", "2014-03-01",
                                "dochod_brutto=6000", "lata_policja=20"});
    std::istringstream lines(json.out);
    std::string reference, today;
    std::getline(lines, reference);
    std::getline(lines, today);
    const auto rows = nlohmann::json::parse(today)["przepisy"]["projekcja"];
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]["sluzba_miesiecy"], 300);
    EXPECT_EQ(rows[5]["limit"], true);
}

TEST(TodayCli, CsvBatchTakesTheDateFromItsColumn)
{
    const Result r = runCli({"--batch", "--format", "csv", "--przepisy", "2026"},
                            "przyjety;dochod_brutto;lata_policja;lata_cywil\n"
                            "2003-09-30;6000;25;2\n"
                            "2003-10-01;6000;25;2\n"
                            "2030-01-01;6000;25;2\n");
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::string header, exception, without, future;
    std::getline(lines, header);
    std::getline(lines, exception);
    std::getline(lines, without);
    std::getline(lines, future);
    EXPECT_NE(header.find(";blad;szacunek_2026_grupa;szacunek_2026_wysluga;"), std::string::npos) << header;
    EXPECT_NE(exception.find(";art. 15a i 15aa;68,60;"), std::string::npos) << exception;
    EXPECT_NE(without.find(";art. 15a;66,00;"), std::string::npos) << without;
    EXPECT_NE(future.find("jest w przyszłości"), std::string::npos) << future;
    EXPECT_EQ(r.err.find("przyjety"), std::string::npos) << r.err;

    // Without the column, --przyjety gives every row's date.
    const Result option = runCli({"--batch", "--format", "csv", "--przepisy", "2026", "--przyjety", "2014-03-01"},
                                 "dochod_brutto;lata_policja\n6000;28\n");
    EXPECT_EQ(option.status, 0) << option.out;
    EXPECT_NE(option.out.find(";nowy system;69,00;"), std::string::npos) << option.out;
}

TEST(TodayCli, YearsAreDecimalDigits)
{
    for (const char* year : {"02026", "000000002026"}) {
        const Result r = runCli(with({"--json", "--przepisy", year, "--przyjety", "1997-09-01"}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["przepisy"]["rok_przepisow"], 2026);
    }
}

// The two officers worked by hand: the same figures in text, JSON and CSV.
TEST(TodayCli, TextJsonAndCsvAgreeOnTheYear)
{
    struct Case {
        const char* entry;
        const char* pay;
        const char* years;
        std::vector<std::string> text;  // lines of the year
        const char* net;
        const char* thirteenth;
        const char* settlementKind;
        const char* settlement;
        const char* yearNet;
        std::string csv;  // the estimate's columns from the monthly net
    };
    for (const auto& c : std::vector<Case>{
             {"2000-06-01",
              "4800",
              "15",
              {"12 × 1_892,80 zł", "trzynastka (kwiecień)                  1_613,43 zł",
               "zaliczka 187 (zaliczka miesiąca: 12% od 4_058",
               "zwrot w rozliczeniu rocznym (PIT-37)    +374,00 zł  podatek 0 zł od dochodu 28_917 zł",
               "− zaliczki 374 zł", "razem na rękę w roku                  26_314,46 zł  po rozliczeniu rocznym",
               "przy nadpłacie organ rentowy przysyła tylko informację PIT-11A; zwrot wypłaca urząd skarbowy po "
               "zeznaniu rocznym (PIT-37 albo Twój e-PIT, do 30 kwietnia następnego roku)"},
              "1_892,80",
              "1_613,43",
              "zwrot",
              "374,00",
              "26_314,46",
              ";1_892,80;374,00;0,00;374,00;0,00;26_314,46;;;;"},
             {"1990-03-01",
              "15000",
              "35",
              {"12 × 9_927,62 zł", "trzynastka (kwiecień)", "1_563,43 zł",
               "dopłata w rozliczeniu rocznym (PIT-40A)   −5_640,00 zł  podatek 19_833 zł od dochodu 148_228 zł "
               "(10_800 zł "
               "+ 32% ponad 120_000 zł) − zaliczki 14_193 zł",
               "razem na rękę w roku                     115_054,87 zł  po rozliczeniu rocznym",
               "dopłatę pobiera organ rentowy (ZER MSWiA) z emerytury po rocznym obliczeniu podatku (PIT-40A, do "
               "końca lutego następnego roku)"},
              "9_927,62",
              "1_563,43",
              "doplata",
              "5_640,00",
              "115_054,87",
              ";9_927,62;14_193,00;19_833,00;0,00;5_640,00;115_054,87;;;;"},
         }) {
        const std::string pay = std::string("dochod_brutto=") + c.pay;
        const std::string years = std::string("lata_policja=") + c.years;
        const Result text = runCli({"--przepisy", "2026", "--przyjety", c.entry, pay.c_str(), years.c_str()});
        ASSERT_EQ(text.status, 0) << text.err;
        for (const auto& line : c.text)
            EXPECT_NE(text.out.find(nbsp(line)), std::string::npos) << c.entry << ": " << line << "\n" << text.out;

        const Result json = runCli({"--json", "--przepisy", "2026", "--przyjety", c.entry, pay.c_str(), years.c_str()});
        ASSERT_EQ(json.status, 0) << json.err;
        const auto today = nlohmann::json::parse(json.out)["przepisy"];
        EXPECT_EQ(today["netto"], nbsp(c.net));
        EXPECT_EQ(today["rok"]["trzynastka"]["netto"], nbsp(c.thirteenth));
        EXPECT_EQ(today["rok"]["rozliczenie_roczne"]["rodzaj"], c.settlementKind);
        EXPECT_EQ(today["rok"]["rozliczenie_roczne"]["kwota"], nbsp(c.settlement));
        EXPECT_EQ(today["rok"]["netto_roczne"], nbsp(c.yearNet));

        const Result csv = runCli({"--batch", "--format", "csv", "--przepisy", "2026"},
                                  std::string("przyjety;dochod_brutto;lata_policja\n") + c.entry + ";" + c.pay + ";"
                                      + c.years + "\n");
        ASSERT_EQ(csv.status, 0) << csv.out << csv.err;
        EXPECT_NE(csv.out.find("szacunek_2026_netto;szacunek_2026_zaliczki_roczne;szacunek_2026_podatek_roczny;"
                               "szacunek_2026_zwrot_roczny;szacunek_2026_doplata_roczna;szacunek_2026_netto_roczne;"
                               "szacunek_2026_netto_roczne_bez_15aa;szacunek_2026_prawo_od;szacunek_2026_staz_pelny_od;"
                               "szacunek_2026_blad\n"),
                  std::string::npos)
            << csv.out;
        EXPECT_NE(csv.out.find(nbsp(c.csv) + "\n"), std::string::npos) << csv.out;
    }
}

// A cell is read once, by the reference's rules: what it refuses gives no
// estimate beside its error.
TEST(TodayCli, NoEstimateBesideTheReferencesError)
{
    const Result csv = runCli({"--batch", "--format", "csv", "--przepisy", "2026", "--przyjety", "1997-09-01",
                               "--decimal", ".", "--thousands", ","},
                              "dochod_brutto;lata_policja\n4,000;20\n4000;20\n");
    EXPECT_EQ(csv.status, 1);
    std::istringstream lines(csv.out);
    std::string header, refused, read;
    std::getline(lines, header);
    std::getline(lines, refused);
    std::getline(lines, read);
    const std::string message = "'4,000' is not a valid floating point value.";
    EXPECT_EQ(refused.substr(refused.size() - 2 * message.size() - 15), message + ";;;;;;;;;;;;;;;" + message)
        << refused;
    EXPECT_NE(read.find(";art. 15;"), std::string::npos) << read;

    const Result click = runCli({"--przepisy", "2026", "--przyjety", "1997-09-01", "--decimal", ".", "--thousands", ",",
                                 "dochod_brutto=4,000", "lata_policja=20"});
    EXPECT_EQ(click.status, 1);
    EXPECT_EQ(click.out.find("Szacunek"), std::string::npos) << click.out;
    EXPECT_NE(click.err.find("Szacunek według przepisów obowiązujących w 2026 r.: nie policzono – " + message),
              std::string::npos)
        << click.err;
    const Result json = runCli({"--json", "--przepisy", "2026", "--przyjety", "1997-09-01", "--decimal", ".",
                                "--thousands", ",", "dochod_brutto=4,000", "lata_policja=20"});
    const auto object = nlohmann::json::parse(json.out);
    EXPECT_EQ(object["przepisy"].size(), 3u) << json.out;
    EXPECT_NE(object["przepisy"]["obliczenie_wzorcowe"].get<std::string>().find("2008"), std::string::npos);
}

TEST(TodayCli, ServiceBeyondTodayIsNotAYearOnRetirement)
{
    const Result r = runCli(
        {"--przepisy", "2026", "--przyjety", "2020-01-01", "dochod_brutto=6000", "lata_policja=30"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Staż 30 lat nie mieści się między przyjęciem a dziś (16 grudnia 2026 r.):\n    przy służbie "
                         "bez przerwy będzie pełny najwcześniej 1 stycznia 2050 r."),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Rok na emeryturze (od 1 stycznia 2050 r.) według przepisów i kwot 2026 r.:"),
              std::string::npos);
    EXPECT_EQ(r.out.find("cały rok na emeryturze"), std::string::npos);
}

// Each officer once as one run (text and JSON) and once as a CSV row: the
// minimum pension, the fixed disability increase, the reference figures named
// before they are shown with where they disagree, refusals that keep the
// reference's answer, and who settles the year's tax.
TEST(TodayCli, OneOfficerThroughTextJsonAndCsv)
{
    struct Case {
        const char* name;
        const char* entry;
        std::vector<std::string> fields;                        // NAME=TEXT
        int status;                                             // of the one run; a CSV row's refusal gives 1 as well
        std::vector<std::string> out;                           // parts of standard output
        const char* err;                                        // a part of standard error, or nothing
        std::vector<std::pair<std::string, std::string>> json;  // a pointer into "przepisy" and a part of its text
        std::map<std::string, std::string> csv;                 // a column after "szacunek_2026_" and its value
    };
    const std::string minimum = "mniej niż najniższa emerytura (1_978,49 zł od 1 marca 2026 r.): brutto podniesione "
                                "do niej (art. 18 ust. 2 ustawy)";
    const char* refusedHeading = "nie dzisiejsza emerytura;\n  szacunku według przepisów obowiązujących w 2026 r. nie "
                                 "policzono – powód niżej\n\nPodstawa";
    for (
        const auto& c : std::vector<Case>{
            {"minimum pension, art. 15a",
             "2005-01-01",
             {"dochod_brutto=4000", "lata_policja=15"},
             0,
             {"Podstawa × wysługa: 1_733,33 zł, " + minimum, "NA RĘKĘ miesięcznie                            1_800,43"},
             nullptr,
             {{"/brutto", "1_978,49"},
              {"/brutto_z_wyslugi", "1_733,33"},
              {"/najnizsza_emerytura", minimum},
              {"/rok/netto_roczne", "25_206,02"}},
             {{"brutto", "1_978,49"}, {"netto", "1_800,43"}, {"netto_roczne", "25_206,02"}, {"blad", ""}}},
            {"minimum pension, art. 15, far above the percentage",
             "1995-01-01",
             {"dochod_brutto=500", "lata_policja=15"},
             0,
             {"Podstawa × wysługa: 216,67 zł, " + minimum},
             nullptr,
             {{"/brutto", "1_978,49"}, {"/brutto_z_wyslugi", "216,67"}},
             {{"brutto", "1_978,49"}}},
            {"above the minimum nothing is raised",
             "2005-01-01",
             {"dochod_brutto=5000", "lata_policja=15"},
             0,
             {"Emerytura brutto                               2_166,67 zł"},
             nullptr,
             {{"/brutto", "2_166,67"}, {"/brutto_z_wyslugi", "2_166,67"}},
             {{"brutto", "2_166,67"}}},
            {"the disability increase is a fixed 15 %",
             "1997-01-01",
             {"dochod_brutto=4000", "lata_policja=20", "procenty_zdrowie=15"},
             0,
             {"Wysługa: 53,00%, z inwalidztwem 68,00%, najwyżej 80% → 68,00%"},
             nullptr,
             {{"/wysluga", "68,00"}},
             {{"wysluga", "68,00"}}},
            {"any other disability figure is the reference's only",
             "1997-01-01",
             {"dochod_brutto=4000", "lata_policja=20", "procenty_zdrowie=10"},
             1,
             {refusedHeading, "Wysługa w procentach: 63,00\n"},
             "rośnie o stałe 15% podstawy (art. 15 ust. 4 ustawy) – wpisz 15 albo 0",
             {{"/blad", "wpisz 15 albo 0; inną liczbę przyjmuje tylko obliczenie według zasad z 2008 r."}},
             {{"blad", "wpisz 15 albo 0"}, {"brutto", ""}}},
            {"the reference grants, today's rules do not yet",
             "2014-03-01",
             {"lata_policja=24", "miesiace_policja=11", "dochod_brutto=8000"},
             0,
             {"2026 r.”\nUwaga: według zasad z 2008 r. emerytura przysługuje, według przepisów 2026 r. jeszcze nie "
              "(brakuje 1 mies. służby do wymaganych 25 lat) – dziś obowiązuje szacunek\n\nPodstawa"},
             nullptr,
             {{"/rozbieznosci_z_wzorcowym/0", "według zasad z 2008 r. emerytura przysługuje"},
              {"/prawo_do_emerytury", "false"}},
             {{"prawo_od", "2039-03-01"}, {"brutto", ""}}},
            {"the reference refuses, today's rules count the months",
             "2005-01-01",
             {"lata_policja=14", "miesiace_policja=12", "dochod_brutto=5000"},
             0,
             {"Uwaga: według zasad z 2008 r. brak 15 lat służby, według przepisów 2026 r. prawo jest (15 lat służby) – "
              "dziś obowiązuje szacunek\n\nPodstawa (z 13-stką i ew. podwyżką): PRACUJ SOBIE JESZCZE"},
             nullptr,
             {{"/rozbieznosci_z_wzorcowym/0", "brak 15 lat służby"}, {"/wysluga", "40,00"}},
             {{"wysluga", "40,00"}}},
            {"the two disagree on the percentage",
             "2013-01-01",
             {"lata_policja=25", "dochod_brutto=8000"},
             0,
             {"Uwaga: wysługa według zasad z 2008 r. 66,00%, według przepisów 2026 r. 60,00% – dziś obowiązuje "
              "szacunek\n\nPodstawa"},
             nullptr,
             {{"/rozbieznosci_z_wzorcowym/0", "66,00%"}, {"/brutto", "5_200,00"}},
             {{"wysluga", "60,00"}, {"brutto", "5_200,00"}}},
            {"special service in the new system: refused, the reference stands",
             "2016-01-01",
             {"dochod_brutto=8000", "lata_policja=27", "miesiace_policja=6", "lata_at=4"},
             1,
             {refusedHeading, "WIEKOLA NA RĘKĘ: 5_231,00\n"},
             "nie ma podwyższeń za szczególne warunki służby",
             {{"/blad", "nie ma podwyższeń za szczególne warunki służby"}},
             {{"blad", "nie ma podwyższeń za szczególne warunki służby"}}},
            {"service that is not whole months",
             "1997-01-01",
             {"dochod_brutto=4000", "lata_policja=20,3"},
             1,
             {refusedHeading},
             "nie dają pełnej liczby miesięcy",
             {{"/blad", "nie dają pełnej liczby miesięcy"}},
             {{"blad", "nie dają pełnej liczby miesięcy"}}},
            {"special service longer than the service",
             "1997-01-01",
             {"dochod_brutto=4000", "lata_policja=20", "lata_lotnik=21"},
             1,
             {refusedHeading},
             "dłuższa niż cała służba",
             {{"/blad", "dłuższa niż cała służba"}},
             {{"blad", "dłuższa niż cała służba"}}},
            {"no pay given",
             "1997-01-01",
             {"dochod_brutto=0", "lata_policja=20"},
             1,
             {refusedHeading},
             "nie podano uposażenia (0)",
             {{"/blad", "nie podano uposażenia (0)"}},
             {{"blad", "nie podano uposażenia (0)"}, {"netto", ""}}},
            {"a top-up is taken from the pension",
             "1990-03-01",
             {"dochod_brutto=15000", "lata_policja=35"},
             0,
             {"dopłatę pobiera organ rentowy (ZER MSWiA) z emerytury"},
             nullptr,
             {{"/rok/rozliczenie_roczne/kto_i_kiedy", "PIT-40A, do końca lutego następnego roku"}},
             {{"doplata_roczna", "5_640,00"}}},
        }) {
        std::vector<const char*> args{"--decimal",  ",",    "--thousands", "_",
                                      "--przepisy", "2026", "--przyjety",  c.entry};
        for (const auto& field : c.fields)
            args.push_back(field.c_str());
        const Result text = runCli(args);
        EXPECT_EQ(text.status, c.status) << c.name << "\n" << text.err;
        for (const auto& part : c.out)
            EXPECT_NE(text.out.find(part), std::string::npos) << c.name << ": " << part << "\n" << text.out;
        if (c.err)
            EXPECT_NE(text.err.find(c.err), std::string::npos) << c.name << "\n" << text.err;
        else
            EXPECT_EQ(text.err, "") << c.name;

        args.insert(args.begin(), "--json");
        const Result json = runCli(args);
        EXPECT_EQ(json.status, c.status) << c.name;
        const auto today = nlohmann::json::parse(json.out)["przepisy"];
        for (const auto& [pointer, part] : c.json) {
            const auto& value = today.at(nlohmann::json::json_pointer(pointer));
            const std::string shown = value.is_string() ? value.get<std::string>() : value.dump();
            EXPECT_NE(shown.find(part), std::string::npos) << c.name << ": " << pointer << " = " << shown;
        }

        std::string header = "przyjety", row = c.entry;
        for (const auto& field : c.fields) {
            header += ";" + field.substr(0, field.find('='));
            row += ";" + field.substr(field.find('=') + 1);
        }
        const Result csv = runCli(
            {"--batch", "--format", "csv", "--decimal", ",", "--thousands", "_", "--przepisy", "2026"},
            header + "\n" + row + "\n");
        EXPECT_EQ(csv.status, c.status) << c.name << "\n" << csv.out << csv.err;
        formats::csv::Reader reader(csv.out, ';');
        const auto names = reader.next();
        const auto values = reader.next();
        ASSERT_TRUE(names && values) << c.name << "\n" << csv.out;
        for (const auto& [column, value] : c.csv) {
            const auto at = std::find(names->fields.begin(), names->fields.end(), "szacunek_2026_" + column);
            ASSERT_NE(at, names->fields.end()) << column;
            const std::string& cell = values->fields[static_cast<size_t>(at - names->fields.begin())];
            if (value.empty())
                EXPECT_EQ(cell, "") << c.name << ": " << column;
            else
                EXPECT_NE(cell.find(value), std::string::npos) << c.name << ": " << column << " = " << cell;
        }
    }
}

}  // namespace

namespace {

// A law file of the test's own in the temporary folder, removed after.
class LawFile {
public:
    LawFile(const std::string& name, const std::string& text)
        : path_((std::filesystem::temp_directory_path() / name).string())
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~LawFile() { std::filesystem::remove(path_); }
    LawFile(const LawFile&) = delete;
    LawFile& operator=(const LawFile&) = delete;
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

// --prawo: a newer file on top of the built-in law, checked whole before
// anything is computed; the answers say it was used.
TEST(LawOption, ANewerFileIsUsedAndSaid)
{
    const LawFile file("wiekola-test-prawo-2027.txt",
                       "najnizsza_emerytura | 2027-03-01 | 2 100,00 zł | zmyślone do testu | odczyt 2027-02-20\n"
                       "trzynasta_emerytura | 2027-03-01 | 2 100,00 zł | zmyślone do testu | odczyt 2027-02-20\n");
    const Result known = runCli(
        {"--przepisy", "2027", "--przyjety", "2002-01-02", "dochod_brutto=1000", "lata_policja=20"});
    EXPECT_EQ(known.status, 2);
    EXPECT_NE(known.err.find("--przepisy 2027: nieznany rok (znane: 2025, 2026)"), std::string::npos) << known.err;

    const Result r = runCli({"--przepisy", "2027", "--prawo", file.path(), "--przyjety", "2002-01-02",
                             "dochod_brutto=1000", "lata_policja=20"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Kwoty prawa uzupełnione plikiem użytkownika"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(najnowsza data w pliku: 1 marca 2027 r.)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("obowiązujących w 2027 r."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(nbsp("2_100,00")), std::string::npos) << r.out;  // raised to the new minimum

    const Result json = runCli({"--json", "--przepisy", "2026", "--prawo", file.path(), "--przyjety", "2002-01-02",
                                "dochod_brutto=1000", "lata_policja=20"});
    const auto document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["przepisy"]["plik_prawa"]["najnowsza_data"], "2027-03-01") << json.out;

    const Result batch = runCli(
        {"--batch", "--format", "csv", "--przepisy", "2027", "--prawo", file.path(), "--przyjety", "2002-01-02"},
        "dochod_brutto;lata_policja\n1000;20\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("szacunek_2027_netto"), std::string::npos) << batch.out;
    EXPECT_NE(batch.err.find("Kwoty prawa uzupełnione plikiem użytkownika"), std::string::npos) << batch.err;
}

TEST(LawOption, AFileTheRulesCannotTakeStopsEverything)
{
    const LawFile file("wiekola-test-prawo-zly.txt",
                       "# komentarz\nwaloryzacja | 2027-03-01 | 10,6 % | M.P. | odczyt "
                       "2027-02-20\n");
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    for (const auto& c : {
             Case{{"--przepisy", "2026", "--prawo", file.path(), "--przyjety", "2002-01-02", "lata_policja=20"},
                  "wiersz 2: waloryzacja: wartość 10,60 % poza zakresem"},
             Case{{"--przepisy", "2026", "--prawo", "/nie/ma/takiego/pliku.txt", "--przyjety", "2002-01-02",
                   "lata_policja=20"},
                  "nie można czytać pliku"},
             Case{{"--prawo", file.path(), "lata_policja=20"}, "--prawo wymaga --przepisy ROK"},
         }) {
        const Result r = runCli(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// The year asked reaches the planner: the months ahead under the law as it
// stood at that year's end, its figures carried on and the minimum pension
// raised by the indexation assumed.
TEST(LawOption, ThePlannerAnswersUnderTheYearAsked)
{
    const Result r = runCli({"--przepisy", "2025", "--przyjety", "2002-01-02", "--kiedy", "--horyzont", "2",
                             "dochod_brutto=2000", "lata_policja=24", "miesiace_policja=10"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("KIEDY ODEJŚĆ? Szacunek według przepisów obowiązujących w 2025 r."), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(nbsp("od 1 marca 2026 r. 1_982,25 zł")), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("105,50%"), std::string::npos) << r.out;  // the indexation assumed as 2025's
    const Result newest = runCli({"--przepisy", "2026", "--przyjety", "2002-01-02", "--kiedy", "--horyzont", "2",
                                  "dochod_brutto=2000", "lata_policja=24", "miesiace_policja=10"});
    EXPECT_NE(newest.out.find(nbsp("od 1 marca 2027 r. 2_083,35 zł")), std::string::npos) << newest.out;
}

}  // namespace
