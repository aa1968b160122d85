#pragma once
// Today's estimate as named figures: each with its key, its Polish label,
// its value written with the separators and its unit. The batch's CSV
// columns and the page's summary are both read from this one list.

#include "calc/separators.h"
#include "law/estimate.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace answers {

struct FigureKind {
    std::string_view key;    // a CSV column's name after "szacunek_ROK_"
    std::string_view label;  // as a person reads it
    std::string_view unit;   // "zł", "%" or none
    bool inCsv;              // a column of the batch's CSV
    bool inSummary;          // a line of the page's summary
};

// In the CSV's column order.
std::span<const FigureKind> todayFigureKinds();

struct Figure {
    const FigureKind* kind;
    std::string value;  // empty where it does not apply
};

std::vector<Figure> todayFigures(const current_rules::Estimate& e, const calc::Separators& separators);

// The value with its unit: "75,00%", "4 875,00 zł".
std::string withUnit(const Figure& figure);

// The answer in one sentence, to head it: the net a month and a year under
// the year's rules, or when the right to a pension arises.
std::string todayHeadline(const current_rules::Estimate& e, const calc::Separators& separators);

}  // namespace answers
