#pragma once
// Today's pension for the texts typed into the window: the group of the
// entry date, the percentage, the monthly and yearly amounts, and for an
// officer who entered before 2013 and reaches 25 years the new system beside it.

#include "net.h"
#include "service_groups.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace current_rules {

struct Inputs {
    Grosze pay = 0;
    Grosze raise = 0;
    Periods periods;
};

// The pension's base from a month's pay: with one twelfth of the annual award.
Grosze pensionBase(Grosze monthlyPay);

// The most the rules take for the pay, its raise and the basic pay, each a
// month's: several times any officer's pay, and low enough that every sum the
// planner forms from them over its longest window fits 64 bits
// (money_range.h proves it).
inline constexpr Grosze kMostMonthlyAmount = zloty(100'000);
// "szacunek przyjmuje najwyżej 100 000,00 zł miesięcznie", for messages.
std::string monthlyAmountLimitText();
// Throws InputError naming `field` and the limit for an amount above it.
void checkMonthlyAmount(Grosze amount, std::string_view field);

// Throws InputError for an entry before 1990 or after `today`.
void checkEntryDate(const Date& entry, const Date& today);
inline constexpr Date kEarliestEntry{1990, 1, 1};
// The date of entry from a "YYYY-MM-DD" text, checked as above; throws
// InputError naming what is wrong with the text.
Date entryDate(const std::string& text, const Date& today);

enum class ExceptionStatus { NotInGroup, EnteredTooLate, ServiceTooShort, Applies };

struct Variant {
    ServiceRules rules;  // the group's, with the exception applied
    PercentResult percent;
    Grosze fromPercent = 0;  // base × percentage
    Grosze gross = 0;        // that, raised to the year's minimum pension when below it
    YearTotals year;
    bool raisedToMinimum() const { return gross > fromPercent; }
};

// The group's rules with the civilian work's exception applied where it
// does, for one who entered on `entry` with service `periods`.
struct GroupStanding {
    ServiceRules rules;
    ExceptionStatus exception = ExceptionStatus::NotInGroup;
};
GroupStanding groupStanding(const EntryGroup& group, const Date& entry, const Periods& periods);

struct Estimate {
    const YearRules* rules = nullptr;
    Date entry;
    Date today;
    const EntryGroup* group = nullptr;
    ExceptionStatus exception = ExceptionStatus::NotInGroup;
    Grosze base = 0;  // pay with the raise and one twelfth of the annual award
    Variant main;
    std::optional<Variant> withoutException;  // the exception is granted on request: the figures without it
    std::optional<Variant> newSystem;         // entered before 2013 with the new system's qualifying service
    Date newSystemReached;                    // entry + that service
    bool systemChoice = false;                // reached on or after kSystemChoiceFrom
    Date serviceCompleted;                    // entry + the service entered: served without a break
    int policeMonths = 0;                     // the service entered
    bool serviceAhead = false;                // the service entered does not fit between the entry and today
    Date rightArises;  // with the missing service served from then, or from today if that is past
};

// Throws InputError for inputs that make no sense for the group.
Estimate estimateToday(const Inputs& inputs, const Date& entry, const Date& today, const YearRules& rules);

}  // namespace current_rules
