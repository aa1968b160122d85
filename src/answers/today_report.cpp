#include "answers/today_report.h"
#include "answers/today_inputs.h"

namespace answers {

using current_rules::ExceptionStatus;
using current_rules::Grosze;
using current_rules::PeriodKind;

std::string earlierServiceNote()
{
    return "kto przed " + std::to_string(current_rules::newSystemGroup().firstDay.year)
        + " r. pełnił służbę w innej formacji mundurowej lub zawodową służbę wojskową,";
}

std::string money(Grosze amount, const calc::Separators& s)
{
    return answers::formatMoney(amount, s) + " zł";
}

// Where a period that does not count goes instead.
std::string elsewhere(const current_rules::Estimate& e, PeriodKind kind)
{
    return std::string(kind == PeriodKind::Civilian ? e.group->civilianElsewhere : e.group->schoolElsewhere);
}

std::string exceptionText(const current_rules::Estimate& e)
{
    const auto& x = current_rules::civilianException();
    switch (e.exception) {
    case ExceptionStatus::NotInGroup:
        return {};
    case ExceptionStatus::EnteredTooLate:
        return "wyjątek (" + std::string(x.basis) + ") nie dotyczy: przyjęcie po "
            + current_rules::polishText(current_rules::previousDay(x.enteredBefore));
    case ExceptionStatus::ServiceTooShort:
        return "wyjątek (" + std::string(x.basis) + ") nie dotyczy: mniej niż " + serviceText(x.minServiceMonths)
            + " służby";
    case ExceptionStatus::Applies:
        return "wyjątek (" + std::string(x.basis) + "): przyjęcie przed " + current_rules::polishText(x.enteredBefore)
            + " i co najmniej " + serviceText(x.minServiceMonths) + " służby – praca przed służbą liczy się "
            + std::string(kOnRequest);
    }
    return {};
}

std::string missingText(const current_rules::Estimate& e)
{
    return "brakuje " + serviceText(e.main.percent.missingMonths) + " służby do wymaganych "
        + serviceText(e.main.rules.qualifyingMonths);
}

std::string arisesText(const current_rules::Estimate& e)
{
    return "przy służbie bez przerwy prawo powstaje " + current_rules::polishText(e.rightArises)
        + " (licząc od podanego stażu)";
}

// An extra payment: its advance is its share of the month's, taken on the
// pension and the extra together with the reduction once.
std::string extraText(const current_rules::Payment& p, const current_rules::Payment& monthly,
                      const current_rules::YearRules& r, const calc::Separators& s)
{
    return answers::formatMoney(p.gross, s) + " brutto − zdrowotna " + answers::formatMoney(p.health, s)
        + " − zaliczka " + answers::formatZloty(p.tax, s) + " (zaliczka miesiąca: " + rateText(r.taxRate, s) + " od "
        + answers::formatZloty(p.taxBase, s) + " zł − " + answers::formatZloty(r.monthlyTaxReduction, s)
        + " zł = " + answers::formatZloty(p.monthTax, s) + ", minus " + answers::formatZloty(monthly.tax, s)
        + " od samej emerytury)";
}

std::string fourteenthText(const current_rules::Estimate& e, const calc::Separators& s)
{
    const current_rules::YearRules& r = *e.rules;
    const current_rules::YearTotals& y = e.main.year;
    const auto& fourteenth = y.fourteenth;
    if (e.main.gross <= r.fourteenthThreshold)
        return "w pełnej wysokości: " + extraText(*fourteenth, y.monthly, r, s);
    const std::string reduced = answers::formatMoney(r.thirteenthPension, s) + " − nadwyżka emerytury ponad "
        + answers::formatMoney(r.fourteenthThreshold, s);
    if (!fourteenth)
        return "nie przysługuje: " + reduced + " to mniej niż " + answers::formatMoney(r.fourteenthFloor, s);
    return reduced + " = " + extraText(*fourteenth, y.monthly, r, s);
}

std::string settlementLabel(Grosze settlement)
{
    return settlement > 0 ? "dopłata w rozliczeniu rocznym (PIT-40A)"
        : settlement < 0  ? "zwrot w rozliczeniu rocznym (PIT-37)"
                          : "rozliczenie roczne (PIT-40A)";
}

// The pension authority makes the year's calculation itself only when it
// ends in a top-up or in nothing; a refund comes with the pensioner's return.
std::string settlementWho(Grosze settlement)
{
    if (settlement > 0)
        return "dopłatę pobiera organ rentowy (ZER MSWiA) z emerytury po rocznym obliczeniu podatku "
               "(PIT-40A, do końca lutego następnego roku)";
    if (settlement < 0)
        return "przy nadpłacie organ rentowy przysyła tylko informację PIT-11A; zwrot wypłaca urząd skarbowy "
               "po zeznaniu rocznym (PIT-37 albo Twój e-PIT, do 30 kwietnia następnego roku)";
    return "organ rentowy rozlicza rok sam (PIT-40A, do końca lutego następnego roku): nic do dopłaty ani do zwrotu";
}

std::string minimumText(const current_rules::Estimate& e, const current_rules::Variant& v, const calc::Separators& s)
{
    if (!v.raisedToMinimum())
        return {};
    const bool newSystem = e.newSystem && &v == &*e.newSystem;
    const std::string_view basis = newSystem ? current_rules::newSystemGroup().minimumBasis : e.group->minimumBasis;
    return "Podstawa × wysługa: " + money(v.fromPercent, s) + ", mniej niż najniższa emerytura ("
        + money(e.rules->minimumPension, s) + " od 1 marca " + std::to_string(e.rules->year)
        + " r.): brutto podniesione do niej (" + std::string(basis) + ")";
}

std::string settlementKind(Grosze settlement)
{
    return settlement > 0 ? "doplata" : settlement < 0 ? "zwrot" : "brak";
}

// The settlement as it changes the year's net: "+374,00 zł", "−5 640,00 zł".
std::string settlementAmount(Grosze settlement, const calc::Separators& s)
{
    return (settlement > 0 ? "−" : settlement < 0 ? "+" : "") + money(settlement < 0 ? -settlement : settlement, s);
}

std::string settlementText(const current_rules::YearTotals& y, const current_rules::YearRules& r,
                           const calc::Separators& s)
{
    const std::string scale = y.taxableIncome > r.annualThreshold
        ? answers::formatZloty(current_rules::annualTax(r.annualThreshold, r), s) + " zł + "
            + rateText(r.upperTaxRate, s) + " ponad " + answers::formatZloty(r.annualThreshold, s) + " zł"
        : rateText(r.taxRate, s) + " − " + answers::formatZloty(12 * r.monthlyTaxReduction, s) + " zł";
    return "podatek " + answers::formatZloty(y.annualTaxDue, s) + " zł od dochodu "
        + answers::formatZloty(y.taxableIncome, s) + " zł (" + scale + ") − zaliczki "
        + answers::formatZloty(y.advancesTotal, s) + " zł";
}

namespace {

// The service that does not fit and when it would be complete; `lineBreak`
// between the two.
std::string serviceAheadFact(const current_rules::Estimate& e, const std::string& lineBreak)
{
    return "Staż " + serviceText(e.policeMonths) + " nie mieści się między przyjęciem a dziś ("
        + current_rules::polishText(e.today) + "):" + lineBreak + "przy służbie bez przerwy będzie pełny najwcześniej "
        + current_rules::polishText(e.serviceCompleted);
}

}  // namespace

std::string serviceAheadText(const current_rules::Estimate& e)
{
    return serviceAheadFact(e, "\n    ") + " – to szacunek na ten dzień według przepisów "
        + std::to_string(e.rules->year) + " r.";
}

std::string planServiceAheadText(const current_rules::Estimate& e)
{
    return serviceAheadFact(e, " ")
        + " – plan odejścia liczy służbę od dziś, więc go nie ma: podaj staż odsłużony do dziś";
}

std::string yearHeading(const current_rules::Estimate& e)
{
    if (e.serviceAhead)
        return "Rok na emeryturze (od " + current_rules::polishText(e.serviceCompleted) + ") według przepisów i kwot "
            + std::to_string(e.rules->year) + " r.:";
    return "W " + std::to_string(e.rules->year) + " r. (cały rok na emeryturze):";
}

Better better(const current_rules::Estimate& e)
{
    const Grosze oldNet = e.main.year.monthly.net;
    const Grosze newNet = e.newSystem->year.monthly.net;
    return oldNet > newNet ? Better::OldSystem : newNet > oldNet ? Better::NewSystem : Better::Equal;
}

namespace {

// Two variants of the same estimate, column by column.
Table sideBySide(const std::string& first, const std::string& second, const current_rules::Variant& a,
                 const current_rules::Variant& b, const calc::Separators& s)
{
    Table both({Align::Left, Align::Right, Align::Right});
    both.headerRow = true;
    both.addRow({"", first, second});
    both.addRow({"wysługa", percentText(a.percent.percent, s), percentText(b.percent.percent, s)});
    both.addRow({"brutto", money(a.gross, s), money(b.gross, s)});
    both.addRow({"na rękę miesięcznie", money(a.year.monthly.net, s), money(b.year.monthly.net, s)});
    both.addRow({"na rękę w roku", money(a.year.netTotal, s), money(b.year.netTotal, s)});
    return both;
}

}  // namespace

std::string groupWhy(const current_rules::Estimate& e)
{
    const auto groups = current_rules::entryGroups();
    const auto* next = e.group + 1;
    std::string range;
    if (e.group == groups.data())
        range = "przed " + current_rules::polishText(next->firstDay);
    else if (next == groups.data() + groups.size())
        range = "od " + current_rules::polishText(e.group->firstDay);
    else
        range = "od " + current_rules::polishText(e.group->firstDay) + " do "
            + current_rules::polishText(current_rules::previousDay(next->firstDay));
    std::string why = "data przyjęcia " + current_rules::polishText(e.entry) + " przypada " + range;
    return why;
}

Report todayReport(const current_rules::Estimate& e, const calc::Separators& s)
{
    Report r;
    r.line("");
    r.line(estimateTitle(*e.rules) + " – SZACUNEK, nie decyzja organu emerytalnego");
    r.line("Przyjęty do służby: " + current_rules::polishText(e.entry), "  ");
    r.line("Grupa: " + std::string(e.group->name), "  ");
    r.line("podstawa: " + std::string(e.group->basis), "    ");
    r.line("dlaczego: " + groupWhy(e), "    ");
    if (e.group->group == current_rules::Group::NewSystem) {
        r.line("uwaga: " + earlierServiceNote(), "    ");
        r.line(std::string(kEarlierServiceNoteEnd), "      ");
    }
    if (const std::string x = exceptionText(e); !x.empty())
        r.line(x, "    ");
    if (e.withoutException)
        r.line(std::string(kGivesUp), "      ");
    if (e.serviceAhead)
        r.line(serviceAheadText(e), "  ");
    if (!e.main.percent.entitled) {
        r.line("Prawo do emerytury: jeszcze nie – " + missingText(e) + ";", "  ");
        r.line(arisesText(e), "    ");
        return r;
    }

    Table counted({Align::Left, Align::Left, Align::Right});
    std::vector<std::string> notCounted;
    for (const auto& share : e.main.percent.periods) {
        if (share.months == 0 && share.kind != PeriodKind::Police)
            continue;
        const std::string name = std::string(periodText(share.kind).name) + ", " + serviceText(share.months);
        if (share.counted)
            counted.addRow({name, ruleText(share.kind, e.main.rules, s), percentText(share.share, s)});
        else
            notCounted.push_back(name + " – " + elsewhere(e, share.kind));
    }
    r.line("Liczą się:", "  ");
    r.table(std::move(counted), "    ");
    if (!notCounted.empty()) {
        r.line("Nie liczą się:", "  ");
        for (auto& line : notCounted)
            r.line(std::move(line), "    ");
    }
    const auto& p = e.main.percent;
    std::string percent = "Wysługa: " + percentText(p.sum, s);
    if (p.capped != p.sum)
        percent += ", najwyżej " + rateText(e.main.rules.cap, s);
    if (p.disability > 0)
        percent += ", z inwalidztwem " + percentText(p.capped + p.disability, s) + ", najwyżej "
            + rateText(e.main.rules.capWithDisability, s);
    if (p.percent != p.sum)
        percent += " → " + percentText(p.percent, s);
    r.line(std::move(percent), "  ");

    if (const std::string minimum = minimumText(e, e.main, s); !minimum.empty())
        r.line(minimum, "  ");
    const current_rules::Payment& m = e.main.year.monthly;
    Table amounts({Align::Left, Align::Right});
    amounts.addRow({"Podstawa (z 1/12 nagrody rocznej)", money(e.base, s)});
    amounts.addRow({"Emerytura brutto", money(m.gross, s)});
    amounts.addRow({"Składka zdrowotna " + rateText(e.rules->healthRate, s), money(m.health, s)});
    amounts.addRow({"Zaliczka na podatek: " + rateText(e.rules->taxRate, s) + " od "
                        + answers::formatZloty(m.taxBase, s) + " zł − "
                        + answers::formatZloty(e.rules->monthlyTaxReduction, s) + " zł",
                    money(m.tax, s)});
    amounts.addRow({"NA RĘKĘ miesięcznie", money(m.net, s)});
    r.table(std::move(amounts), "  ");

    const current_rules::YearTotals& y = e.main.year;
    r.line(yearHeading(e), "  ");
    Table year({Align::Left, Align::Right, Align::Left});
    year.addRow({"12 × " + money(m.net, s), money(current_rules::kMonthsPerYear * m.net, s), ""});
    year.addRow({"trzynastka (kwiecień)", money(y.thirteenth.net, s), extraText(y.thirteenth, m, *e.rules, s)});
    year.addRow({"czternastka", money(y.fourteenth ? y.fourteenth->net : 0, s), fourteenthText(e, s)});
    year.addRow({"wypłaty w roku", money(y.paidOut, s), ""});
    year.addRow({settlementLabel(y.settlement), settlementAmount(y.settlement, s), settlementText(y, *e.rules, s)});
    year.addRow({"razem na rękę w roku", money(y.netTotal, s), "po rozliczeniu rocznym"});
    r.table(std::move(year), "    ");
    r.line(settlementWho(y.settlement), "    ");

    if (e.withoutException) {
        const current_rules::Variant& w = *e.withoutException;
        r.line("Z wyjątkiem art. 15aa czy bez (przyznaje się go " + std::string(kOnRequest) + "):", "  ");
        r.table(sideBySide("z art. 15aa", "bez", e.main, w, s), "    ");
        r.line("bez wniosku praca przed służbą liczy się do emerytury z ZUS", "    ");
    }

    if (e.newSystem) {
        const current_rules::Variant& n = *e.newSystem;
        const std::string from = current_rules::polishText(current_rules::kSystemChoiceFrom);
        r.line("Stary czy nowy system (" + serviceText(n.rules.qualifyingMonths)
                   + " służby: " + current_rules::polishText(e.newSystemReached) + ", "
                   + (e.systemChoice ? "od " + from + " – jest wybór"
                                     : "przed " + from + " – bez wyboru, tylko porównanie")
                   + "):",
               "  ");
        r.table(sideBySide("stary", "nowy", e.main, n, s), "    ");
        const Better choice = better(e);
        const Grosze difference = m.net - n.year.monthly.net;
        r.line("więcej daje: "
                   + (choice == Better::Equal
                          ? std::string("oba tyle samo")
                          : std::string(choice == Better::OldSystem ? "stary" : "nowy") + " system (o "
                              + money(difference < 0 ? -difference : difference, s) + " miesięcznie na rękę)"),
               "    ");
        r.line("nowy system: " + rateText(n.rules.qualifyingPercent, s) + " za " + serviceText(n.rules.qualifyingMonths)
                   + " + " + rateText(n.rules.perFurtherYear, s) + " za każdy dalszy rok, tylko służba;",
               "    ");
        r.line("jego podstawa to średnia z 10 lat – tu przyjęto podane uposażenie", "    ");
    } else if (e.group->group != current_rules::Group::NewSystem) {
        const int missing = current_rules::newSystemGroup().rules.qualifyingMonths - e.policeMonths;
        const std::string missingText = "Nowy system (wybór przy co najmniej 25 latach służby): brakuje "
            + serviceText(missing) + " – kolejne lata: ";
        r.line(missingText + "--projekcja", "  ", missingText + "przycisk „Kolejne lata służby”");
    }
    return r;
}

}  // namespace answers
