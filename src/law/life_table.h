#pragma once
// A life table as law data: of a number alive at the table's first age (the
// radix), how many are still alive at each later whole age. Official tables
// do not fit one dated value a line, so they have their own small format
// (prawo/tablice/), a header and then an age a line:
//
//   tablica | NAME | ogłoszona 2025 | płeć ogółem | podstawa 100 000 | źródło … | odczyt 2027-01-04
//   30 | 100 000
//   31 | 99 915
//
// A header line opens a table; each line after it is an age and those alive
// at it, the ages consecutive and the numbers never rising. One text may hold
// several tables, each opened by its own header.

#include "date.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace current_rules {

enum class Sex { Unstated, Male, Female };

struct LifeTable {
    std::string name;
    int year = 0;             // the year it was published: the newest serves
    Sex sex = Sex::Unstated;  // Unstated: both sexes together
    std::int64_t radix = 0;   // those alive at the first age
    int firstAge = 0;
    std::vector<std::int64_t> alive;  // alive[i]: alive at firstAge + i
    std::string source;
    Date read;
    int line = 0;  // of the header
    int lastAge() const { return firstAge + static_cast<int>(alive.size()) - 1; }
};

// Every table of the text, each line checked: the header's fields, ages
// rising by one from the first, the first age's number the radix, the numbers
// whole, above 0 and never rising, at least two ages, one table of a sex a
// year. Throws LawFileError at the first fault.
std::vector<LifeTable> readLifeTables(std::string_view text);

// "mężczyźni", "kobiety", "ogółem": as the tables' headers write the sex.
std::string_view sexName(Sex sex);

}  // namespace current_rules
