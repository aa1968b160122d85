#include "answers/leaving_plan.h"

#include "answers/today_inputs.h"
#include "answers/today_report.h"
#include "answers/today_texts.h"
#include "calc/calculate.h"
#include "law/service_pay.h"

#include <string_view>

namespace answers {
namespace {

using current_rules::Grosze;

std::string dateText(const current_rules::Date& d)
{
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(d.day) + "." + two(d.month) + "." + std::to_string(d.year);
}

std::string signedMoney(Grosze amount, const calc::Separators& s)
{
    return (amount > 0 ? "+" : amount < 0 ? "−" : "") + answers::formatMoney(amount < 0 ? -amount : amount, s);
}

// Where a figure's newest value comes from, with the day it was read; an
// assumed value names the published one it carries on.
std::string sourceText(const current_rules::Law& law, current_rules::Parameter figure)
{
    const current_rules::LawValue& newest = law.newest(figure);
    std::string text = newest.source;
    if (newest.assumed) {
        for (const auto& v : law.series(figure))
            if (!v.assumed && v.from < newest.from && v.from.year + 1 >= newest.from.year)
                text += "; " + v.source;
    }
    return text + " (odczyt " + dateText(newest.read) + ")";
}

std::vector<StatedAssumption> stated(const current_rules::Law& law, const PlanSettings& settings,
                                     const calc::Separators& s)
{
    using current_rules::Parameter;
    const current_rules::PlanAssumptions& a = settings.assumptions;
    const current_rules::PlanAssumptions d = defaultPlanAssumptions(law);
    const auto given = [](bool byDefault, std::string source) {
        return byDefault ? std::move(source) : std::string("podane przez użytkownika");
    };
    const current_rules::LawValue& minimum = *law.on(Parameter::MinimumPension, law.newestPublished());
    const std::string year = std::to_string(minimum.from.year);
    // The first year without a published minimum takes that 1 March's indexation, as the planner does.
    const current_rules::LawValue* published = law.publishedIn(Parameter::Indexation, minimum.from.year + 1);
    const current_rules::BasisPoints indexation = published ? published->value : a.indexation;
    std::vector<StatedAssumption> list{
        {"podwyzka_roczna", "Podwyżka uposażenia co roku",
         rateText(a.payRaise, s) + " od 1 " + std::string(current_rules::monthGenitive(a.payRaiseMonth)),
         given(a.payRaise == d.payRaise && a.payRaiseMonth == d.payRaiseMonth, sourceText(law, Parameter::PayRaise))},
        {"waloryzacja", "Waloryzacja emerytur 1 marca (lata bez ogłoszonego wskaźnika)",
         answers::formatPercent(a.indexation, s) + "%",
         given(a.indexation == d.indexation, sourceText(law, Parameter::Indexation))},
        {"najnizsza_emerytura", "Najniższa emerytura, trzynastka i czternastka w latach bez ogłoszonych kwot",
         "rosną 1 marca o waloryzację, jak emerytury: od 1 marca " + std::to_string(minimum.from.year + 1) + " r. "
             + money(current_rules::percentOf(minimum.value, indexation), s),
         "założenie planera (waloryzacja wyżej); trzynastka i czternastka równe najniższej emeryturze od 1 marca "
         "swojego roku (ustawy o dodatkowym i o kolejnym dodatkowym rocznym świadczeniu pieniężnym dla emerytów i "
         "rencistów); najnowsze ogłoszone: "
             + minimum.source + " (odczyt " + dateText(minimum.read) + ")"},
        {"kwoty_roku", "Skala podatku i próg czternastki w latach bez ogłoszonych kwot", "jak w " + year + " r.",
         "ostatnie ogłoszone wartości w prawie; próg czternastki ("
             + money(law.on(Parameter::FourteenthThreshold, law.newestPublished())->value, s)
             + ") ustawa podaje stałą kwotą, bez waloryzacji"},
        {"zasadnicze", "Uposażenie zasadnicze (do świadczenia za długoletnią służbę)",
         settings.basicPay > 0 ? money(settings.basicPay, s) : "nie podano: świadczenie pominięte",
         settings.basicPay > 0 ? "podane przez użytkownika, rośnie jak uposażenie"
                               : "podaj je, aby liczyć świadczenie (art. 120d ustawy o Policji)"},
        {"urlop", "Niewykorzystany urlop przy odejściu", std::to_string(settings.leaveDays) + " dni",
         "podane przez użytkownika (0, gdy nie podano)"},
    };
    if (const auto& user = law.userFile())
        list.push_back({"plik_prawa", "Kwoty prawa z pliku użytkownika", user->name,
                        "najnowsza data w pliku: " + dateText(user->newest)});
    return list;
}

}  // namespace

current_rules::PlanAssumptions defaultPlanAssumptions(const current_rules::Law& law)
{
    const current_rules::LawValue& raise = law.newest(current_rules::Parameter::PayRaise);
    return {raise.value, raise.from.month, law.newest(current_rules::Parameter::Indexation).value};
}

PlanAnswer answerPlan(const Assignments& entries, const calc::Separators& separators, const RulesRequest& rules,
                      const current_rules::Date& entry, const PlanSettings& settings)
{
    return answerPlan(readInputs(entries, separators), separators, rules, entry, settings);
}

PlanAnswer answerPlan(const current_rules::Inputs& inputs, const calc::Separators& separators,
                      const RulesRequest& rules, const current_rules::Date& entry, const PlanSettings& settings)
{
    PlanAnswer a;
    a.rules = rules.rules;
    a.request.law = rules.planLaw.get();
    a.request.inputs = inputs;
    a.request.entry = entry;
    a.request.today = rules.today;
    a.request.horizonMonths = settings.horizonMonths;
    a.request.windowMonths = settings.windowMonths;
    a.request.leaveDays = settings.leaveDays;
    a.request.basicPay = settings.basicPay;
    a.request.assumptions = settings.assumptions;
    try {
        a.plan = current_rules::planLeaving(a.request);
    } catch (const current_rules::ServiceAhead& e) {
        // Said as today's estimate says it, so both answers of a row agree.
        throw current_rules::InputError(planServiceAheadText(e.today));
    }
    a.assumptions = stated(*rules.planLaw, settings, separators);
    return a;
}

std::vector<std::string> planChanges(const current_rules::LeavingPlan& plan, std::size_t i, const calc::Separators& s)
{
    const current_rules::LeavingOption& o = plan.options[i];
    const current_rules::LeavingOption* before = i > 0 ? &plan.options[i - 1] : nullptr;
    std::vector<std::string> changes;
    if (o.entitled && (before ? !before->entitled : !plan.entitledToday))
        changes.emplace_back("prawo do emerytury");
    if (before && o.pay > before->pay)
        changes.push_back("podwyżka uposażenia (" + money(o.pay, s) + ")");
    if (o.entitled && o.atCap && before && !before->atCap)
        changes.emplace_back("wysługa osiąga limit");
    if (before && o.allowance > before->allowance)
        changes.push_back("świadczenie motywacyjne " + money(o.allowance, s));
    if (o.longServiceInBase && before && !before->longServiceInBase)
        changes.push_back(serviceText(o.longServiceInBaseFrom) + ": świadczenie za długoletnią służbę w podstawie");
    if (o.civilianCounted && before && !before->civilianCounted) {
        const current_rules::CivilianException& exception = current_rules::civilianException();
        changes.push_back(serviceText(exception.minServiceMonths) + " służby: praca przed służbą wliczona, "
                          + rateText(exception.civilian, s) + " za rok (" + std::string(exception.basis) + ")");
    }
    if (o.entitled && o.indexedInFirstMarch)
        changes.emplace_back("emerytura przed 1 marca: waloryzacja już w marcu");
    return changes;
}

std::string planHeadline(const current_rules::LeavingPlan& plan, const calc::Separators& s)
{
    if (!plan.firstPossible) {
        const auto& last = plan.options.back();
        return "W horyzoncie (do " + current_rules::polishText(last.lastDay) + ") prawa do emerytury nie ma: brakuje "
            + serviceText(last.missingMonths) + " służby";
    }
    const auto& first = plan.options[*plan.firstPossible];
    const auto& best = plan.options[*plan.best];
    const std::string gain = plan.best == plan.firstPossible
        ? "to zarazem najwcześniejszy możliwy miesiąc"
        : "razem " + signedMoney(best.total - first.total, s) + " zł względem najwcześniejszego";
    return "Najwięcej pieniędzy: odejście " + current_rules::polishText(best.lastDay) + ", emerytura "
        + money(best.pensionGross, s) + " brutto, " + money(best.firstPension.net, s) + " na rękę; " + gain;
}

Report planReport(const PlanAnswer& answer, const calc::Separators& s)
{
    const current_rules::LeavingPlan& plan = answer.plan;
    Report r;
    r.line("");
    r.line("KIEDY ODEJŚĆ? " + estimateTitle(*answer.rules)
           + " – SZACUNEK przy założeniach niżej, nie decyzja organu "
             "emerytalnego ani porada");
    r.line("Grupa: " + std::string(plan.group->name) + " (" + std::string(plan.group->basis) + ")");
    r.line("Służba bez przerwy od dziś; odejście z końcem miesiąca, emerytura od następnego dnia. Razem: "
           "uposażenie na rękę do odejścia, odprawa i ekwiwalent, potem emerytury na rękę (z trzynastką i "
           "czternastką) do "
           + current_rules::polishText(plan.windowEnd));
    r.line("Założenia:");
    for (const auto& a : answer.assumptions)
        r.line("- " + a.label + ": " + a.value + " – " + a.source, "  ");
    if (!plan.firstPossible) {
        r.line(planHeadline(plan, s));
    } else {
        const auto& first = plan.options[*plan.firstPossible];
        r.line("Najwcześniej: odejście " + current_rules::polishText(first.lastDay) + ", emerytura "
               + money(first.pensionGross, s) + " brutto, " + money(first.firstPension.net, s) + " na rękę");
        r.line(planHeadline(plan, s));
        std::vector<std::string> why = planChanges(plan, *plan.best, s);
        if (*plan.best + 1 == plan.options.size())
            why.emplace_back("ostatni miesiąc horyzontu: każdy miesiąc służby więcej daje tu więcej niż emerytura");
        if (!why.empty()) {
            std::string words;
            for (const auto& w : why)
                words += (words.empty() ? "" : "; ") + w;
            r.line("Dlaczego ten miesiąc: " + words);
        }
    }
    Table table({Align::Right, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right, Align::Right,
                 Align::Right, Align::Left});
    table.headerRow = true;
    table.addRow({"Odejście", "Służba", "Wysługa %", "Brutto", "Na rękę", "Odprawa i ekw.", "Razem na rękę", "Różnica",
                  "Co się zmienia"});
    const Grosze firstTotal = plan.firstPossible ? plan.options[*plan.firstPossible].total : 0;
    for (std::size_t i = 0; i < plan.options.size(); ++i) {
        const current_rules::LeavingOption& o = plan.options[i];
        std::string changes;
        for (const auto& c : planChanges(plan, i, s))
            changes += (changes.empty() ? "" : "; ") + c;
        if (plan.best && i == *plan.best)
            changes = "← NAJWIĘCEJ" + std::string(changes.empty() ? "" : "; ") + changes;
        if (!o.entitled) {
            table.addRow({dateText(o.lastDay), serviceText(o.serviceMonths), "—", "—", "—",
                          answers::formatMoney(o.leavingNet, s), answers::formatMoney(o.total, s), "—",
                          "bez prawa do emerytury (brakuje " + serviceText(o.missingMonths) + ")"});
            continue;
        }
        table.addRow({dateText(o.lastDay), serviceText(o.serviceMonths), answers::formatPercent(o.percent, s),
                      answers::formatMoney(o.pensionGross, s), answers::formatMoney(o.firstPension.net, s),
                      answers::formatMoney(o.leavingNet, s), answers::formatMoney(o.total, s),
                      signedMoney(o.total - firstTotal, s), changes});
    }
    r.table(std::move(table));
    r.line("Pominięte: roczne rozliczenie podatku (uposażenie i emerytura liczone zaliczkami), nagroda roczna za rok "
           "odejścia, wybór nowego systemu, świadczenie z art. 117 (rok uposażenia po 30 latach zamiast emerytury), "
           "praca po odejściu.");
    return r;
}

}  // namespace answers
