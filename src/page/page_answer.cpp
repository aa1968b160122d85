// The page's way to the answers beyond the window: a typed request in JSON,
// one JSON document back with the answer's data, its text, today's figures
// for the summary, the messages and the chart apart. The page lays these out;
// it picks no figure and no word itself.
//
// Request: {"odpowiedz": "szacunek" | "szczegoly" | "projekcja" | "kiedy",
//           "pola": {"dochod_brutto": "4000", ...}, "jezyk": "pl-PL",
//           "przyjety": "2005-03-01", "przepisy": 2026}   (today's rules
//           beside the 2008 calculation: always for "szacunek", for the
//           others with "przyjety"; the newest year's rules when
//           "przepisy" is not given); for "kiedy" (the date of entry
//           needed) "kiedy": {"horyzont", "porownanie", "urlop",
//           "zasadnicze", "podwyzka_roczna", "waloryzacja", "urodzony",
//           "plec", "zarobki", "praca_do_wieku", "kontrakt", "inflacja",
//           "stopa_dyskontowa"} as typed (the keys of
//           answers::planSettingTable), an empty or absent one the default
// Answer:  {"status": 0 | 1 | 2, "dane": the JSON the tool writes (for a
//           projection its lines in an array), "naglowek": today's answer
//           in a sentence (or null), "raport": its text as the tool writes
//           it (in the page's words for the tool's options), "bloki": the same as lines and tables
//           (formats::reportJson), "podsumowanie": [{"klucz", "etykieta", "tekst"}], "bledy": ["..."], "wykres":
//           "<svg…>" | null}
// Status 1: the calculation refused the fields; 2: the request itself is wrong.

#include "answers/answer_runs.h"
#include "answers/plan_settings.h"
#include "answers/request.h"
#include "answers/today_figures.h"
#include "answers/today_inputs.h"
#include "formats/answers_json.h"
#include "formats/chart_svg.h"
#include "formats/output.h"
#include "formats/text_table.h"
#include "page_streams.h"
#include "regional/regional_settings.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// A request the page should not have sent, or a field or date it cannot use.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report as text and as blocks for the page to lay out.
void putReport(Json& answer, const answers::Report& report)
{
    answer["raport"] = formats::reportText(report, true);
    answer["bloki"] = formats::reportJson(report);
}

answers::Assignments fieldsOf(const nlohmann::ordered_json& fields)
{
    answers::Assignments entries;
    if (!fields.is_object())
        throw RequestError("brak pól okna w zapytaniu");
    for (const auto& [name, value] : fields.items()) {
        const auto field = calc::entryFieldByName(name);
        if (!field)
            throw RequestError("nieznane pole \"" + name + "\"");
        if (!value.is_string())
            throw RequestError("pole \"" + name + "\": tekst musi być napisem");
        entries.emplace_back(*field, value.get<std::string>());
    }
    return entries;
}

answers::RulesRequest rulesOf(const nlohmann::ordered_json& request)
{
    const nlohmann::ordered_json& year = request.value("przepisy", nlohmann::ordered_json());
    if (!year.is_null() && !year.is_number_integer())
        throw RequestError("nieznany rok przepisów: " + year.dump());
    answers::RulesRequest rules;
    try {
        rules = answers::rulesRequest(current_rules::Law::builtIn(),
                                      year.is_null() ? std::nullopt : std::optional<int>(year.get<int>()),
                                      answers::systemToday());
    } catch (const current_rules::InputError& e) {
        throw RequestError(e.what());
    }
    const std::string entry = request.value("przyjety", std::string());
    try {
        rules.entry = current_rules::entryDate(entry, rules.today);
    } catch (const current_rules::InputError& e) {
        throw RequestError(std::string("data przyjęcia: ") + e.what());
    }
    return rules;
}

Json summaryOf(const answers::ClickRun& run, const calc::Separators& separators)
{
    Json summary = Json::array();
    if (!run.today || run.withheld || !run.today->estimate)
        return summary;
    for (const auto& figure : answers::todayFigures(*run.today->estimate, separators))
        if (figure.kind->inSummary && !figure.value.empty())
            summary.push_back(
                {{"klucz", figure.kind->key}, {"etykieta", figure.kind->label}, {"tekst", answers::withUnit(figure)}});
    return summary;
}

// A setting as typed, or none when absent.
std::optional<std::string> settingOf(const nlohmann::ordered_json& settings, const char* name)
{
    const auto found = settings.find(name);
    if (found == settings.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw RequestError(std::string("ustawienie \"") + name + "\": tekst musi być napisem");
    return found->get<std::string>();
}

// The page's JSON as the question every front end asks. Throws RequestError
// for a request the page should not have sent, current_rules::InputError
// for a planner's setting the user typed wrong.
answers::Request requestOf(const nlohmann::ordered_json& asked)
{
    static const std::map<std::string, answers::AnswerKind> kKinds{{"szacunek", answers::AnswerKind::Click},
                                                                   {"szczegoly", answers::AnswerKind::Details},
                                                                   {"projekcja", answers::AnswerKind::Projection},
                                                                   {"kiedy", answers::AnswerKind::Plan}};
    const std::string kind = asked.value("odpowiedz", std::string());
    const auto known = kKinds.find(kind);
    answers::Request request;
    request.entries = fieldsOf(asked.value("pola", nlohmann::ordered_json()));
    request.separators = regional::languageSeparators(asked.value("jezyk", std::string()));
    if (known == kKinds.end())
        throw RequestError("nieznana odpowiedź \"" + kind + "\" (szacunek, szczegoly, projekcja albo kiedy)");
    request.kind = known->second;
    // Today's rules beside the 2008 calculation: always for "szacunek", for
    // the others when the date of entry is given; the planner needs them.
    if (kind == "szacunek" || kind == "kiedy" || !asked.value("przyjety", std::string()).empty())
        request.rules = rulesOf(asked);
    if (request.kind != answers::AnswerKind::Plan)
        return request;
    const nlohmann::ordered_json settings = asked.value("kiedy", nlohmann::ordered_json::object());
    if (!settings.is_object())
        throw RequestError("ustawienia planera muszą być obiektem");
    answers::PlanSettingTexts texts;
    for (const auto& setting : answers::planSettingTable())
        texts[setting.setting] = settingOf(settings, std::string(setting.key).c_str());
    request.plan = answers::readPlanSettings(texts, request.separators, answers::SettingNames::Labels,
                                             *request.rules->planLaw);
    return request;
}

Json answerOf(const nlohmann::ordered_json& asked)
{
    Json answer = {{"status", 0},
                   {"dane", nullptr},
                   {"raport", ""},
                   {"bloki", Json::array()},
                   {"podsumowanie", Json::array()},
                   {"bledy", Json::array()},
                   {"wykres", nullptr}};
    const auto failed = [&](const std::optional<std::string>& message) {
        if (!message)
            return;
        answer["bledy"].push_back(*message);
        answer["status"] = 1;
    };
    answers::Request request;
    try {
        request = requestOf(asked);
    } catch (const current_rules::InputError& e) {
        failed(e.what());
        return answer;
    }
    const calc::Separators& separators = request.separators;
    const answers::Answer given = answers::answer(request);
    if (given.projection) {
        const answers::ProjectionRun& run = *given.projection;
        answer["dane"] = formats::projectionJson(run, separators);  // the lines the tool writes
        // With the date, the projection under today's rules alone: the 2008
        // table would show pensions that do not exist today.
        putReport(answer,
                  run.today && !run.withheld ? answers::todayProjectionReport(run.today->rows, separators)
                                             : answers::projectionTableReport(run));
        if (const answers::ProjectionRow* row = run.failed())
            failed(row->click.error);
        else if (run.today && !run.withheld)
            answer["wykres"] = formats::todayProjectionChartSvg(run.today->rows, separators);
        else if (!run.today)
            answer["wykres"] = formats::projectionChartSvg(run.rows, separators);
        failed(run.withheld);
        return answer;
    }
    if (request.kind == answers::AnswerKind::Plan) {
        failed(given.planRefused);
        if (!given.plan)
            return answer;
        const answers::PlanAnswer& plan = *given.plan;
        answer["dane"] = formats::planJson(plan, separators);
        putReport(answer, answers::planReport(plan, separators));
        answer["naglowek"] = answers::planHeadline(plan, separators);
        if (std::string chart = formats::planChartSvg(plan, separators); !chart.empty())
            answer["wykres"] = std::move(chart);
        return answer;
    }
    const answers::ClickRun& run = *given.click;
    answer["dane"] = formats::clickJson(run, separators);
    putReport(answer, answers::clickRunReport(run, separators));
    answer["podsumowanie"] = summaryOf(run, separators);
    if (run.today && !run.withheld && run.today->estimate)
        answer["naglowek"] = answers::todayHeadline(*run.today->estimate, separators);
    failed(run.outcome.error);
    failed(run.withheld);
    return answer;
}

}  // namespace

// `request`: the JSON above. Returns the answer's JSON; the caller frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkPageAnswer(const char* request)
{
    Json answer;
    try {
        answer = answerOf(nlohmann::ordered_json::parse(request));
    } catch (const nlohmann::ordered_json::parse_error&) {
        // The page's JSON.stringify keeps a lone half of a UTF-16 surrogate
        // pair as an escape no UTF-8 can hold.
        answer = {{"status", 2},
                  {"bledy", {"tekst pola zawiera niepoprawny znak (samotny surogat UTF-16); wpisz go ponownie"}}};
    } catch (const nlohmann::ordered_json::exception& e) {
        answer = {{"status", 2}, {"bledy", {std::string("błędne zapytanie strony: ") + e.what()}}};
    } catch (const RequestError& e) {
        answer = {{"status", 2}, {"bledy", {e.what()}}};
    }
    return page::handedToPage(formats::jsonLine(answer));
}

// The page's words that name the law's year, from the law the module
// carries: {"dzis": today's section's heading, "wsad": the batch's option}.
// The caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkLawTexts()
{
    const std::string year = std::to_string(current_rules::Law::builtIn().knownYears().back().year);
    const Json texts = {{"dzis", "Dziś: szacunek według przepisów " + year + " r."},
                        {"wsad", "z szacunkiem według przepisów " + year + " r."}};
    return page::handedToPage(formats::jsonLine(texts));
}

// The planner's settings as the page shows them before anything is typed:
// {"horyzont": "60", ..., "zasadnicze": ""} in the numbers of `language`.
// The caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkPlanDefaults(const char* language)
{
    const calc::Separators separators = regional::languageSeparators(language);
    const answers::PlanSettings d = answers::readPlanSettings({}, separators, answers::SettingNames::Labels,
                                                              current_rules::Law::builtIn());
    Json defaults = Json::object();
    for (const auto& setting : answers::planSettingTable())
        defaults[std::string(setting.key)] = answers::defaultText(setting.setting, d, separators);
    return page::handedToPage(formats::jsonLine(defaults));
}
