#include "answers/leaving_plan.h"

#include "answers/today_inputs.h"
#include "answers/today_report.h"
#include "answers/today_texts.h"
#include "calc/calculate.h"
#include "law/service_pay.h"

#include <algorithm>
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

std::string lawSource(const current_rules::Law& law, current_rules::Parameter figure)
{
    const current_rules::LawValue& v = law.newest(figure);
    return v.source + " (odczyt " + dateText(v.read) + ")";
}

std::vector<StatedAssumption> stated(const current_rules::Law& law, const PlanSettings& settings,
                                     const current_rules::LeavingPlan& plan, const calc::Separators& s)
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
        {"nagroda_roczna", "Nagroda roczna",
         "1/12 uposażenia roku, w marcu następnego; za rok odejścia tylko przy służbie do 31 grudnia",
         "ustawa o Policji art. 110 ust. 1 i 3; NSA III OSK 4587/21 (kadry.infor.pl 6817227)"},
        {"rozliczenie_roczne", "Roczne rozliczenie PIT",
         "skala na cały dochód roku; dopłata w kwietniu, zwrot w maju następnego roku",
         "ustawa o PIT art. 27 i 45; Ordynacja podatkowa art. 77 § 1"},
    };
    if (plan.lifetime) {
        list.push_back({"dozycie", "Szansa dożycia każdego miesiąca",
                        "do " + current_rules::polishText(plan.windowEnd) + " (koniec tablicy)", plan.lifeTableSource});
        list.push_back({"inflacja", "Inflacja (wartość w złotych z dziś)", formatPercent(a.inflation, s) + "%",
                        given(a.inflation == d.inflation, lawSource(law, Parameter::InflationTarget))});
        list.push_back({"stopa_dyskontowa", "Realna stopa dyskontowa", formatPercent(a.realRate, s) + "%",
                        given(a.realRate == d.realRate,
                              "założenie: bez dyskonta ponad inflację (źródła innej stopy nie potwierdzono)")});
    } else {
        list.push_back({"dozycie", "Szansa dożycia", "nie liczona (bez daty urodzenia): do końca okresu porównania",
                        "podaj datę urodzenia, aby liczyć do końca tablicy trwania życia"});
    }
    if (settings.work.earnings > 0) {
        const std::string until = plan.lifetime ? " do " + std::to_string(settings.work.untilAge) + " lat"
                                                : " do końca okresu porównania";
        list.push_back(
            {"zarobki", "Zarobki po odejściu",
             money(settings.work.earnings, s) + " brutto miesięcznie" + until
                 + ", rosną jak uposażenie; umowa o pracę: składki "
                 + rateText(law.newest(Parameter::EmployeeContributions).value, s)
                 + ", 9% zdrowotnej, 250 zł kosztów, zaliczka 12%; emerytura zmniejszana za zarobki (art. 41)",
             "zarobki podane przez użytkownika; składki: " + lawSource(law, Parameter::EmployeeContributions)
                 + "; progi art. 41: " + lawSource(law, Parameter::EarningsLowerThreshold) + "; wiek: "
                 + (settings.work.untilAge == static_cast<int>(law.newest(Parameter::WorkUntilAge).value)
                        ? lawSource(law, Parameter::WorkUntilAge)
                        : std::string("podany przez użytkownika"))});
        if (settings.work.contractYears > 0)
            list.push_back({"kontrakt", "Służba kontraktowa emeryta",
                            "pierwsze " + std::to_string(settings.work.contractYears)
                                + " lat po odejściu: zarobki jak uposażenie (bez składek na ZUS), emerytura bez "
                                  "zmniejszenia",
                            "podane przez użytkownika; emerytura nie ulega zawieszeniu przy przyjęciu do służby "
                            "kontraktowej (Dz.U. 2024 poz. 1562; forsal.pl 9684394, infor.pl 6796092); że art. 41 "
                            "nie zmniejsza jej za to uposażenie – niepotwierdzone"});
    } else {
        list.push_back({"zarobki", "Zarobki po odejściu", "0 zł", "podaj je, aby porównać z pracą po odejściu"});
    }
    if (const auto& user = law.userFile())
        list.push_back({"plik_prawa", "Kwoty prawa z pliku użytkownika", user->name,
                        "najnowsza data w pliku: " + dateText(user->newest)});
    return list;
}

}  // namespace

current_rules::PlanAssumptions defaultPlanAssumptions(const current_rules::Law& law)
{
    const current_rules::LawValue& raise = law.newest(current_rules::Parameter::PayRaise);
    // The real rate beyond prices: none unless set, as no source states one for this.
    return {raise.value, raise.from.month, law.newest(current_rules::Parameter::Indexation).value,
            law.newest(current_rules::Parameter::InflationTarget).value, 0};
}

PlanAnswer answerPlan(const Assignments& entries, const calc::Separators& separators, const RulesRequest& rules,
                      const current_rules::Date& entry, const PlanSettings& settings)
{
    return answerPlan(readInputs(entries, separators), separators, rules, entry, settings);
}

PlanAnswer answerPlan(const current_rules::Inputs& inputs, const calc::Separators& separators,
                      const RulesRequest& rules, const current_rules::Date& entry, const PlanSettings& settings,
                      bool everyBreakEven)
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
    a.request.life = settings.life;
    a.request.work = settings.work;
    a.request.everyBreakEven = everyBreakEven;
    try {
        a.plan = current_rules::planLeaving(a.request);
        if (settings.work.earnings > 0 && everyBreakEven) {
            current_rules::PlanRequest none = a.request;
            none.work = {};
            a.withoutEarnings = current_rules::planLeaving(none);
        }
    } catch (const current_rules::ServiceAhead& e) {
        // Said as today's estimate says it, so both answers of a row agree.
        throw current_rules::InputError(planServiceAheadText(e.today));
    }
    a.assumptions = stated(*rules.planLaw, settings, a.plan, separators);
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

namespace {

std::string joined(const std::vector<std::string>& words, const std::string& by)
{
    std::string text;
    for (const auto& w : words)
        text += (text.empty() ? "" : by) + w;
    return text;
}

std::string ageText(int months)
{
    const int years = months / current_rules::kMonthsPerYear;
    const int rest = months % current_rules::kMonthsPerYear;
    return std::to_string(years) + " lat" + (rest > 0 ? " " + std::to_string(rest) + " mies." : "");
}

// "wartość na całe życie" or, without a date of birth, the window's money.
std::string valueName(const current_rules::LeavingPlan& plan)
{
    return plan.lifetime ? "wartość na całe życie" : "pieniądze do końca okresu porównania";
}

}  // namespace

std::string breakEvenText(const current_rules::LeavingOption& o, bool lifetime)
{
    using B = current_rules::LeavingOption::BreakEven;
    switch (o.breakEven) {
    case B::NotComputed:
        return "";
    case B::Ahead:
        return "od razu";
    case B::Never:
        return lifetime ? "nigdy (do końca tablicy)" : "nie w okresie porównania";
    case B::At:
        return lifetime ? "w wieku " + ageText(o.breakEvenAgeMonths) : "od " + dateText(o.breakEvenMonth);
    }
    return "";
}

std::string planYearsText(const current_rules::LeavingPlan& plan)
{
    std::vector<std::string> months;
    for (const std::size_t i : plan.bestOfYears)
        months.push_back(dateText(plan.options[i].lastDay));
    return months.empty() ? std::string() : "Najlepszy miesiąc odejścia w każdym roku: " + joined(months, ", ");
}

std::string planArt117Text(const current_rules::LeavingPlan& plan, const calc::Separators& s)
{
    for (const auto& o : plan.options) {
        if (!o.art117)
            continue;
        return "Art. 117 ustawy o Policji (od " + current_rules::polishText(o.lastDay)
            + ", na własną prośbę): zamiast emerytury przez rok świadczenie " + money(o.art117Gross, s) + " brutto, "
            + money(o.art117Net, s) + " na rękę miesięcznie – przez ten rok " + signedMoney(o.art117Gain, s)
            + " zł względem emerytury (do wyboru; planer liczy emeryturę)";
    }
    return "";
}

std::vector<std::string> planWhy(const PlanAnswer& answer, const calc::Separators& s)
{
    const current_rules::LeavingPlan& plan = answer.plan;
    if (!plan.recommended)
        return {};
    const std::size_t i = *plan.recommended;
    std::vector<std::string> why = planChanges(plan, i, s);
    const auto& o = plan.options[i];
    if (o.nextMonthGain < 0)
        why.push_back("miesiąc służby dłużej daje " + signedMoney(o.nextMonthGain, s)
                      + " zł na rękę względem emerytury z zarobkami");
    if (i + 1 < plan.options.size() && plan.options[i + 1].entitled) {
        const auto& next = plan.options[i + 1];
        why.push_back("odejście miesiąc później: emerytura " + signedMoney(o.nextPensionGainNet, s) + " zł na rękę, "
                      + valueName(plan) + " " + signedMoney(next.value - o.value, s) + " zł");
    }
    return why;
}

std::string planHeadline(const PlanAnswer& answer, const calc::Separators& s)
{
    const current_rules::LeavingPlan& plan = answer.plan;
    if (!plan.firstPossible) {
        const auto& last = plan.options.back();
        return "W horyzoncie (do " + current_rules::polishText(last.lastDay) + ") prawa do emerytury nie ma: brakuje "
            + serviceText(last.missingMonths) + " służby";
    }
    const auto& first = plan.options[*plan.firstPossible];
    const current_rules::Grosze earnings = answer.request.work.earnings;
    if (earnings > 0) {
        const std::string at = "Przy zarobkach " + money(earnings, s) + " brutto po odejściu";
        if (!plan.recommended)
            return at + " każdy miesiąc horyzontu daje więcej niż poprzedni: najkorzystniejsze odejście jest po "
                + current_rules::polishText(plan.options.back().lastDay) + " (wydłuż horyzont)";
        const auto& best = plan.options[*plan.recommended];
        const std::string gain = plan.recommended == plan.firstPossible
            ? "to najwcześniejszy możliwy miesiąc: każdy miesiąc służby dłużej daje mniej niż emerytura z zarobkami"
            : "o " + money(best.value - first.value, s) + " więcej niż odejście najwcześniej ("
                + dateText(first.lastDay) + ")";
        return at + " najkorzystniej odejść " + current_rules::polishText(best.lastDay) + ": emerytura "
            + money(best.pensionGross, s) + " brutto, " + money(best.firstPension.net, s) + " na rękę, "
            + valueName(plan) + " " + money(best.value, s) + "; " + gain;
    }
    std::string text = "Każdy kolejny miesiąc służby daje więcej niż odejście: najbliższy "
        + money(first.nextMonthGain, s) + " na rękę ponad emeryturę (uposażenie i 1/12 nagrody rocznej)";
    // The pensions compared in the same month: one begun after a 1 March
    // misses that indexation for good, and then a month more lowers it.
    if (const Grosze more = first.nextPensionGainNet; more > 0)
        text += ", a emerytura rośnie o " + money(more, s) + " na rękę miesięcznie dożywotnio";
    else if (more < 0)
        text += ", choć emerytura spada o " + money(-more, s) + " na rękę miesięcznie dożywotnio";
    if (!plan.bestOfYears.empty()) {
        const auto& nearest = plan.options[plan.bestOfYears.front()];
        text += "; najlepszy miesiąc odejścia w " + std::to_string(nearest.lastDay.year)
            + " r.: " + current_rules::polishText(nearest.lastDay) + " ("
            + joined(planChanges(plan, plan.bestOfYears.front(), s), "; ") + ")";
    }
    return text;
}

Report planReport(const PlanAnswer& answer, const calc::Separators& s)
{
    const current_rules::LeavingPlan& plan = answer.plan;
    const bool side = answer.withoutEarnings.has_value();
    Report r;
    r.line("");
    r.line("KIEDY ODEJŚĆ? " + estimateTitle(*answer.rules)
           + " – SZACUNEK przy założeniach niżej, nie decyzja organu "
             "emerytalnego ani porada");
    r.line("Grupa: " + std::string(plan.group->name) + " (" + std::string(plan.group->basis) + ")");
    r.line(
        plan.lifetime
            ? "Służba bez przerwy od dziś; odejście z końcem miesiąca, emerytura od następnego dnia. Wartość na całe "
              "życie: uposażenie, nagrody roczne, odprawa i ekwiwalent, emerytury (z trzynastką i czternastką) i "
              "zarobki po odejściu, na rękę i po rocznym rozliczeniu PIT, każdy miesiąc do "
                + current_rules::polishText(plan.windowEnd) + " ważony szansą dożycia i w złotych z dziś"
            : "Służba bez przerwy od dziś; odejście z końcem miesiąca, emerytura od następnego dnia. Razem: "
              "uposażenie na rękę do odejścia, nagrody roczne, odprawa i ekwiwalent, potem emerytury na rękę (z "
              "trzynastką i czternastką) i zarobki po odejściu, po rocznym rozliczeniu PIT, do "
                + current_rules::polishText(plan.windowEnd));
    r.line("Założenia:");
    for (const auto& a : answer.assumptions)
        r.line("- " + a.label + ": " + a.value + " – " + a.source, "  ");
    if (!plan.firstPossible) {
        r.line(planHeadline(answer, s));
    } else {
        const auto& first = plan.options[*plan.firstPossible];
        r.line("Najwcześniej: odejście " + current_rules::polishText(first.lastDay) + ", emerytura "
               + money(first.pensionGross, s) + " brutto, " + money(first.firstPension.net, s) + " na rękę");
        r.line(planHeadline(answer, s));
        if (const std::vector<std::string> why = planWhy(answer, s); !why.empty())
            r.line("Dlaczego ten miesiąc: " + joined(why, "; "));
        if (side && answer.withoutEarnings->firstPossible) {
            PlanAnswer none = answer;
            none.plan = *answer.withoutEarnings;
            none.request.work = {};
            std::string headline = planHeadline(none, s);
            if (!headline.empty() && headline.front() >= 'A' && headline.front() <= 'Z')
                headline.front() = static_cast<char>(headline.front() - 'A' + 'a');
            r.line("Bez zarobków po odejściu: " + headline);
        }
        if (const std::string years = planYearsText(side ? *answer.withoutEarnings : plan); !years.empty())
            r.line(years + (side ? " (bez zarobków)" : ""));
        if (const std::string art117 = planArt117Text(plan, s); !art117.empty())
            r.line(art117);
    }
    std::vector<Align> align(side ? 12 : 11, Align::Right);
    align.back() = Align::Left;
    Table table(align);
    table.headerRow = true;
    std::vector<std::string> header{"Odejście",
                                    "Służba",
                                    "Wysługa %",
                                    "Brutto",
                                    "Na rękę",
                                    "Odprawa i ekw.",
                                    "Miesiąc dłużej",
                                    "Emerytura +",
                                    plan.lifetime ? "Zwrot" : "Zwrot od",
                                    plan.lifetime ? "Wartość (zł z dziś)" : "Razem na rękę"};
    if (side)
        header.emplace_back("Bez zarobków");
    header.emplace_back("Co się zmienia");
    table.addRow(header);
    const auto marks = [&](std::size_t i) {
        std::vector<std::string> m;
        if (plan.recommended && i == *plan.recommended)
            m.emplace_back("← NAJKORZYSTNIEJ");
        const current_rules::LeavingPlan& years = side ? *answer.withoutEarnings : plan;
        if (std::find(years.bestOfYears.begin(), years.bestOfYears.end(), i) != years.bestOfYears.end())
            m.emplace_back(side ? "najlepszy w roku bez zarobków" : "najlepszy w roku");
        return m;
    };
    for (std::size_t i = 0; i < plan.options.size(); ++i) {
        const current_rules::LeavingOption& o = plan.options[i];
        std::vector<std::string> changes = marks(i);
        for (auto& c : planChanges(plan, i, s))
            changes.push_back(std::move(c));
        std::vector<std::string> row;
        if (!o.entitled) {
            row = {dateText(o.lastDay),
                   serviceText(o.serviceMonths),
                   "—",
                   "—",
                   "—",
                   answers::formatMoney(o.leavingNet, s),
                   answers::formatMoney(o.nextMonthGain, s),
                   "—",
                   "—",
                   answers::formatMoney(o.value, s)};
            if (side)
                row.push_back(answers::formatMoney(answer.withoutEarnings->options[i].value, s));
            row.push_back("bez prawa do emerytury (brakuje " + serviceText(o.missingMonths) + ")");
            table.addRow(row);
            continue;
        }
        row = {dateText(o.lastDay),
               serviceText(o.serviceMonths),
               answers::formatPercent(o.percent, s),
               answers::formatMoney(o.pensionGross, s),
               answers::formatMoney(o.firstPension.net, s),
               answers::formatMoney(o.leavingNet, s),
               signedMoney(o.nextMonthGain, s),
               signedMoney(o.pensionGainNet, s),
               breakEvenText(o, plan.lifetime),
               answers::formatMoney(o.value, s)};
        if (side)
            row.push_back(answers::formatMoney(answer.withoutEarnings->options[i].value, s));
        row.push_back(joined(changes, "; "));
        table.addRow(row);
    }
    r.table(std::move(table));
    r.line("Miesiąc dłużej: następny miesiąc służby (z 1/12 nagrody) ponad emeryturę i zarobki; Emerytura +, Zwrot: "
           "względem najwcześniejszego odejścia.");
    r.line("Pominięte: wybór nowego systemu, obniżona odprawa, roczny limit składek na ZUS, zmiany skali podatku po "
           "ostatnich ogłoszonych kwotach.");
    return r;
}

}  // namespace answers
