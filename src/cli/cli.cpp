#include "cli.h"

#include "batch.h"
#include "click.h"
#include "output.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {
namespace {

std::string fieldsHelp()
{
    std::ostringstream text;
    text << "Pola (NAZWA=TEKST; pole niepodane zawiera \"0\", jak w nowym oknie):\n";
    for (const auto& f : calc::kEntryFields) {
        text << "  " << f.name;
        for (size_t pad = f.name.size(); pad < 20; ++pad)
            text << ' ';
        text << f.label;
        if (!f.unit.empty())
            text << " (" << f.unit << ')';
        text << '\n';
    }
    text << "\nWyniki, w kolejności okna:\n";
    for (const auto& b : calc::kResultBoxes)
        text << "  " << b.name << std::string(20 - b.name.size(), ' ') << b.label << '\n';
    text << "\nKod wyjścia: 0 obliczono (także komunikaty o stażu poniżej 15 lat), 1 błąd obliczenia\n"
            "(komunikat na stderr, wyniki na stdout), 2 błędne wywołanie.\n"
            "\nPrzykłady:\n"
            "  wiekola-cli dochod_brutto=4000 lata_policja=20\n"
            "  wiekola-cli --json --decimal , --thousands '' dochod_brutto=4000,50 lata_policja=25\n"
            "  printf '{\"dochod_brutto\":\"4000\",\"lata_policja\":\"20\"}\\n' | wiekola-cli --batch\n";
    return text.str();
}

// NAME=TEXT into a field and its text, taken verbatim.
std::pair<calc::EntryField, std::string> parseAssignment(const std::string& argument)
{
    const auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw CLI::ValidationError("\"" + argument + "\": brak znaku '=' (oczekiwano NAZWA=TEKST)");
    const std::string name = argument.substr(0, equals);
    const auto field = calc::entryFieldByName(name);
    if (!field)
        throw CLI::ValidationError("nieznane pole \"" + name + "\" (lista pól: --help)");
    return {*field, argument.substr(equals + 1)};
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        const calc::Separators& regional)
{
    CLI::App app{"Wiekola: szacuje emeryturę policyjną, jak jedno kliknięcie \"O B L I C Z E N I A\" w oknie."};
    app.name("wiekola-cli");
    std::optional<std::string> decimal;
    std::optional<std::string> thousands;
    bool json = false;
    bool batch = false;
    std::vector<std::string> assignments;
    app.add_option("--decimal", decimal, "Separator dziesiętny (jeden znak); domyślnie z ustawień regionalnych");
    app.add_option("--thousands", thousands,
                   "Separator tysięcy (jeden znak, '' = brak); domyślnie z ustawień regionalnych");
    app.add_flag("--json", json, "Wynik jako obiekt JSON: sześć pól wyników i \"blad\" (tekst błędu albo null)");
    app.add_flag("--batch", batch,
                 "JSON Lines na stdin: każdy wiersz to obiekt {\"pole\": \"tekst\"} i osobne kliknięcie; "
                 "na stdout jeden obiekt jak --json na wiersz");
    app.add_option("NAZWA=TEKST", assignments, "Tekst wpisany w pole okna");
    app.footer(fieldsHelp());

    Assignments entries;
    calc::Separators separators = regional;
    try {
        app.parse(argc, argv);
        for (const auto& a : assignments)
            entries.push_back(parseAssignment(a));
        if (batch && !entries.empty())
            throw CLI::ValidationError("--batch czyta pola ze stdin; nie podawaj NAZWA=TEKST");
        if (decimal || thousands) {
            try {
                separators = calc::Separators::fromUtf8(decimal.value_or(regional.decimal()),
                                                        thousands.value_or(regional.thousands()));
            } catch (const std::invalid_argument& e) {
                throw CLI::ValidationError(std::string("separatory: ") + e.what());
            }
        }
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kOk;
    } catch (const CLI::ParseError& e) {
        err << "wiekola-cli: " << e.what() << "\n(pomoc: wiekola-cli --help)\n";
        return kUsageError;
    }

    if (batch)
        return runBatch(in, out, separators) ? kOk : kCalculationError;

    const ClickOutcome outcome = clickFreshWindow(entries, separators);
    if (json)
        out << jsonLine(toJson(outcome)) << '\n';
    else
        printText(out, outcome.window);
    if (outcome.error) {
        err << "wiekola-cli: " << *outcome.error << '\n';
        return kCalculationError;
    }
    return kOk;
}

}  // namespace cli
