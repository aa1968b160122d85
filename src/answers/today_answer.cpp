#include "answers/today_answer.h"

#include "answers/today_report.h"

namespace answers {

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
    }
    return answer;
}

std::string unusableText(const TodayRequest& request, const today::InputError& e)
{
    return estimateTitle(*request.rules) + ": " + e.what();
}

std::optional<std::string> todayWithheld(const TodayAnswer& answer, bool referenceFailed)
{
    if (!answer.refused && !referenceFailed)
        return std::nullopt;
    return estimateTitle(*answer.rules) + ": nie policzono – "
        + (answer.refused ? *answer.refused : std::string(kReferenceFailed));
}

Report todayAnswerReport(const TodayAnswer& answer, bool details, const calc::Separators& separators)
{
    Report report;
    report.line("");
    report.line(std::string(kReferenceNote));
    if (!answer.rows.empty()) {
        report.append(todayProjectionReport(answer.rows, separators));
        return report;
    }
    report.append(todayReport(*answer.estimate, separators));
    if (details)
        report.append(todayBreakdownReport(*answer.estimate, todayBreakdown(*answer.estimate, separators)));
    return report;
}

}  // namespace answers
