// The tool's answers beyond one click, through the command line: the
// breakdown in JSON and the CSV batch.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const calc::Separators kPolish(U',', U'\u00a0');

TEST(Breakdown, JsonCarriesItOnlyForAFullCalculation)
{
    std::ostringstream out, err;
    std::istringstream in;
    const char* full[] = {"wiekola-cli", "--json", "--szczegoly", "lata_policja=20"};
    cli::run(4, full, in, out, err, kPolish);
    EXPECT_NE(out.str().find("\"szczegoly\":{\"podstawa\":{\"opis\":"), std::string::npos) << out.str();
    out.str("");
    const char* under[] = {"wiekola-cli", "--json", "--szczegoly", "lata_policja=2"};
    cli::run(4, under, in, out, err, kPolish);
    EXPECT_NE(out.str().find("\"szczegoly\":null"), std::string::npos) << out.str();
}

TEST(Csv, BatchKeepsInputColumnsAndTheByteOrderMark)
{
    const std::string input = "\xEF\xBB\xBFnazwisko;lata_policja;dochod_brutto\r\n"
                              "\"Nowak; Jan\";20;4000\r\n"
                              "Zły;20;\"12\"x\r\n"
                              "Krótki;20\r\n"
                              "Kowal;20;abc\r\n";
    std::istringstream in(input);
    std::ostringstream out, err;
    const char* args[] = {"wiekola-cli", "--batch", "--format", "csv"};
    EXPECT_EQ(cli::run(4, args, in, out, err, kPolish), 1);
    EXPECT_EQ(out.str(),
              "\xEF\xBB\xBFnazwisko;lata_policja;dochod_brutto;podstawa;wysluga;wiekola_brutto;kasa_chorych;"
              "podatek_dochodowy;wiekola_netto;blad\r\n"
              "\"Nowak; Jan\";20;4000;4\u00a0333,33;53,00;2\u00a0296,67;206,70;211,00;1\u00a0878,97;\r\n"
              "Zły;20;12x;;;;;;;wiersz 3: znak po zamykającym cudzysłowie\r\n"
              "Krótki;20;;;;;;;;wiersz 4: 2 pola zamiast 3\r\n"
              "Kowal;20;abc;;;;;;;'abc' is not a valid floating point value.\r\n");
    EXPECT_NE(err.str().find("nazwisko"), std::string::npos);  // carried through, with a warning
}

TEST(Csv, RepeatedFieldColumnIsAUsageError)
{
    std::istringstream in("lata_policja,lata_policja\n20,20\n");
    std::ostringstream out, err;
    const char* args[] = {"wiekola-cli", "--batch", "--format", "csv"};
    EXPECT_EQ(cli::run(4, args, in, out, err, kPolish), 2);
    EXPECT_EQ(out.str(), "");
}

}  // namespace

namespace {

// Columns on a screen: a Polish letter is one, whatever its bytes.
size_t columns(const std::string& text)
{
    size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The help in Polish throughout, its descriptions in one column.
TEST(Help, PolishThroughoutInOneColumn)
{
    std::ostringstream out, err;
    std::istringstream in;
    const char* help[] = {"wiekola-cli", "--help"};
    ASSERT_EQ(cli::run(2, help, in, out, err, kPolish), 0);
    const std::string text = out.str();
    for (const char* english : {"Usage", "OPTIONS", "Options", "Positionals", "Print this help", "TEXT"})
        EXPECT_EQ(text.find(english), std::string::npos) << english;
    EXPECT_NE(text.find("Użycie: wiekola-cli [OPCJE]"), std::string::npos) << text;
    std::istringstream lines(text);
    size_t described = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  -"))
            continue;
        // The description begins after the name's column: two spaces or more, then a letter.
        const size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << line;
        const size_t start = line.find_first_not_of(' ', gap);
        EXPECT_EQ(columns(line.substr(0, start)), 30U) << line;
        ++described;
    }
    EXPECT_GT(described, 20U);
}

}  // namespace
