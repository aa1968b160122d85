#pragma once
// An SVG line chart of a projection: gross and net pension against years of
// service, with the year the cap of 75 is reached marked.

#include "answers/projection.h"

#include <string>

namespace formats {

std::string projectionChartSvg(const std::vector<answers::ProjectionRow>& rows, const calc::Separators& separators);

}  // namespace formats
