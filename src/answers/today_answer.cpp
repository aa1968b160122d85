#include "answers/today_answer.h"

#include "answers/today_report.h"

#include <cmath>

namespace answers {

TodayAnswer answerToday(const Assignments& entries, const calc::Separators& separators, const RulesRequest& request,
                        bool projection)
{
    TodayAnswer answer;
    answer.law = request.law;
    answer.rules = request.rules;
    try {
        if (projection)
            answer.rows = projectToday(entries, separators, request, *request.entry);
        else
            answer.estimate = estimateFor(entries, separators, request, *request.entry);
    } catch (const current_rules::InputError& e) {
        answer.refused = e.what();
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

std::vector<std::string> disagreements(const TodayAnswer& answer, const ClickOutcome& reference,
                                       const calc::Separators& s)
{
    if (!answer.estimate || reference.error)
        return {};
    const current_rules::Estimate& e = *answer.estimate;
    const std::string year = std::to_string(answer.rules->year);
    const std::string holds = " – dziś obowiązuje szacunek";
    const bool referenceRight = reference.calculated;
    if (referenceRight && !e.main.percent.entitled)
        return {"według zasad z 2008 r. emerytura przysługuje, według przepisów " + year + " r. jeszcze nie ("
                + missingText(e) + ")" + holds};
    if (!referenceRight && e.main.percent.entitled)
        return {"według zasad z 2008 r. brak 15 lat służby, według przepisów " + year + " r. prawo jest ("
                + serviceText(e.policeMonths) + " służby)" + holds};
    if (!referenceRight)
        return {};
    const auto referencePercent = static_cast<current_rules::BasisPoints>(
        std::lround(double(reference.steps.percent) * 100));
    if (referencePercent == e.main.percent.percent)
        return {};
    return {"wysługa według zasad z 2008 r. " + percentText(referencePercent, s) + ", według przepisów " + year + " r. "
            + percentText(e.main.percent.percent, s) + holds};
}

Report referenceHeadingReport(const TodayAnswer& answer, bool estimated, const std::vector<std::string>& disagreements)
{
    Report report;
    report.line(referenceHeading(*answer.rules, estimated));
    for (const auto& text : disagreements)
        report.line("Uwaga: " + text);
    report.line("");
    return report;
}

Report todayAnswerReport(const TodayAnswer& answer, bool details, const calc::Separators& separators)
{
    Report report;
    report.line("");
    report.line(std::string(kReferenceNote));
    if (const auto note = userLawNote(answer.law))
        report.line(*note);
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
