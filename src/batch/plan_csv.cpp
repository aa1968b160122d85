#include "batch/plan_csv.h"

#include "answers/today_inputs.h"
#include "batch/today_csv.h"

namespace batch {

std::vector<std::string> planCsvHeader()
{
    return {"kiedy_najwczesniej",      "kiedy_najwiecej", "kiedy_zysk",           "kiedy_rekomendacja",
            "kiedy_rekomendacja_zysk", "kiedy_zwrot",     "kiedy_miesiac_dluzej", "kiedy_uwaga"};
}

bool appendPlanCsvFields(std::vector<std::string>& fields, const RowRead& row, const answers::RulesRequest& request,
                         const answers::PlanSettings& settings, const calc::Separators& separators, bool failedBefore,
                         const std::string* birthText)
{
    const size_t count = planCsvHeader().size();
    if (failedBefore) {
        // The row's failure is already counted; its column says why there is no plan, as the estimate's says.
        const std::string why = fields.empty() ? std::string() : fields.back();
        fields.resize(fields.size() + count - 1);
        fields.push_back(why);
        return true;
    }
    try {
        if (!row.inputs || !row.entry)
            throw current_rules::InputError(row.refused);
        answers::PlanSettings own = settings;
        if (birthText && !birthText->empty()) {
            own.life.birth = current_rules::parseDate(*birthText);
            if (!own.life.birth)
                throw current_rules::InputError("urodzony \"" + *birthText + "\": data RRRR-MM-DD albo DD.MM.RRRR");
        }
        const answers::PlanAnswer answer = answers::answerPlan(*row.inputs, separators, request, *row.entry, own,
                                                               false);
        const current_rules::LeavingPlan& plan = answer.plan;
        if (!plan.firstPossible) {
            fields.resize(fields.size() + count - 1);
            fields.emplace_back("w horyzoncie bez prawa do emerytury");
            return true;
        }
        const auto& first = plan.options[*plan.firstPossible];
        const auto& best = plan.options[*plan.best];
        fields.push_back(current_rules::isoText(first.lastDay));
        fields.push_back(current_rules::isoText(best.lastDay));
        fields.push_back(answers::formatMoney(best.value - first.value, separators));
        if (plan.recommended) {
            const auto& recommended = plan.options[*plan.recommended];
            fields.push_back(current_rules::isoText(recommended.lastDay));
            fields.push_back(answers::formatMoney(recommended.value - first.value, separators));
        } else {
            fields.insert(fields.end(), {"", ""});
        }
        fields.push_back(plan.cumulativeOf ? answers::breakEvenText(plan.options[*plan.cumulativeOf], plan.lifetime)
                                           : std::string());
        fields.push_back(answers::formatMoney(first.nextMonthGain, separators));
        fields.emplace_back();
        return true;
    } catch (const current_rules::InputError& e) {
        fields.resize(fields.size() + count - 1);
        fields.emplace_back(e.what());
        return false;
    }
}

}  // namespace batch
