#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

const calc::Separators kRegionalPolish(U',', U'\u00a0');

Result runCli(std::vector<const char*> args, const std::string& input = "",
              const calc::Separators& regional = kRegionalPolish)
{
    args.insert(args.begin(), "wiekola-cli");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::run(static_cast<int>(args.size()), args.data(), in, out, err, regional);
    return {status, out.str(), err.str()};
}

TEST(Cli, PrintsTheSixBoxesWithTheirLabels)
{
    const Result r = runCli({"dochod_brutto=4000", "lata_policja=20"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Podstawa (z 13-stką i ew. podwyżką): 4\u00a0333,33\n"
              "Wysługa w procentach: 53,00\n"
              "Wiekola brutto: 2\u00a0296,67\n"
              "Kasa chorych: 206,70\n"
              "Podatek dochodowy: 211,00\n"
              "WIEKOLA NA RĘKĘ: 1\u00a0878,97\n");
    EXPECT_EQ(r.err, "");
}

TEST(Cli, SeparatorOptionsOverrideTheRegionalSettings)
{
    const Result r = runCli({"--decimal", ".", "--thousands", "", "--json", "dochod_brutto=4000.5", "lata_policja=20"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(nlohmann::json::parse(r.out)["podstawa"], "4333.88");
}

TEST(Cli, UnderServiceMessagesAreASuccess)
{
    const Result r = runCli({"--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "{\"podstawa\":\"PRACUJ SOBIE JESZCZE\",\"wysluga\":\"NIE MASZ 15-STU LAT SŁUŻBY\","
              "\"wiekola_brutto\":\"\",\"kasa_chorych\":\"\",\"podatek_dochodowy\":\"\",\"wiekola_netto\":\"\","
              "\"blad\":null}\n");
}

TEST(Cli, ACalculationErrorExitsWithOneAndShowsTheBoxesAsTheyStood)
{
    const Result text = runCli({"lata_policja=20", "miesiace_at=x"});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, "wiekola-cli: 'x' is not a valid floating point value.\n");
    EXPECT_NE(text.out.find("Podstawa (z 13-stką i ew. podwyżką): 0,00\nWysługa w procentach:\n"), std::string::npos);

    const Result json = runCli({"--json", "lata_policja=20", "dochod_brutto=1E39"});
    EXPECT_EQ(json.status, 1);
    const auto object = nlohmann::json::parse(json.out);
    EXPECT_EQ(object["blad"], "Floating point overflow.");
    EXPECT_EQ(object["podstawa"], "");
}

TEST(Cli, UsageErrorsExitWithTwoAndNameTheProblem)
{
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"pensja=4000"}, "pensja"},
        {{"dochod_brutto"}, "dochod_brutto"},
        {{"--nope"}, "--nope"},
        {{"--decimal", "ab"}, "separator"},
        {{"--decimal", ",", "--thousands", ","}, "separator"},
        {{"--batch", "lata_policja=20"}, "--batch"},
    };
    for (const auto& [args, named] : cases) {
        const Result r = runCli(args);
        EXPECT_EQ(r.status, 2) << named;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(Cli, HelpListsTheFieldsWithTheirLabels)
{
    const Result r = runCli({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* text : {"dochod_brutto", "Dochód brutto na dzień dzisiejszy", "miesiace_szkola", "--batch",
                             "wiekola_netto", "WIEKOLA NA RĘKĘ", "chcp 65001"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
        // An empty argument as the system's own command line writes it.
#ifdef _WIN32
    const std::string empty = "\"\"";
#else
    const std::string empty = "''";
#endif
    for (const std::string& text :
         {"--thousands " + empty + " dochod_brutto=4000,50", "jeden znak, " + empty + " = brak"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

TEST(Cli, VersionPrintsTheNumberSetInCMake)
{
    const Result r = runCli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "wiekola-cli " WIEKOLA_VERSION "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::regex_match(WIEKOLA_VERSION, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")));
}

TEST(Cli, BatchCalculatesEachLineOnAFreshWindowAndReportsBadLines)
{
    const std::string input = "{\"dochod_brutto\":\"4000\",\"lata_policja\":\"20\"}\n"
                              "{\"pensja\":\"4000\"}\n"
                              "[1,2]\r\n"
                              "{\"lata_policja\":20}\n"
                              "{\"lata_policja\":\"20\",\"lata_at\":\"x\"}\n"
                              "{\"lata_policja\":\"15\"}\n";
    const Result r = runCli({"--batch"}, input);
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_EQ(objects[0]["wiekola_netto"], "1\u00a0878,97");
    EXPECT_TRUE(objects[0]["blad"].is_null());
    EXPECT_EQ(objects[1]["blad"], "wiersz 2: nieznane pole \"pensja\"");
    EXPECT_EQ(objects[2]["blad"], "wiersz 3: nie jest obiektem JSON");
    EXPECT_EQ(objects[3]["blad"], "wiersz 4: pole \"lata_policja\" nie jest tekstem (jest liczbą)");
    EXPECT_EQ(objects[4]["blad"], "'x' is not a valid floating point value.");
    EXPECT_EQ(objects[4]["podstawa"], "0,00");
    // A fresh window each line: nothing carries over from the line before.
    EXPECT_EQ(objects[5]["podstawa"], "0,00");
    EXPECT_EQ(objects[5]["wiekola_netto"], "0,00");
}

}  // namespace
