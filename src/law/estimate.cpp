#include "estimate.h"

#include "law_file.h"
#include "text/quoted_value.h"

#include <algorithm>

namespace current_rules {
namespace {

constexpr std::int64_t kSalariesPerYear = 13;

Variant variant(const ServiceRules& rules, const Periods& periods, Grosze base, const YearRules& year)
{
    Variant v{rules, servicePercent(rules, periods), 0, 0, {}};
    if (v.percent.entitled) {
        v.fromPercent = percentOf(base, v.percent.percent);
        // The pension is never below the minimum pension, whatever the percentage.
        v.gross = std::max(v.fromPercent, year.minimumPension);
        v.year = yearTotals(v.gross, year);
    }
    return v;
}

}  // namespace

Grosze pensionBase(Grosze monthlyPay)
{
    return divideHalfUp(monthlyPay * kSalariesPerYear, kMonthsPerYear);
}

std::string monthlyAmountLimitText()
{
    return "szacunek przyjmuje najwyżej " + valueText(kMostMonthlyAmount, Unit::Zloty) + " miesięcznie";
}

void checkMonthlyAmount(Grosze amount, std::string_view field)
{
    if (amount > kMostMonthlyAmount)
        throw InputError(std::string(field) + ": " + valueText(amount, Unit::Zloty) + " – " + monthlyAmountLimitText());
}

Date entryDate(const std::string& text, const Date& today)
{
    const auto date = parseDate(text);
    if (!date) {
        if (const auto missing = missingDayText(text))
            throw InputError("data przyjęcia " + text::quotedValue(text) + " nie istnieje: " + *missing);
        throw InputError("data przyjęcia " + text::quotedValue(text)
                         + " nie jest datą RRRR-MM-DD ani DD.MM.RRRR (np. 1997-09-01)");
    }
    checkEntryDate(*date, today);
    return *date;
}

void checkEntryDate(const Date& entry, const Date& today)
{
    if (entry < kEarliestEntry)
        throw InputError("data przyjęcia " + isoText(entry) + " jest wcześniejsza niż " + isoText(kEarliestEntry)
                         + ": tak wczesnych dat szacunek nie obsługuje");
    if (today < entry)
        throw InputError("data przyjęcia " + isoText(entry) + " jest w przyszłości (dziś jest " + isoText(today) + ")");
}

GroupStanding groupStanding(const EntryGroup& group, const Date& entry, const Periods& periods)
{
    GroupStanding s{group.rules, ExceptionStatus::NotInGroup};
    const CivilianException& exception = civilianException();
    if (group.group == exception.group) {
        if (!(entry < exception.enteredBefore)) {
            s.exception = ExceptionStatus::EnteredTooLate;
        } else if (periods.police < exception.minServiceMonths) {
            s.exception = ExceptionStatus::ServiceTooShort;
        } else {
            s.exception = ExceptionStatus::Applies;
            s.rules.civilianLower = exception.civilian;
        }
    }
    return s;
}

Estimate estimateToday(const Inputs& inputs, const Date& entry, const Date& today, const YearRules& rules)
{
    checkEntryDate(entry, today);
    const Periods& p = inputs.periods;
    for (const auto& [months, name] : {std::pair{p.diver, "służba jako nurek lub AT"},
                                       std::pair{p.crew, "służba w personelu latającym / pływającym"},
                                       std::pair{p.harmful, "służba w warunkach szkodliwych"}}) {
        if (months > p.police)
            throw InputError(std::string(name) + " jest dłuższa niż cała służba");
    }

    Estimate e;
    e.rules = &rules;
    e.entry = entry;
    e.today = today;
    e.group = &groupFor(entry);
    const ServiceRules& groupRules = e.group->rules;
    const bool newSystem = e.group->group == Group::NewSystem;
    const std::string inNewSystem = "w nowym systemie (przyjęcie od " + polishText(e.group->firstDay) + ")";
    if (p.disability != 0 && p.disability != groupRules.disabilityIncrease) {
        if (newSystem)
            throw InputError("procenty_zdrowie: " + inNewSystem
                             + " ten szacunek nie ma podwyższenia za inwalidztwo; zostaw 0");
        // The window takes any number of points; today's rules know one fixed increase.
        const std::string increase = std::to_string(groupRules.disabilityIncrease / 100);
        throw InputError("procenty_zdrowie: dziś za inwalidztwo związane ze służbą emerytura rośnie o stałe " + increase
                         + "% podstawy (art. 15 ust. 4 ustawy) – wpisz " + increase
                         + " albo 0; inną liczbę przyjmuje tylko obliczenie według zasad z 2008 r.");
    }
    if (newSystem && (p.diver > 0 || p.crew > 0 || p.harmful > 0))
        throw InputError(inNewSystem
                         + " ten szacunek nie ma podwyższeń za szczególne warunki służby (nurek/AT, personel latający, "
                           "warunki szkodliwe); zostaw 0");

    checkMonthlyAmount(inputs.pay, "dochod_brutto");
    checkMonthlyAmount(inputs.raise, "podwyzka_brutto");
    if (inputs.pay + inputs.raise == 0)
        throw InputError("dochod_brutto: nie podano uposażenia (0) – szacunek liczy emeryturę od uposażenia "
                         "z ostatniego stanowiska; wpisz je");

    const GroupStanding standing = groupStanding(*e.group, entry, p);
    const ServiceRules& effective = standing.rules;
    e.exception = standing.exception;

    e.base = pensionBase(inputs.pay + inputs.raise);
    e.main = variant(effective, p, e.base, rules);
    if (e.exception == ExceptionStatus::Applies)
        e.withoutException = variant(groupRules, p, e.base, rules);

    e.serviceCompleted = addMonths(entry, p.police);
    e.policeMonths = p.police;
    e.serviceAhead = today < e.serviceCompleted;
    // Service still missing is served from the end of the service entered, or from today when that is past.
    e.rightArises = addMonths(std::max(today, e.serviceCompleted), e.main.percent.missingMonths);

    const ServiceRules& newRules = newSystemGroup().rules;
    if (e.group->group != Group::NewSystem && p.police >= newRules.qualifyingMonths) {
        Periods servicePeriods;
        servicePeriods.police = p.police;
        e.newSystem = variant(newRules, servicePeriods, e.base, rules);
        e.newSystemReached = addMonths(entry, newRules.qualifyingMonths);
        e.systemChoice = !(e.newSystemReached < kSystemChoiceFrom);
    }
    return e;
}

}  // namespace current_rules
