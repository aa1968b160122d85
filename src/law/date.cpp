#include "date.h"

#include <array>
#include <cstdio>

namespace current_rules {
namespace {

constexpr std::array<std::string_view, kMonthsPerYear> kMonthGenitive{
    "stycznia", "lutego",   "marca",    "kwietnia",     "maja",      "czerwca",
    "lipca",    "sierpnia", "września", "października", "listopada", "grudnia",
};

constexpr std::array<std::string_view, kMonthsPerYear> kMonthNominative{
    "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
    "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień",
};

bool digitsAt(std::string_view text, size_t from, size_t count, int& value)
{
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, kMonthsPerYear> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

namespace {

// The three numbers of a YYYY-MM-DD text, or of DD.MM.YYYY as Polish
// spreadsheets write dates, not checked against the calendar.
std::optional<Date> dateFields(std::string_view text)
{
    Date date;
    if (text.size() != 10)
        return std::nullopt;
    if (text[4] == '-' && text[7] == '-' && digitsAt(text, 0, 4, date.year) && digitsAt(text, 5, 2, date.month)
        && digitsAt(text, 8, 2, date.day))
        return date;
    if (text[2] == '.' && text[5] == '.' && digitsAt(text, 0, 2, date.day) && digitsAt(text, 3, 2, date.month)
        && digitsAt(text, 6, 4, date.year))
        return date;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> missingDayText(std::string_view text)
{
    const auto date = dateFields(text);
    if (!date)
        return std::nullopt;
    if (date->month < 1 || date->month > kMonthsPerYear)
        return "rok ma 12 miesięcy, nie ma miesiąca " + std::to_string(date->month);
    const int days = daysInMonth(date->year, date->month);
    if (date->day < 1 || date->day > days)
        return std::string(kMonthNominative[date->month - 1]) + " " + std::to_string(date->year) + " r. ma "
            + std::to_string(days) + " dni, nie ma dnia " + std::to_string(date->day);
    return std::nullopt;
}

std::optional<Date> parseDate(std::string_view text)
{
    const auto fields = dateFields(text);
    if (!fields)
        return std::nullopt;
    const Date date = *fields;
    if (date.month < 1 || date.month > kMonthsPerYear || date.day < 1 || date.day > daysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string isoText(const Date& date)
{
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer.data();
}

std::string_view monthGenitive(int month)
{
    return kMonthGenitive[month - 1];
}

std::string polishText(const Date& date)
{
    return std::to_string(date.day) + " " + std::string(kMonthGenitive[date.month - 1]) + " "
        + std::to_string(date.year) + " r.";
}

Date previousDay(const Date& date)
{
    if (date.day > 1)
        return {date.year, date.month, date.day - 1};
    const Date before = addMonths({date.year, date.month, 1}, -1);
    return {before.year, before.month, daysInMonth(before.year, before.month)};
}

Date addMonths(const Date& date, int months)
{
    const int index = date.year * kMonthsPerYear + (date.month - 1) + months;
    Date result{index / kMonthsPerYear, index % kMonthsPerYear + 1, date.day};
    if (result.day > daysInMonth(result.year, result.month))
        result.day = daysInMonth(result.year, result.month);
    return result;
}

}  // namespace current_rules
