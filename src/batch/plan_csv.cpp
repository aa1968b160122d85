#include "batch/plan_csv.h"

#include "answers/today_inputs.h"
#include "batch/today_csv.h"

namespace batch {

std::vector<std::string> planCsvHeader()
{
    return {"kiedy_najwczesniej", "kiedy_najwiecej", "kiedy_zysk", "kiedy_uwaga"};
}

bool appendPlanCsvFields(std::vector<std::string>& fields, const RowRead& row, const answers::RulesRequest& request,
                         const answers::PlanSettings& settings, const calc::Separators& separators, bool failedBefore)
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
        const answers::PlanAnswer answer = answers::answerPlan(*row.inputs, separators, request, *row.entry, settings);
        const current_rules::LeavingPlan& plan = answer.plan;
        if (!plan.firstPossible) {
            fields.insert(fields.end(), {"", "", "", "w horyzoncie bez prawa do emerytury"});
            return true;
        }
        const auto& first = plan.options[*plan.firstPossible];
        const auto& best = plan.options[*plan.best];
        fields.push_back(current_rules::isoText(first.lastDay));
        fields.push_back(current_rules::isoText(best.lastDay));
        fields.push_back(answers::formatMoney(best.total - first.total, separators));
        fields.emplace_back();
        return true;
    } catch (const current_rules::InputError& e) {
        fields.resize(fields.size() + count - 1);
        fields.emplace_back(e.what());
        return false;
    }
}

}  // namespace batch
