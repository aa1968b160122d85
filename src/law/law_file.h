#pragma once
// A law file: one dated value a line, as a reviewer reads it and as a
// personnel office writes the figures published after a build.
//
//   # a comment
//   najnizsza_emerytura | 2026-03-01 | 1 978,49 zł | art. 18 ust. 2 …; M.P. … | odczyt 2026-12-17
//
// The figure's name, the day it takes effect, the value with its unit, the
// legal reference or source ("założenie: …" marks a value assumed for a
// period not yet published) and the day the source was read. Each figure's
// dates rise down the file.

#include "date.h"
#include "parameters.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace current_rules {

struct LawValue {
    Parameter parameter = Parameter::HealthRate;
    Date from;
    std::int64_t value = 0;  // in the unit's smallest step
    bool assumed = false;
    std::string source;
    Date read;
    int line = 0;
};

// A line the rules cannot take: the message is Polish and names the line.
class LawFileError : public std::runtime_error {
public:
    LawFileError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Every value of the text, each line checked: a known name, real dates, the
// figure's unit, a value within its range, a source and a reading date, the
// dates of each figure rising. Throws LawFileError at the first fault.
std::vector<LawValue> readLawFile(std::string_view text);

// A number as the law files write it: whole digits in groups of three split
// by a space or a no-break space, or none ("120 000", "120000"); a decimal
// comma and at most `decimals` digits; in steps of 10^-decimals. Nothing for
// any other text.
std::optional<std::int64_t> lawNumber(std::string_view text, int decimals);
// The text without spaces, tabs and a carriage return at either end.
std::string_view trimmedField(std::string_view text);
// A field's date: throws LawFileError naming `what` for a text that is none.
Date lawDate(int line, std::string_view text, std::string_view what);

// "1 978,49 zł", "105,30 %", "300 miesięcy": as the law files write values.
std::string valueText(std::int64_t value, Unit unit);

}  // namespace current_rules
