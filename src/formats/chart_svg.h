#pragma once
// SVG line charts: a projection's gross and net pension against years of
// service, with the year the cap of 75 is reached marked (the 2008
// calculation's, or today's estimate's under the named year's rules); and
// the leaving planner's net money against the leaving month.

#include "answers/projection.h"
#include "answers/today_projection.h"
#include "law/plan.h"

#include <string>

namespace formats {

std::string projectionChartSvg(const std::vector<answers::ProjectionRow>& rows, const calc::Separators& separators);
// Only the rows with the right to a pension are drawn; none for no rows.
std::string todayProjectionChartSvg(const std::vector<answers::TodayProjectionRow>& rows,
                                    const calc::Separators& separators);

// The net money of each leaving month with the right, the best marked; none
// without such a month.
std::string planChartSvg(const current_rules::LeavingPlan& plan, const calc::Separators& separators);

}  // namespace formats
