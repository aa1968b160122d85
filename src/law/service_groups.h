#pragma once
// Which periods raise the pension and by how much, by the date the officer
// first entered service: the groups of the act of 18 February 1994 as data.

#include "date.h"
#include "money.h"

#include <span>
#include <string_view>
#include <vector>

namespace current_rules {

enum class Group { Art15, Art15a, NewSystem };
enum class PeriodKind { Police, Diver, Crew, Harmful, Civilian, School };

// Every rate is per year and counted per month, as twelfths.
struct ServiceRules {
    int qualifyingMonths;  // service that gives the right
    BasisPoints qualifyingPercent;
    BasisPoints perFurtherYear;  // for each year of service beyond the qualifying one
    BasisPoints cap;
    BasisPoints disabilityIncrease;  // fixed, for a service-related disability; 0 when not counted
    BasisPoints capWithDisability;
    BasisPoints diver, crew, harmful;  // special-service increases, 0 when not counted
    int civilianHigherMonths;          // pre-service work at the higher rate first
    BasisPoints civilianHigher, civilianLower;
    BasisPoints school;  // non-contributory periods before service
};

struct EntryGroup {
    Group group;
    Date firstDay;          // the group covers entries from this day to the next group's first day
    std::string_view code;  // "art. 15a"
    std::string_view name;
    std::string_view basis;
    ServiceRules rules;
    std::string_view civilianElsewhere;  // where pre-service work goes when it does not count here
    std::string_view schoolElsewhere;
    std::string_view minimumBasis;  // the article that raises a pension to the minimum pension
};

// An exception within a group that counts pre-service work after all.
struct CivilianException {
    Group group;
    Date enteredBefore;
    int minServiceMonths;
    BasisPoints civilian;  // per year of pre-service contributory work
    std::string_view basis;
};

// Who entered before 2013 may choose the new system when reaching its
// qualifying service on or after this day.
inline constexpr Date kSystemChoiceFrom{2025, 1, 1};

std::span<const EntryGroup> entryGroups();
const CivilianException& civilianException();
// The group of an entry on `entry`; dates before the first group belong to it.
const EntryGroup& groupFor(const Date& entry);
const EntryGroup& newSystemGroup();

struct Periods {
    int police = 0, diver = 0, crew = 0, harmful = 0, civilian = 0, school = 0;  // months
    BasisPoints disability = 0;
};

struct PeriodShare {
    PeriodKind kind;
    int months;
    bool counted;
    BasisPoints share;  // rounded to a hundredth of a percent, half up
};

struct PercentResult {
    bool entitled = false;
    int missingMonths = 0;  // service still needed for the right
    std::vector<PeriodShare> periods;
    BasisPoints sum = 0;             // of the shares
    std::int64_t exactTwelfths = 0;  // the shares unrounded, in twelfths of a hundredth of a percent
    BasisPoints capped = 0;          // after the cap
    BasisPoints disability = 0;      // as counted
    BasisPoints percent = 0;         // after the cap with disability
};

PercentResult servicePercent(const ServiceRules& rules, const Periods& periods);

}  // namespace current_rules
