#pragma once
// The leaving planner as extra columns of the CSV batch, for a personnel
// office: each officer's earliest leaving month, the month with the most
// money and its gain over the earliest; with earnings after leaving the
// recommended month and its gain, the break-even age, and what a further
// month of service earns over the pension; the date of entry as for today's
// estimate, the date of birth from its own column.

#include "answers/leaving_plan.h"
#include "batch/today_csv.h"

#include <string>
#include <string_view>
#include <vector>

namespace batch {

// With the planner, a row's date of birth (its lifetime view) from this
// column, when not empty; else the tool's --urodzony, if given.
inline constexpr std::string_view kBirthDateColumn = "urodzony";

std::vector<std::string> planCsvHeader();
// Appends one value per header column; returns false when the row's plan
// failed. The last column says why it failed, or that the horizon holds no
// month with the right (the row then has no months and no gain). After the
// row's reference or today's estimate failed, the last column repeats the
// estimate's message (the last of `fields`).
bool appendPlanCsvFields(std::vector<std::string>& fields, const RowRead& row, const answers::RulesRequest& request,
                         const answers::PlanSettings& settings, const calc::Separators& separators, bool failedBefore,
                         const std::string* birthText = nullptr);

}  // namespace batch
