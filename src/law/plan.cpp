#include "plan.h"

#include "money_range.h"
#include "plan_money.h"
#include "service_end.h"
#include "service_pay.h"
#include "survival.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace current_rules {
namespace {

using namespace planning;

void checkLimits(const PlanRequest& r, const Law& law)
{
    if (r.horizonMonths < 1 || r.horizonMonths > kMostHorizonMonths)
        throw InputError("horyzont: od 1 do " + std::to_string(kMostHorizonMonths) + " miesięcy");
    if (!r.life.birth && (r.windowMonths < r.horizonMonths || r.windowMonths > kMostWindowMonths))
        throw InputError("okres porównania: od długości horyzontu (" + std::to_string(r.horizonMonths) + ") do "
                         + std::to_string(kMostWindowMonths) + " miesięcy");
    if (r.leaveDays < 0 || r.leaveDays > kMostLeaveDays)
        throw InputError("niewykorzystany urlop: od 0 do " + std::to_string(kMostLeaveDays) + " dni");
    if (r.basicPay < 0)
        throw InputError("uposażenie zasadnicze: kwota ujemna");
    checkMonthlyAmount(r.basicPay, "uposażenie zasadnicze");
    if (r.work.earnings < 0)
        throw InputError("zarobki po odejściu: kwota ujemna");
    checkMonthlyAmount(r.work.earnings, "zarobki po odejściu");
    if (r.work.untilAge != 0 && (r.work.untilAge < kLeastWorkAge || r.work.untilAge > kMostWorkAge))
        throw InputError("praca do wieku: od " + std::to_string(kLeastWorkAge) + " do " + std::to_string(kMostWorkAge)
                         + " lat");
    if (r.work.contractYears < 0 || r.work.contractYears > kMostContractYears)
        throw InputError("służba kontraktowa: od 0 do " + std::to_string(kMostContractYears) + " lat");
    const PlanAssumptions& a = r.assumptions;
    const bool life = r.life.birth.has_value();
    const BasisPoints mostRaise = life ? kMostLifePayRaise : kMostPlanPayRaise;
    const BasisPoints mostIndexation = life ? kMostLifeIndexation : kMostPlanIndexation;
    const std::string over = life ? " (na całe życie)" : "";
    if (a.payRaise < 0 || a.payRaise > mostRaise)
        throw InputError("podwyżka co roku: od 0 do " + valueText(mostRaise, Unit::Percent) + over);
    if (a.payRaiseMonth < 1 || a.payRaiseMonth > kMonthsPerYear)
        throw InputError("miesiąc podwyżki: od 1 do " + std::to_string(kMonthsPerYear));
    if (a.indexation < kLeastPlanIndexation || a.indexation > mostIndexation)
        throw InputError("waloryzacja: od " + valueText(kLeastPlanIndexation, Unit::Percent) + " do "
                         + valueText(mostIndexation, Unit::Percent) + over);
    if (life)
        for (const LawValue& v : law.series(Parameter::Indexation))
            if (!(v.from < r.today) && v.value > kMostLifeIndexation)
                throw InputError("waloryzacja z prawa od " + isoText(v.from) + " (" + valueText(v.value, Unit::Percent)
                                 + ") ponad " + valueText(kMostLifeIndexation, Unit::Percent)
                                 + ": planu na całe życie nie da się policzyć");
    if (a.inflation < 0 || a.inflation > kMostPlanInflation)
        throw InputError("inflacja: od 0 do " + valueText(kMostPlanInflation, Unit::Percent));
    if (a.realRate < 0 || a.realRate > kMostPlanRealRate)
        throw InputError("stopa dyskontowa: od 0 do " + valueText(kMostPlanRealRate, Unit::Percent));
}

// An earlier leaver's pension (option `e`) as paid in the month option
// `i`'s starts: both in the same month, so a gain is what the longer service
// adds, not the indexations the earlier pension has had by then.
Payment pensionThen(const Context& c, const LeavingOption& earlier, std::size_t e, std::size_t i)
{
    Grosze gross = earlier.pensionGross;
    for (int k = static_cast<int>(e) + 2; k <= static_cast<int>(i) + 1; ++k)
        if (c.monthAt(k).month == kMarch)
            gross = std::max(percentOf(gross, c.indexationIn(c.monthAt(k).year)), c.inForce(k).minimumPension);
    return payment(gross, c.inForce(static_cast<int>(i) + 1), true);
}

}  // namespace

ServiceAhead::ServiceAhead(const Estimate& estimate)
    : InputError("staż nie mieści się między przyjęciem " + isoText(estimate.entry) + " a dziś "
                 + isoText(estimate.today) + ": przy służbie bez przerwy pełny najwcześniej "
                 + isoText(estimate.serviceCompleted)),
      today(estimate)
{}

const YearRules& rulesOnDay(const Law& law, const Date& day)
{
    const YearRules* rules = law.rulesOn(day);
    if (!rules)
        throw InputError("brak przepisów na dzień " + isoText(day));
    return *rules;
}

LeavingPlan planLeaving(const PlanRequest& r)
{
    const Law& law = r.law ? *r.law : Law::builtIn();
    checkLimits(r, law);
    // Today's estimate first: it refuses the inputs beyond money_range.h's
    // bounds before any month is reckoned from them.
    const Estimate now = estimateToday(r.inputs, r.entry, r.today, rulesOnDay(law, r.today));
    if (now.serviceAhead)
        throw ServiceAhead(now);

    LeavingPlan plan;
    plan.group = now.group;
    plan.entitledToday = now.main.percent.entitled;
    plan.firstMonth = firstOfNext(r.today);
    std::optional<Survival> life;
    int horizon = r.horizonMonths;
    int counted = r.windowMonths;
    if (r.life.birth) {
        life.emplace(law, *r.life.birth, r.life.sex, r.today);
        plan.lifetime = true;
        plan.lifeTableSource = life->source();
        const Date end = life->end();
        counted = std::clamp(monthsFrom(plan.firstMonth, end.year, end.month) + (end.day > 1 ? 1 : 0), 1,
                             kMostLifeMonths);
        // The age at which the law ends the service bounds the months to leave in.
        if (const auto age = serviceEndAge(law, r.today)) {
            const Date stop = birthday(*r.life.birth, age->years);
            int allowed = 0;
            while (allowed < horizon && lastDayOf(addMonths(plan.firstMonth, allowed)) < stop)
                ++allowed;
            if (allowed == 0)
                throw InputError("służba kończy się z mocy prawa w wieku " + std::to_string(age->years) + " lat ("
                                 + polishText(stop) + "), przed końcem najbliższego miesiąca");
            if (allowed < horizon) {
                horizon = allowed;
                plan.latestLeaving = lastDayOf(addMonths(plan.firstMonth, allowed - 1));
            }
        }
    }
    // What staying on in the horizon's last month earns needs the month after it served.
    const int reckoned = horizon;
    const int span = std::max(counted, reckoned + 1);
    plan.windowEnd = lastDayOf(addMonths(plan.firstMonth, counted - 1));

    Context c(
        law, r, plan.firstMonth,
        MonthWeights(plan.firstMonth, span, life ? &*life : nullptr, r.assumptions.inflation, r.assumptions.realRate),
        counted);
    c.served = servingMonths(law, r, reckoned + 1);
    // Through the day after the last month: the last option's pension starts then.
    const YearAmounts amounts(law, plan.firstMonth, addMonths(plan.firstMonth, span + 1), r.assumptions);
    prepareMonths(c, amounts);
    prepareServing(c);

    std::vector<LeavingOption> options;
    options.reserve(static_cast<std::size_t>(reckoned));
    Tails tails(c.monthAt(c.span()).year - c.firstYear + 1);
    for (std::size_t i = 0; i < static_cast<std::size_t>(reckoned); ++i) {
        const Serving& s = c.served[i];
        const YearRules& year = c.inForce(static_cast<int>(i));
        const ServicePayRules& pay = year.servicePay;
        LeavingOption o;
        o.lastDay = lastDayOf(s.month);
        o.serviceMonths = s.serviceMonths;
        o.pay = s.pay;
        o.allowance = s.allowance;
        o.longService = s.longService;

        // Leaving at its end: the severance and the leave equivalent come with the month's pay.
        o.severance = severanceFor(s.serviceMonths, s.pay, pay);
        o.leaveEquivalent = divideHalfUp(s.pay * r.leaveDays, pay.leaveDayDivisor);
        const Grosze gross = s.gross();
        const Grosze leavingGross = gross + o.severance + o.leaveEquivalent;
        const PayAdvance leavingAdvance = payTaxAdvance(leavingGross, c.yearTaxable[i], year);
        o.leavingNet = leavingGross - percentOf(leavingGross, year.healthRate) - leavingAdvance.advance
            - c.servingNet[i];
        o.leavingTaxable = leavingAdvance.taxable - c.advance[i].taxable;
        o.leavingAdvance = leavingAdvance.advance - c.advance[i].advance;

        const Date start = firstOfNext(o.lastDay);
        const YearRules& grantYear = c.inForce(static_cast<int>(i) + 1);
        // The percentage of the service at leaving, as today's estimate
        // reckons it (its checks passed for today's service, and more
        // service changes none of them).
        Periods atLeaving = r.inputs.periods;
        atLeaving.police = s.serviceMonths;
        const GroupStanding standing = groupStanding(*now.group, r.entry, atLeaving);
        const PercentResult percent = servicePercent(standing.rules, atLeaving);
        o.entitled = percent.entitled;
        o.missingMonths = percent.missingMonths;
        if (o.entitled) {
            o.percent = percent.percent;
            o.atCap = percent.sum >= standing.rules.cap;
            o.longServiceInBase = s.serviceMonths >= pay.longServiceInBaseFromMonths;
            o.longServiceInBaseFrom = pay.longServiceInBaseFromMonths;
            o.civilianCounted = standing.exception == ExceptionStatus::Applies && atLeaving.civilian > 0;
            o.base = pensionBase(s.pay) + (o.longServiceInBase ? o.longService : 0);
            const Grosze fromPercent = percentOf(o.base, o.percent);
            o.pensionGross = std::max(fromPercent, grantYear.minimumPension);
            o.raisedToMinimum = o.pensionGross > fromPercent;
            o.indexedInFirstMarch = start.month < kMarch;
            o.firstPension = payment(o.pensionGross, grantYear, true);
            // Art. 117: a year of the pay instead of the pension, after its service.
            if (pay.art117FromMonths > 0 && s.serviceMonths >= pay.art117FromMonths && pay.art117Months > 0) {
                o.art117 = true;
                o.art117Gross = s.pay;
                o.art117Net = s.pay - percentOf(s.pay, grantYear.healthRate)
                    - payTaxAdvance(s.pay, 0, grantYear).advance;
                o.art117Gain = pay.art117Months * (o.art117Net - o.firstPension.net);
            }
        }
        reckon(c, i, o, nullptr, &tails);
        options.push_back(o);
    }

    plan.options = std::move(options);
    const std::size_t count = plan.options.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!plan.options[i].entitled)
            continue;
        if (!plan.firstPossible)
            plan.firstPossible = i;
        if (!plan.best || plan.options[i].value > plan.options[*plan.best].value)
            plan.best = i;
    }
    if (!plan.firstPossible)
        return plan;
    // The best of each year; the horizon's last month is never named: a
    // longer horizon may hold a better one.
    for (std::size_t i = *plan.firstPossible; i < count;) {
        std::size_t best = i;
        std::size_t j = i;
        for (; j < count && plan.options[j].lastDay.year == plan.options[i].lastDay.year; ++j)
            if (plan.options[j].entitled && plan.options[j].value > plan.options[best].value)
                best = j;
        if (best + 1 < count)
            plan.bestOfYears.push_back(best);
        i = j;
    }
    if (r.work.earnings > 0 && *plan.best + 1 < count)
        plan.recommended = plan.best;

    // Against the earliest: the pension gained and the break-even.
    const std::size_t earliest = *plan.firstPossible;
    const auto series = [&](std::size_t i) {
        std::vector<Grosze> months(static_cast<std::size_t>(c.span()), 0);
        LeavingOption copy = plan.options[i];
        copy.pensionNet = copy.awardsNet = copy.settlements = copy.earningsNet = copy.earningsCuts = 0;
        reckon(c, i, copy, &months);
        return months;
    };
    const std::vector<Grosze> first = series(earliest);
    plan.cumulativeOf = plan.recommended ? plan.recommended
        : !plan.bestOfYears.empty()      ? std::optional<std::size_t>(plan.bestOfYears.back())
                                         : plan.best;
    for (std::size_t i = earliest; i < count; ++i) {
        LeavingOption& o = plan.options[i];
        if (!o.entitled)
            continue;
        o.pensionGainNet = o.firstPension.net - pensionThen(c, plan.options[earliest], earliest, i).net;
        if (i + 1 < count && plan.options[i + 1].entitled)
            o.nextPensionGainNet = plan.options[i + 1].firstPension.net - pensionThen(c, o, i, i + 1).net;
        const bool charted = plan.cumulativeOf == i;
        if (i == earliest || !(r.everyBreakEven || charted))
            continue;
        breakEven(c, i, series(i), first, o, charted ? &plan.cumulative : nullptr);
    }
    return plan;
}

}  // namespace current_rules
