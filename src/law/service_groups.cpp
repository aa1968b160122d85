#include "service_groups.h"

#include <algorithm>
#include <array>

namespace current_rules {
namespace {

constexpr ServiceRules kArt15{
    .qualifyingMonths = 180,
    .qualifyingPercent = 4000,
    .perFurtherYear = 260,
    .cap = 7500,
    .disabilityIncrease = 1500,
    .capWithDisability = 8000,
    .diver = 200,
    .crew = 100,
    .harmful = 50,
    .civilianHigherMonths = 36,
    .civilianHigher = 260,
    .civilianLower = 130,
    .school = 70,
};

// Service periods only, with the same increases and caps.
constexpr ServiceRules serviceOnly(ServiceRules rules)
{
    rules.civilianHigherMonths = 0;
    rules.civilianHigher = 0;
    rules.civilianLower = 0;
    rules.school = 0;
    return rules;
}

constexpr ServiceRules kArt15a = serviceOnly(kArt15);

constexpr ServiceRules kNewSystem{
    .qualifyingMonths = 300,
    .qualifyingPercent = 6000,
    .perFurtherYear = 300,
    .cap = 7500,
    .disabilityIncrease = 0,
    .capWithDisability = 7500,
    .diver = 0,
    .crew = 0,
    .harmful = 0,
    .civilianHigherMonths = 0,
    .civilianHigher = 0,
    .civilianLower = 0,
    .school = 0,
};

constexpr std::array kGroups{
    EntryGroup{Group::Art15,
               {1900, 1, 1},
               "art. 15",
               "przyjęci do służby przed 2 stycznia 1999 r.",
               "art. 15 ustawy z dnia 18 lutego 1994 r. o zaopatrzeniu emerytalnym funkcjonariuszy",
               kArt15,
               "",
               "",
               "art. 18 ust. 2 ustawy"},
    EntryGroup{Group::Art15a,
               {1999, 1, 2},
               "art. 15a",
               "przyjęci do służby od 2 stycznia 1999 r. do 31 grudnia 2012 r.",
               "art. 15a ustawy z dnia 18 lutego 1994 r. o zaopatrzeniu emerytalnym funkcjonariuszy",
               kArt15a,
               "liczy się do emerytury z ZUS",
               "nie liczy się do emerytury policyjnej",
               "art. 18 ust. 2 ustawy"},
    EntryGroup{Group::NewSystem,
               {2013, 1, 1},
               "nowy system",
               "przyjęci do służby po raz pierwszy od 1 stycznia 2013 r. (nowy system)",
               "art. 18a i nast. ustawy z dnia 18 lutego 1994 r. o zaopatrzeniu emerytalnym funkcjonariuszy",
               kNewSystem,
               "liczy się do emerytury z ZUS",
               "nie liczy się do emerytury policyjnej",
               "art. 18g ust. 2 ustawy"},
};

constexpr CivilianException kArt15aa{
    .group = Group::Art15a,
    .enteredBefore = {2003, 10, 1},
    .minServiceMonths = 300,
    .civilian = 130,
    .basis = "art. 15aa ustawy, od 2022 r.",
};

// rate per year × months / 12, to a hundredth of a percent.
BasisPoints perMonths(BasisPoints perYear, int months)
{
    return divideHalfUp(perYear * months, kMonthsPerYear);
}

}  // namespace

std::span<const EntryGroup> entryGroups()
{
    return kGroups;
}

const CivilianException& civilianException()
{
    return kArt15aa;
}

const EntryGroup& groupFor(const Date& entry)
{
    const EntryGroup* found = kGroups.data();
    for (const auto& group : kGroups)
        if (group.firstDay <= entry)
            found = &group;
    return *found;
}

const EntryGroup& newSystemGroup()
{
    return kGroups.back();
}

PercentResult servicePercent(const ServiceRules& rules, const Periods& p)
{
    PercentResult r;
    r.entitled = p.police >= rules.qualifyingMonths;
    r.missingMonths = std::max(0, rules.qualifyingMonths - p.police);
    if (!r.entitled)
        return r;

    const int higher = std::min(p.civilian, rules.civilianHigherMonths);
    const BasisPoints civilian = perMonths(rules.civilianHigher, higher)
        + perMonths(rules.civilianLower, p.civilian - higher);
    r.periods = {
        {PeriodKind::Police, p.police, true,
         rules.qualifyingPercent + perMonths(rules.perFurtherYear, p.police - rules.qualifyingMonths)},
        {PeriodKind::Diver, p.diver, rules.diver > 0, perMonths(rules.diver, p.diver)},
        {PeriodKind::Crew, p.crew, rules.crew > 0, perMonths(rules.crew, p.crew)},
        {PeriodKind::Harmful, p.harmful, rules.harmful > 0, perMonths(rules.harmful, p.harmful)},
        {PeriodKind::Civilian, p.civilian, rules.civilianHigher > 0 || rules.civilianLower > 0, civilian},
        {PeriodKind::School, p.school, rules.school > 0, perMonths(rules.school, p.school)},
    };
    for (const auto& share : r.periods)
        r.sum += share.share;
    // The same shares summed before rounding, to show what rounding each one moves.
    r.exactTwelfths = rules.qualifyingPercent * kMonthsPerYear
        + rules.perFurtherYear * (p.police - rules.qualifyingMonths) + rules.diver * p.diver + rules.crew * p.crew
        + rules.harmful * p.harmful + rules.civilianHigher * higher + rules.civilianLower * (p.civilian - higher)
        + rules.school * p.school;
    r.capped = std::min(r.sum, rules.cap);
    r.disability = std::min(p.disability, rules.disabilityIncrease);
    r.percent = std::min(r.capped + r.disability, rules.capWithDisability);
    return r;
}

}  // namespace current_rules
