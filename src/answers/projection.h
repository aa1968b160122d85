#pragma once
// The results for the service entered and for each further whole year of
// police service: every row is a click on a fresh window with only the years
// field changed.

#include "answers/click.h"
#include "answers/report.h"

#include <string>
#include <vector>

namespace answers {

struct ProjectionRow {
    std::string years;  // the text in lata_policja for this row
    ClickOutcome click;
    bool reachesCap75 = false;  // the first row whose percentages reach the cap of 75
};

inline constexpr int kProjectionYears = 20;

// Starts at the entered years, or at the first whole year that makes 15 when
// fewer are entered; ends at the row that reaches the cap of 75 (from then on
// the percentage cannot rise), after 20 further years, or at an error.
std::vector<ProjectionRow> project(const Assignments& entries, const calc::Separators& separators);

// A text that reads back as exactly `years` under these separators.
std::string yearsText(float years, const calc::Separators& separators);

// A row per year; texts from the input and errors as a terminal shows them.
Report projectionReport(const std::vector<ProjectionRow>& rows);

}  // namespace answers
