#include "cli/cli.h"

#include "formats/answers_json.h"
#include "formats/text_table.h"

#include "answers/answer_runs.h"
#include "answers/request.h"
#include "answers/today_texts.h"
#include "batch/batch.h"
#include "batch/csv_batch.h"
#include "batch/ordered_batch.h"
#include "cli/named_lines.h"
#include "cli/plan_options.h"
#include "cli/polish_help.h"
#include "cli/rules_options.h"
#include "cli/separator_options.h"
#include "formats/chart_svg.h"
#include "formats/longest_line.h"
#include "formats/output.h"
#include "sysio/atomic_file.h"
#include "sysio/io_error.h"
#include "sysio/line_ends.h"
#include "text/byte_text_reader.h"
#include "text/encoding_names.h"
#include "text/terminal_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <ios>
#include <istream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {
namespace {

// Before each line of the batch's messages.
constexpr std::string_view kToolName = "wiekola-cli: ";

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
            "(komunikat na stderr, wyniki na stdout; w --batch: błąd w którymś wierszu), 2 błędne wywołanie\n"
            "(także nieużywalny nagłówek CSV), 3 nie można czytać wejścia, 4 nie można zapisać wyników\n"
            "(stdout albo plik --wykres), 5 odbiorca zamknął potok (bez komunikatu).\n"
            "\nPrzykłady:\n"
            "  wiekola-cli dochod_brutto=4000 lata_policja=20\n"
            "  wiekola-cli --json --decimal , --thousands "
         << kEmptyArgument
         << " dochod_brutto=4000,50 lata_policja=25\n"
            "  wiekola-cli --batch < funkcjonariusze.jsonl > wyniki.jsonl\n"
            "    (każdy wiersz to obiekt, np. {\"dochod_brutto\":\"4000\",\"lata_policja\":\"20\"})\n"
            "  wiekola-cli --szczegoly dochod_brutto=5000 lata_policja=30 lata_at=5 procenty_zdrowie=10\n"
            "  wiekola-cli --projekcja --wykres emerytura.svg dochod_brutto=4000 lata_policja=20\n"
            "  wiekola-cli --przepisy 2026 --przyjety 2005-03-01 dochod_brutto=6000 lata_policja=28\n"
            "  wiekola-cli --batch --format csv < funkcjonariusze.csv > wyniki.csv\n"
            "    (nagłówek: nazwy pól, np. dochod_brutto;lata_policja; separator ;, tabulator lub ,)\n"
            // The console of cmd shows a file in its own code page (852), not
            // in the UTF-8 the tool writes.
            "\nWyniki są w UTF-8. W wierszu poleceń Windows (cmd) plik wyników pokazany poleceniem type\n"
            "albo more ma poprawne polskie litery po chcp 65001 (skrót „Wiekola – wiersz poleceń” robi to sam).\n";
    return text.str();
}

// NAME=TEXT into a field and its text, taken verbatim.
std::pair<calc::EntryField, std::string> parseAssignment(const std::string& argument)
{
    const auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw CLI::ValidationError("\"" + text::forTerminal(argument) + "\": brak znaku '=' (oczekiwano NAZWA=TEKST)");
    const std::string name = argument.substr(0, equals);
    const auto field = calc::entryFieldByName(name);
    if (!field)
        throw CLI::ValidationError("nieznane pole \"" + text::forTerminal(name) + "\" (lista pól: --help)");
    return {*field, argument.substr(equals + 1)};
}

// The calculation's message after the results written before it; when the
// results cannot be written, the message still comes, before the failure's own.
void reportCalculationError(const std::string& message, std::ostream& out, std::ostream& err)
{
    const std::string line = "wiekola-cli: " + text::errorForTerminal(message) + "\n";
    try {
        out.flush();
    } catch (...) {
        err.tie(nullptr);
        err << line;
        throw;
    }
    err << line;
}

// The table (and the note before it), then the chart.
// Standard output named as a file (/dev/stdout, or the file it is redirected
// to) is written through it, after the table; never replaced under it.
int writeChart(const std::string& chartFile, const std::string& svg, std::ostream& out, std::ostream& err)
{
    if (chartFile == "-" || sysio::isStandardOutput(chartFile)) {
        out << svg;
        return kOk;
    }
    out.flush();  // the table before the chart, also where both reach one reader
    try {
        sysio::writeFileWhole(chartFile, svg);
    } catch (const sysio::FileWriteError& e) {
        err << "wiekola-cli: nie można zapisać wykresu do \"" << text::forTerminal(chartFile) << "\": " << e.what()
            << '\n';
        return kOutputError;
    }
    return kOk;
}

int printProjection(const answers::ProjectionRun& run, const std::vector<nlohmann::ordered_json>& documents,
                    const calc::Separators& separators, bool json, const std::optional<std::string>& chartFile,
                    std::ostream& out, std::ostream& err)
{
    if (json)
        out << formats::jsonLine(documents.front()) << '\n';
    else
        formats::printReport(out, answers::projectionTableReport(run));
    if (const answers::ProjectionRow* failed = run.failed()) {
        // No chart of a calculation that failed; an older chart stays as it was.
        reportCalculationError(*failed->click.error, out, err);
        if (chartFile)
            err << "wiekola-cli: wykresu \"" << text::forTerminal(*chartFile) << "\" nie zapisano\n";
        return kCalculationError;
    }
    return chartFile ? writeChart(*chartFile, formats::projectionChartSvg(run.rows, separators), out, err) : kOk;
}

// The option parser's own messages, in Polish; ours are Polish already.
std::string polishParseError(const CLI::ParseError& e)
{
    std::string what = e.what();
    const size_t colon = what.find(": ");
    const std::string rest = colon == std::string::npos ? what : what.substr(colon + 2);
    if (dynamic_cast<const CLI::ExtrasError*>(&e))
        return "nieoczekiwany argument: " + rest;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
        return what.substr(0, what.find(':'))
            + (what.find(": At Most ") != std::string::npos ? ": opcję podano więcej niż raz"
                                                            : ": brak wartości opcji");
    if (dynamic_cast<const CLI::ConversionError*>(&e))
        return "nie można odczytać wartości opcji: " + rest;
    return what;
}

constexpr unsigned kMostJobs = 1024;

// Decimal digits only, from 1 to kMostJobs.
unsigned jobsOf(const std::string& text)
{
    constexpr size_t kLongest = 9;  // leading zeros allowed, within unsigned long
    if (text.empty() || text.size() > kLongest || text.find_first_not_of("0123456789") != std::string::npos
        || std::stoul(text) < 1 || std::stoul(text) > kMostJobs)
        throw CLI::ValidationError("--jobs \"" + text::forTerminal(text)
                                   + "\": liczba wątków to liczba całkowita od 1 do " + std::to_string(kMostJobs));
    return static_cast<unsigned>(std::stoul(text));
}

// The encoding a name gives, letters in any case.
text::ByteEncoding encodingOf(const std::string& name)
{
    if (const auto encoding = text::encodingNamed(name))
        return *encoding;
    throw CLI::ValidationError("--kodowanie \"" + text::forTerminal(name)
                               + "\": dozwolone utf-8, windows-1250 (cp1250), iso-8859-2 (latin2) albo auto");
}

std::optional<std::string> repeatedField(const answers::Assignments& entries)
{
    std::set<calc::EntryField> seen;
    for (const auto& entry : entries)
        if (!seen.insert(entry.first).second)
            return std::string(calc::info(entry.first).name);
    return std::nullopt;
}

// What the command line asks for, as given.
struct Options {
    std::optional<std::string> decimal;
    std::optional<std::string> thousands;
    bool json = false;
    bool batch = false;
    bool details = false;
    bool projection = false;
    std::optional<std::string> chartFile;
    std::string format = "json";
    std::optional<std::string> jobsText;
    std::optional<std::string> encodingName;
    bool utf8Mark = false;
    std::optional<std::string> rulesYear;
    std::optional<std::string> entryText;
    std::optional<std::string> lawFile;
    PlanOptionTexts planning;
    std::vector<std::string> assignments;
};

void addOptions(CLI::App& app, Options& o)
{
    app.name("wiekola-cli");
    usePolishHelp(app);
    app.set_version_flag("--version", "wiekola-cli " WIEKOLA_VERSION, "Wypisz wersję programu i zakończ");
    app.add_option("--decimal", o.decimal, "Separator dziesiętny (jeden znak); domyślnie z ustawień regionalnych");
    app.add_option("--thousands", o.thousands,
                   std::string("Separator tysięcy (jeden znak, ") + kEmptyArgument
                       + " = brak); domyślnie z ustawień regionalnych");
    app.add_flag("--json", o.json, "Wynik jako obiekt JSON: sześć pól wyników i \"blad\" (tekst błędu albo null)");
    app.add_flag("--batch", o.batch,
                 "JSON Lines na stdin: każdy wiersz to obiekt {\"pole\": \"tekst\"} i osobne kliknięcie; "
                 "na stdout jeden obiekt jak --json na wiersz");
    app.add_option("--format", o.format, "Format --batch: json (JSON Lines) albo csv (arkusz: nagłówek z nazwami pól)");
    app.add_option("--jobs", o.jobsText,
                   "Z --batch: liczba wątków liczących wiersze (1–" + std::to_string(kMostJobs)
                       + "; użytych najwyżej 4 na rdzeń); domyślnie liczba rdzeni. Wyniki zawsze w kolejności "
                         "wejścia, takie same dla każdego N")
        ->type_name("N");
    app.add_option("--kodowanie", o.encodingName,
                   "Z --batch --format csv: kodowanie pliku bez znacznika BOM: utf-8, windows-1250, iso-8859-2 albo "
                   "auto (domyślnie: rozpoznane z tekstu, a gdy tekst go nie rozstrzyga albo miesza kodowania, "
                   "błąd ze stanem 3; znacznik BOM rozstrzyga zawsze). Wynik zawsze w UTF-8")
        ->type_name("NAZWA");
    app.add_flag("--bom", o.utf8Mark,
                 "Z --batch --format csv: wynik zawsze ze znacznikiem BOM UTF-8, po którym arkusz rozpoznaje polskie "
                 "litery (domyślnie tylko, gdy miało go wejście albo było w Windows-1250)");
    app.add_flag("--szczegoly", o.details, "Także każdy krok obliczenia z opisem (w --json obiekt \"szczegoly\")");
    app.add_flag("--projekcja", o.projection,
                 "Wyniki dla podanego stażu i każdego kolejnego roku służby, aż wysługa przestanie rosnąć "
                 "(limit 75%) lub przez 20 lat");
    app.add_option("--wykres", o.chartFile,
                   "Z --projekcja: zapisz wykres brutto i netto do pliku SVG (- = na standardowe wyjście, po tabeli); "
                   "z --kiedy: wykres pieniędzy na rękę według miesiąca odejścia");
    app.add_option("--przepisy", o.rulesYear);  // described with the law's years (describeLawOptions)
    app.add_option("--przyjety", o.entryText,
                   "Z --przepisy: data pierwszego przyjęcia do służby, RRRR-MM-DD (albo DD.MM.RRRR)");
    app.add_option("--prawo", o.lawFile,
                   "Z --przepisy: plik z nowszymi kwotami prawa (format plików prawo/*.txt: nazwa | od RRRR-MM-DD | "
                   "wartość jednostka | źródło | odczyt RRRR-MM-DD), dodanymi do wbudowanych")
        ->type_name("PLIK");
    addPlanOptions(app, o.planning);
    app.add_option("NAZWA=TEKST", o.assignments, "Tekst wpisany w pole okna");
    app.footer([] { return fieldsHelp(); });  // built only when the help is asked for
}

// The options whose help names figures of the law: described from the
// built-in law only when the help is shown.
void describeLawOptions(CLI::App& app)
{
    app.get_option("--przepisy")
        ->description("Także szacunek według przepisów danego roku (znane: "
                      + answers::knownYearsText(current_rules::Law::builtIn())
                      + "): grupa według daty przyjęcia, netto, rok");
    describePlanOptions(app);
}

// What the options ask for, checked before anything is printed.
struct Plan {
    answers::Assignments entries;
    calc::Separators separators;
    std::shared_ptr<const current_rules::Law> law;  // what the requests below point into
    std::optional<unsigned> jobs;
    text::ByteEncoding encoding = text::ByteEncoding::Unknown;
    bool utf8Mark = false;
    std::optional<answers::RulesRequest> todayRequested;
    std::optional<answers::PlanSettings> planning;
};

// Throws CLI::ValidationError for options that do not go together.
Plan checkedPlan(const Options& o, const calc::Separators& regional,
                 const std::optional<current_rules::Date>& fixedToday)
{
    Plan plan{{}, regional, nullptr, std::nullopt, text::ByteEncoding::Unknown, false, std::nullopt, std::nullopt};
    if (o.format != "json" && o.format != "csv")
        throw CLI::ValidationError("--format \"" + text::forTerminal(o.format) + "\": dozwolone json albo csv");
    if (o.jobsText)
        plan.jobs = jobsOf(*o.jobsText);
    for (const auto& a : o.assignments)
        plan.entries.push_back(parseAssignment(a));
    if (const auto name = repeatedField(plan.entries))
        throw CLI::ValidationError("pole \"" + *name + "\" podano więcej niż raz");
    if (o.batch && !plan.entries.empty())
        throw CLI::ValidationError("--batch czyta pola ze stdin; nie podawaj NAZWA=TEKST");
    if (o.batch && (o.details || o.projection))
        throw CLI::ValidationError("--szczegoly i --projekcja nie działają z --batch");
    if (!o.batch && o.format != "json")
        throw CLI::ValidationError("--format dotyczy tylko --batch");
    if (!o.batch && plan.jobs)
        throw CLI::ValidationError("--jobs dotyczy tylko --batch");
    if (o.encodingName) {
        if (!o.batch || o.format != "csv")
            throw CLI::ValidationError(
                "--kodowanie dotyczy tylko --batch --format csv (JSON Lines jest zawsze w UTF-8)");
        plan.encoding = encodingOf(*o.encodingName);
    }
    if (o.utf8Mark && (!o.batch || o.format != "csv"))
        throw CLI::ValidationError("--bom dotyczy tylko --batch --format csv");
    plan.utf8Mark = o.utf8Mark;
    if (o.details && o.projection)
        throw CLI::ValidationError("wybierz --szczegoly albo --projekcja");
    if (o.chartFile && !o.projection && !o.planning.asked)
        throw CLI::ValidationError("--wykres wymaga --projekcja albo --kiedy");
    if (o.decimal || o.thousands) {
        try {
            plan.separators = chooseSeparators(o.decimal, o.thousands, regional);
        } catch (const std::invalid_argument& e) {
            throw CLI::ValidationError(e.what());
        }
    }
    if (o.lawFile && !o.rulesYear)
        throw CLI::ValidationError("--prawo wymaga --przepisy ROK");
    if (o.rulesYear)
        plan.law = lawOption(o.lawFile);
    plan.todayRequested = todayRequest(plan.law ? *plan.law : current_rules::Law::builtIn(), o.rulesYear, o.entryText,
                                       o.batch, fixedToday.value_or(answers::systemToday()));
    if (plan.todayRequested && o.batch && o.format != "csv")
        throw CLI::ValidationError("--przepisy w trybie wsadowym działa z --format csv (kolumna przyjety)");
    if (o.planning.asked) {
        if ((o.batch && o.format != "csv") || o.details || o.projection)
            throw CLI::ValidationError(
                "--kiedy nie działa z --szczegoly, --projekcja ani z --batch JSON Lines (działa z --format csv)");
        if (o.batch && o.chartFile)
            throw CLI::ValidationError("--wykres nie działa z --batch");
        if (!plan.todayRequested)
            throw CLI::ValidationError(
                "--kiedy wymaga --przepisy ROK i --przyjety RRRR-MM-DD (data pierwszego przyjęcia do służby)");
        plan.planning = planSettings(o.planning, plan.separators, *plan.todayRequested->planLaw);
        return plan;
    }
    if (o.planning.settings.any())
        throw CLI::ValidationError("--horyzont, --porownanie, --urlop, --zasadnicze, --podwyzka-roczna i "
                                   "--waloryzacja dotyczą tylko --kiedy");
    return plan;
}

int runCsv(std::istream& in, std::ostream& out, std::ostream& err, const Plan& plan)
{
    sysio::keepLineEnds(out);  // the CSV's own line ends, and those in its cells, are data
    // The rows have no room to say it: said once, before them.
    if (const auto note = answers::userLawNote(plan.law.get()))
        err << "wiekola-cli: " << text::forTerminal(*note, 4 * text::kShownBytes) << '\n';
    batch::CsvOptions options;
    options.jobs = plan.jobs.value_or(batch::defaultJobs());
    options.today = plan.todayRequested ? &*plan.todayRequested : nullptr;
    options.plan = plan.planning ? &*plan.planning : nullptr;
    options.encoding = plan.encoding;
    options.utf8Mark = plan.utf8Mark;
    NamedLines messages(err, kToolName);
    switch (batch::runCsvBatch(in, out, messages, plan.separators, options)) {
    case batch::CsvBatchStatus::AllOk:
        return kOk;
    case batch::CsvBatchStatus::SomeRowsFailed:
        return kCalculationError;
    case batch::CsvBatchStatus::BadHeader:
        return kUsageError;
    case batch::CsvBatchStatus::Unreadable:
        return kInputError;
    }
    return kOk;
}

void reportWithheld(const std::optional<std::string>& withheld, std::ostream& err)
{
    if (withheld)
        err << "wiekola-cli: " << text::forTerminal(*withheld, 4 * text::kShownBytes) << '\n';
}

int printProjectionRun(const Options& o, const answers::ProjectionRun& run, const Plan& plan, std::ostream& out,
                       std::ostream& err)
{
    const std::vector<nlohmann::ordered_json> documents = formats::projectionJson(run, plan.separators);
    const int status = printProjection(run, documents, plan.separators, o.json, o.chartFile, out, err);
    reportWithheld(run.withheld, err);
    // Today's projection also after a chart that could not be written.
    if (run.today && !run.withheld) {
        if (o.json)
            out << formats::jsonLine(documents.back()) << '\n';
        else
            formats::printReport(out, answers::projectionTodayReport(run, plan.separators));
    }
    return status == kOk && run.withheld ? kCalculationError : status;
}

int printPlanAnswer(const Options& o, const answers::Answer& asked, const Plan& plan, std::ostream& out,
                    std::ostream& err)
{
    if (asked.planRefused) {
        err << "wiekola-cli: kiedy odejść: " << text::forTerminal(*asked.planRefused, 4 * text::kShownBytes) << '\n';
        return kCalculationError;
    }
    {
        const answers::PlanAnswer& answer = *asked.plan;
        if (o.json)
            out << formats::jsonLine(formats::planJson(answer, plan.separators)) << '\n';
        else
            formats::printReport(out, answers::planReport(answer, plan.separators));
        if (!o.chartFile)
            return kOk;
        const std::string svg = formats::planChartSvg(answer, plan.separators);
        if (svg.empty()) {
            err << "wiekola-cli: wykresu \"" << text::forTerminal(*o.chartFile)
                << "\" nie zapisano: w horyzoncie nie ma miesiąca z prawem do emerytury\n";
            return kCalculationError;
        }
        return writeChart(*o.chartFile, svg, out, err);
    }
}

int printClickRun(const Options& o, const answers::ClickRun& run, const Plan& plan, std::ostream& out,
                  std::ostream& err)
{
    if (o.json)
        out << formats::jsonLine(formats::clickJson(run, plan.separators)) << '\n';
    else
        formats::printReport(out, answers::clickRunReport(run, plan.separators));
    if (run.outcome.error)
        reportCalculationError(*run.outcome.error, out, err);
    reportWithheld(run.withheld, err);
    return run.outcome.error || run.withheld ? kCalculationError : kOk;
}

// The arguments as the parser takes them (last first). "--name=" gives the
// option an empty value, as "--name ''" does: the parser would take the next
// argument as its value.
std::vector<std::string> parserArguments(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = argc - 1; i >= 1; --i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 3 && argument.starts_with("--") && argument.find('=') == argument.size() - 1) {
            arguments.emplace_back();
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
        } else {
            arguments.emplace_back(argument);
        }
    }
    return arguments;
}

int runChecked(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
               const calc::Separators& regional, const std::optional<current_rules::Date>& fixedToday)
{
    CLI::App app{"Wiekola: szacuje emeryturę policyjną, jak jedno kliknięcie \"O B L I C Z E N I A\" w oknie."};
    Options options;
    addOptions(app, options);
    Plan plan{{}, regional, nullptr, std::nullopt, text::ByteEncoding::Unknown, false, std::nullopt, std::nullopt};
    try {
        std::vector<std::string> arguments = parserArguments(argc, argv);
        app.parse(arguments);
        plan = checkedPlan(options, regional, fixedToday);
    } catch (const CLI::CallForHelp&) {
        describeLawOptions(app);
        out << app.help();
        return kOk;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        return kOk;
    } catch (const CLI::ParseError& e) {
        err << "wiekola-cli: " << text::forTerminal(polishParseError(e), 4 * text::kShownBytes)
            << "\n(pomoc: wiekola-cli --help)\n";
        return kUsageError;
    }

    if (options.batch && options.format == "csv")
        return runCsv(in, out, err, plan);
    if (options.batch) {
        NamedLines messages(err, kToolName);
        return batch::runBatch(in, out, messages, plan.separators, plan.jobs.value_or(batch::defaultJobs()))
            ? kOk
            : kCalculationError;
    }
    answers::Request request;
    request.kind = options.projection ? answers::AnswerKind::Projection
        : plan.planning               ? answers::AnswerKind::Plan
        : options.details             ? answers::AnswerKind::Details
                                      : answers::AnswerKind::Click;
    request.entries = plan.entries;
    request.separators = plan.separators;
    request.rules = plan.todayRequested;
    request.plan = plan.planning;
    const answers::Answer answer = answers::answer(request);
    if (answer.projection)
        return printProjectionRun(options, *answer.projection, plan, out, err);
    if (request.kind == answers::AnswerKind::Plan)
        return printPlanAnswer(options, answer, plan, out, err);
    return printClickRun(options, *answer.click, plan, out, err);
}

// A failed flush after an input error must not hide the first failure.
void flushQuietly(std::ostream& out)
{
    try {
        out.flush();
    } catch (const std::exception&) {
        out.setstate(std::ios::badbit);
    }
}

int outputFailed(int error, std::ostream& err)
{
    if (error == EPIPE)
        return kBrokenPipe;  // the reader has all it wanted
    err << "wiekola-cli: nie można zapisać wyników na standardowe wyjście: " << sysio::systemErrorText(error) << '\n';
    return kOutputError;
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
        const calc::Separators& regional, const std::optional<current_rules::Date>& fixedToday)
{
    // Failures of the streams come out as exceptions: none is silently lost.
    in.exceptions(std::ios::badbit);
    out.exceptions(std::ios::badbit);
    // A message comes after the results printed before it, as on a terminal
    // one expects; once the output has failed, messages go on their own.
    std::ostream* const tied = err.tie(&out);
    int status = kOk;
    try {
        try {
            status = runChecked(argc, argv, in, out, err, regional, fixedToday);
        } catch (const sysio::ReadError& e) {
            err.tie(nullptr);
            flushQuietly(out);
            err << "wiekola-cli: nie można czytać standardowego wejścia: " << sysio::systemErrorText(e.error()) << '\n';
            status = kInputError;
        } catch (const formats::LineTooLong& e) {
            err.tie(nullptr);
            flushQuietly(out);
            err << "wiekola-cli: " << e.what() << '\n';
            status = kInputError;
        } catch (const std::ios_base::failure&) {
            if (!in.bad())
                throw;
            err.tie(nullptr);
            flushQuietly(out);
            err << "wiekola-cli: nie można czytać standardowego wejścia\n";
            status = kInputError;
        }
        out.flush();
    } catch (const sysio::OutputError& e) {
        err.tie(nullptr);
        status = outputFailed(e.error(), err);
    } catch (const std::ios_base::failure&) {
        err.tie(nullptr);
        status = outputFailed(EIO, err);
    }
    err.tie(nullptr);
    in.exceptions(std::ios::goodbit);
    out.exceptions(std::ios::goodbit);
    if (status != kBrokenPipe && status != kOutputError && out.bad())
        status = outputFailed(EIO, err);
    err.tie(tied);
    return status;
}

}  // namespace cli
