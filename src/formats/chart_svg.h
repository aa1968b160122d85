#pragma once
// SVG line charts: a projection's gross and net pension against years of
// service, with the year the cap of 75 is reached marked (the 2008
// calculation's, or today's estimate's under the named year's rules); and
// the leaving planner's net money against the leaving month.

#include "answers/leaving_plan.h"
#include "answers/projection.h"
#include "answers/today_projection.h"
#include "law/plan.h"

#include <string>

namespace formats {

std::string projectionChartSvg(const std::vector<answers::ProjectionRow>& rows, const calc::Separators& separators);
// Only the rows with the right to a pension are drawn; none for no rows.
std::string todayProjectionChartSvg(const std::vector<answers::TodayProjectionRow>& rows,
                                    const calc::Separators& separators);

// The value of each leaving month with the right (with and without the
// earnings after leaving, when given), the recommended (or the best) marked;
// below it, the money of the recommended month against the earliest,
// cumulated by age, its break-even marked. None without such a month.
std::string planChartSvg(const answers::PlanAnswer& answer, const calc::Separators& separators);

}  // namespace formats
