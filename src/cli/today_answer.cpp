#include "today_answer.h"

#include "output.h"
#include "today_report.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace cli {

TodayAnswer answerToday(const Assignments& entries, const calc::Separators& separators, const TodayRequest& request,
                        bool projection)
{
    TodayAnswer answer;
    answer.rules = request.rules;
    try {
        if (projection)
            answer.rows = projectToday(entries, separators, request, *request.entry);
        else
            answer.estimate = estimateFor(entries, separators, request, *request.entry);
    } catch (const today::ReferenceRefused& e) {
        answer.refused = e.what();
    } catch (const today::InputError& e) {
        throw CLI::ValidationError(estimateTitle(*request.rules) + ": " + e.what());
    }
    return answer;
}

std::optional<std::string> todayWithheld(const TodayAnswer& answer, bool referenceFailed)
{
    if (!answer.refused && !referenceFailed)
        return std::nullopt;
    return estimateTitle(*answer.rules) + ": nie policzono – "
        + (answer.refused ? *answer.refused : std::string(kReferenceFailed));
}

void printTodayAnswer(std::ostream& out, const TodayAnswer& answer, bool json, bool details,
                      const calc::Separators& separators)
{
    if (!json)
        out << '\n' << kReferenceNote << '\n';
    if (!answer.rows.empty()) {
        if (json)
            out << jsonLine(todayProjectionJson(answer.rows, separators)) << '\n';
        else
            printTodayProjection(out, answer.rows, separators);
        return;
    }
    printToday(out, *answer.estimate, separators);
    if (details)
        printTodayBreakdown(out, *answer.estimate, todayBreakdown(*answer.estimate, separators));
}

nlohmann::ordered_json todayAnswerJson(const TodayAnswer& answer, bool details, const calc::Separators& separators,
                                       const std::optional<std::string>& withheld)
{
    if (withheld)
        return {
            {"obliczenie_wzorcowe", kReferenceNote}, {"szacunek", estimateTitle(*answer.rules)}, {"blad", *withheld}};
    nlohmann::ordered_json object = todayJson(*answer.estimate, separators);
    if (details)
        object["szczegoly"] = breakdownJson(todayBreakdown(*answer.estimate, separators));
    return object;
}

}  // namespace cli
