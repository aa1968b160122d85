#pragma once
// The leaving planner as extra columns of the CSV batch, for a personnel
// office: each officer's earliest leaving month, the month with the most
// money and its gain over the earliest; the date of entry as for today's
// estimate.

#include "answers/leaving_plan.h"
#include "batch/today_csv.h"

#include <string>
#include <vector>

namespace batch {

std::vector<std::string> planCsvHeader();
// Appends one value per header column; returns false when the row's plan
// failed. The last column says why it failed, or that the horizon holds no
// month with the right (the row then has no months and no gain). After the
// row's reference or today's estimate failed, the last column repeats the
// estimate's message (the last of `fields`).
bool appendPlanCsvFields(std::vector<std::string>& fields, const RowRead& row, const answers::RulesRequest& request,
                         const answers::PlanSettings& settings, const calc::Separators& separators, bool failedBefore);

}  // namespace batch
