#pragma once
// Calendar dates for the date of entry into service and when a right arises.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace current_rules {

inline constexpr int kMonthsPerYear = 12;

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend auto operator<=>(const Date&, const Date&) = default;
};

// "YYYY-MM-DD", or "DD.MM.YYYY" as Polish spreadsheets write dates, of a
// real calendar day; or nothing.
std::optional<Date> parseDate(std::string_view text);
// For a text of either form that is no calendar day, why not:
// "luty 2023 r. ma 28 dni, nie ma dnia 29"; nothing for any other text.
std::optional<std::string> missingDayText(std::string_view text);
std::string isoText(const Date& date);
// "stycznia" for 1
std::string_view monthGenitive(int month);
// "2 stycznia 1999 r."
std::string polishText(const Date& date);

int daysInMonth(int year, int month);
// The day before.
Date previousDay(const Date& date);
// The same day `months` later; the last day of the month when it has no such day.
Date addMonths(const Date& date, int months);

}  // namespace current_rules
