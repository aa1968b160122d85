#include "estimate.h"

#include <algorithm>

namespace today {
namespace {

using calc::EntryField;

constexpr int kMonthsPerYear = 12;
constexpr std::int64_t kSalariesPerYear = 13;

int months(const std::array<std::string, calc::kEntryFieldCount>& entries, EntryField years, EntryField extra)
{
    const auto text = [&](EntryField f) -> const std::string& { return entries[static_cast<size_t>(f)]; };
    return kMonthsPerYear * readWhole(text(years), calc::info(years).name)
        + readWhole(text(extra), calc::info(extra).name);
}

Variant variant(const ServiceRules& rules, const Periods& periods, Grosze base, const YearRules& year)
{
    Variant v{rules, servicePercent(rules, periods), 0, {}};
    if (v.percent.entitled) {
        v.gross = percentOf(base, v.percent.percent);
        v.year = yearTotals(v.gross, year);
    }
    return v;
}

}  // namespace

Inputs readInputs(const std::array<std::string, calc::kEntryFieldCount>& entries, const calc::Separators& separators)
{
    const auto amount = [&](EntryField f) {
        return readHundredths(entries[static_cast<size_t>(f)], separators, calc::info(f).name);
    };
    Inputs in;
    in.pay = amount(EntryField::dochod_brutto);
    in.raise = amount(EntryField::podwyzka_brutto);
    in.periods.disability = amount(EntryField::procenty_zdrowie);
    in.periods.police = months(entries, EntryField::lata_policja, EntryField::miesiace_policja);
    in.periods.diver = months(entries, EntryField::lata_at, EntryField::miesiace_at);
    in.periods.crew = months(entries, EntryField::lata_lotnik, EntryField::miesiace_lotnik);
    in.periods.harmful = months(entries, EntryField::lata_szkodliwe, EntryField::miesiace_szkodliwe);
    in.periods.civilian = months(entries, EntryField::lata_cywil, EntryField::miesiace_cywil);
    in.periods.school = months(entries, EntryField::lata_szkola, EntryField::miesiace_szkola);
    return in;
}

void checkEntryDate(const Date& entry, const Date& today)
{
    if (entry < kEarliestEntry)
        throw InputError("data przyjęcia " + isoText(entry) + " jest wcześniejsza niż " + isoText(kEarliestEntry)
                         + ": tak wczesnych dat szacunek nie obsługuje");
    if (today < entry)
        throw InputError("data przyjęcia " + isoText(entry) + " jest w przyszłości (dziś jest " + isoText(today) + ")");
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
    e.group = &groupFor(entry);
    const ServiceRules& groupRules = e.group->rules;
    if (p.disability > groupRules.disabilityMax) {
        if (groupRules.disabilityMax == 0)
            throw InputError("procenty_zdrowie: w nowym systemie (przyjęcie od 1 stycznia 2013 r.) ten szacunek nie "
                             "ma podwyższenia za inwalidztwo; zostaw 0");
        throw InputError("procenty_zdrowie: za inwalidztwo związane ze służbą emerytura rośnie najwyżej o "
                         + std::to_string(groupRules.disabilityMax / 100) + "%");
    }
    if (groupRules.diver == 0 && (p.diver > 0 || p.crew > 0 || p.harmful > 0))
        throw InputError("w nowym systemie (przyjęcie od 1 stycznia 2013 r.) ten szacunek nie ma podwyższeń za "
                         "szczególne warunki służby (nurek/AT, personel latający, warunki szkodliwe); zostaw 0");

    ServiceRules effective = groupRules;
    const CivilianException& exception = civilianException();
    if (e.group->group == exception.group) {
        if (!(entry < exception.enteredBefore)) {
            e.exception = ExceptionStatus::EnteredTooLate;
        } else if (p.police < exception.minServiceMonths) {
            e.exception = ExceptionStatus::ServiceTooShort;
        } else {
            e.exception = ExceptionStatus::Applies;
            effective.civilianLower = exception.civilian;
        }
    }

    e.base = divideHalfUp((inputs.pay + inputs.raise) * kSalariesPerYear, kMonthsPerYear);
    e.main = variant(effective, p, e.base, rules);

    e.serviceCompleted = addMonths(entry, p.police);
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

}  // namespace today
