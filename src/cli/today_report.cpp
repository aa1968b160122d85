#include "today_report.h"

#include "text_table.h"

#include <ostream>

namespace cli {
namespace {

using today::ExceptionStatus;
using today::Grosze;
using today::PeriodKind;

constexpr int kMonthsPerYear = 12;
constexpr std::string_view kOnRequest = "na wniosek";
constexpr std::string_view kGivesUp =
    "kto wnioskuje, rezygnuje z osobnej emerytury z ZUS za te okresy (tu jej nie szacujemy)";
constexpr std::string_view kEarlierServiceNote =
    "kto przed 2013 r. pełnił służbę w innej formacji mundurowej lub zawodową służbę wojskową,";
constexpr std::string_view kEarlierServiceNoteEnd =
    "zostaje przy starych zasadach (art. 18a ust. 2) – wtedy podaj datę pierwszego przyjęcia";

std::string money(Grosze amount, const calc::Separators& s)
{
    return today::formatMoney(amount, s) + " zł";
}

// Where a period that does not count goes instead.
std::string elsewhere(const today::Estimate& e, PeriodKind kind)
{
    return std::string(kind == PeriodKind::Civilian ? e.group->civilianElsewhere : e.group->schoolElsewhere);
}

std::string exceptionText(const today::Estimate& e)
{
    const auto& x = today::civilianException();
    switch (e.exception) {
    case ExceptionStatus::NotInGroup:
        return {};
    case ExceptionStatus::EnteredTooLate:
        return "wyjątek (" + std::string(x.basis) + ") nie dotyczy: przyjęcie po "
            + today::polishText(today::previousDay(x.enteredBefore));
    case ExceptionStatus::ServiceTooShort:
        return "wyjątek (" + std::string(x.basis) + ") nie dotyczy: mniej niż " + serviceText(x.minServiceMonths)
            + " służby";
    case ExceptionStatus::Applies:
        return "wyjątek (" + std::string(x.basis) + "): przyjęcie przed " + today::polishText(x.enteredBefore)
            + " i co najmniej " + serviceText(x.minServiceMonths) + " służby – praca przed służbą liczy się "
            + std::string(kOnRequest);
    }
    return {};
}

std::string missingText(const today::Estimate& e)
{
    return "brakuje " + serviceText(e.main.percent.missingMonths) + " służby do wymaganych "
        + serviceText(e.main.rules.qualifyingMonths);
}

std::string arisesText(const today::Estimate& e)
{
    return "przy służbie bez przerwy prawo powstaje " + today::polishText(e.rightArises)
        + " (licząc od podanego stażu)";
}

// An extra payment: its advance is its share of the month's, taken on the
// pension and the extra together with the reduction once.
std::string extraText(const today::Payment& p, const today::Payment& monthly, const today::YearRules& r,
                      const calc::Separators& s)
{
    return today::formatMoney(p.gross, s) + " brutto − zdrowotna " + today::formatMoney(p.health, s) + " − zaliczka "
        + today::formatZloty(p.tax, s) + " (zaliczka miesiąca: " + rateText(r.taxRate, s) + " od "
        + today::formatZloty(p.taxBase, s) + " zł − " + today::formatZloty(r.monthlyTaxReduction, s) + " zł = "
        + today::formatZloty(p.monthTax, s) + ", minus " + today::formatZloty(monthly.tax, s) + " od samej emerytury)";
}

std::string fourteenthText(const today::Estimate& e, const calc::Separators& s)
{
    const today::YearRules& r = *e.rules;
    const today::YearTotals& y = e.main.year;
    const auto& fourteenth = y.fourteenth;
    if (e.main.gross <= r.fourteenthThreshold)
        return "w pełnej wysokości: " + extraText(*fourteenth, y.monthly, r, s);
    const std::string reduced = today::formatMoney(r.thirteenthPension, s) + " − nadwyżka emerytury ponad "
        + today::formatMoney(r.fourteenthThreshold, s);
    if (!fourteenth)
        return "nie przysługuje: " + reduced + " to mniej niż " + today::formatMoney(r.fourteenthFloor, s);
    return reduced + " = " + extraText(*fourteenth, y.monthly, r, s);
}

std::string settlementLabel(Grosze settlement)
{
    return settlement > 0 ? "dopłata w rozliczeniu rocznym (PIT-40A)"
        : settlement < 0  ? "zwrot w rozliczeniu rocznym (PIT-40A)"
                          : "rozliczenie roczne (PIT-40A)";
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

std::string settlementText(const today::YearTotals& y, const today::YearRules& r, const calc::Separators& s)
{
    const std::string scale = y.taxableIncome > r.annualThreshold
        ? today::formatZloty(today::annualTax(r.annualThreshold, r), s) + " zł + " + rateText(r.upperTaxRate, s)
            + " ponad " + today::formatZloty(r.annualThreshold, s) + " zł"
        : rateText(r.taxRate, s) + " − " + today::formatZloty(12 * r.monthlyTaxReduction, s) + " zł";
    return "podatek " + today::formatZloty(y.annualTaxDue, s) + " zł od dochodu "
        + today::formatZloty(y.taxableIncome, s) + " zł (" + scale + ") − zaliczki "
        + today::formatZloty(y.advancesTotal, s) + " zł";
}

std::string serviceAheadText(const today::Estimate& e)
{
    return "Staż " + serviceText(e.policeMonths) + " nie mieści się między przyjęciem a dziś ("
        + today::polishText(e.today) + "):\n    przy służbie bez przerwy będzie pełny najwcześniej "
        + today::polishText(e.serviceCompleted) + " – to szacunek na ten dzień według przepisów "
        + std::to_string(e.rules->year) + " r.";
}

std::string yearHeading(const today::Estimate& e)
{
    if (e.serviceAhead)
        return "Rok na emeryturze (od " + today::polishText(e.serviceCompleted) + ") według przepisów i kwot "
            + std::to_string(e.rules->year) + " r.:";
    return "W " + std::to_string(e.rules->year) + " r. (cały rok na emeryturze):";
}

const char* better(const today::Estimate& e)
{
    const Grosze oldNet = e.main.year.monthly.net;
    const Grosze newNet = e.newSystem->year.monthly.net;
    return oldNet > newNet ? "stary" : newNet > oldNet ? "nowy" : "rowne";
}

}  // namespace

std::string groupWhy(const today::Estimate& e)
{
    const auto groups = today::entryGroups();
    const auto* next = e.group + 1;
    std::string range;
    if (e.group == groups.data())
        range = "przed " + today::polishText(next->firstDay);
    else if (next == groups.data() + groups.size())
        range = "od " + today::polishText(e.group->firstDay);
    else
        range = "od " + today::polishText(e.group->firstDay) + " do "
            + today::polishText(today::previousDay(next->firstDay));
    std::string why = "data przyjęcia " + today::polishText(e.entry) + " przypada " + range;
    return why;
}

void printToday(std::ostream& out, const today::Estimate& e, const calc::Separators& s)
{
    out << '\n' << estimateTitle(*e.rules) << " – SZACUNEK, nie decyzja organu emerytalnego\n";
    out << "  Przyjęty do służby: " << today::polishText(e.entry) << '\n';
    out << "  Grupa: " << e.group->name << '\n';
    out << "    podstawa: " << e.group->basis << '\n';
    out << "    dlaczego: " << groupWhy(e) << '\n';
    if (e.group->group == today::Group::NewSystem)
        out << "    uwaga: " << kEarlierServiceNote << "\n      " << kEarlierServiceNoteEnd << '\n';
    if (const std::string x = exceptionText(e); !x.empty())
        out << "    " << x << '\n';
    if (e.withoutException)
        out << "      " << kGivesUp << '\n';
    if (e.serviceAhead)
        out << "  " << serviceAheadText(e) << '\n';
    if (!e.main.percent.entitled) {
        out << "  Prawo do emerytury: jeszcze nie – " << missingText(e) << ";\n    " << arisesText(e) << '\n';
        return;
    }

    TextTable counted({Align::Left, Align::Left, Align::Right});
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
    out << "  Liczą się:\n";
    counted.print(out, "    ");
    if (!notCounted.empty()) {
        out << "  Nie liczą się:\n";
        for (const auto& line : notCounted)
            out << "    " << line << '\n';
    }
    const auto& p = e.main.percent;
    out << "  Wysługa: " << percentText(p.sum, s);
    if (p.capped != p.sum)
        out << ", najwyżej " << rateText(e.main.rules.cap, s);
    if (p.disability > 0)
        out << ", z inwalidztwem " << percentText(p.capped + p.disability, s) << ", najwyżej "
            << rateText(e.main.rules.capWithDisability, s);
    if (p.percent != p.sum)
        out << " → " << percentText(p.percent, s);
    out << '\n';

    const today::Payment& m = e.main.year.monthly;
    TextTable amounts({Align::Left, Align::Right});
    amounts.addRow({"Podstawa (z 1/12 nagrody rocznej)", money(e.base, s)});
    amounts.addRow({"Emerytura brutto", money(m.gross, s)});
    amounts.addRow({"Składka zdrowotna " + rateText(e.rules->healthRate, s), money(m.health, s)});
    amounts.addRow({"Zaliczka na podatek: " + rateText(e.rules->taxRate, s) + " od " + today::formatZloty(m.taxBase, s)
                        + " zł − " + today::formatZloty(e.rules->monthlyTaxReduction, s) + " zł",
                    money(m.tax, s)});
    amounts.addRow({"NA RĘKĘ miesięcznie", money(m.net, s)});
    amounts.print(out, "  ");

    const today::YearTotals& y = e.main.year;
    out << "  " << yearHeading(e) << '\n';
    TextTable year({Align::Left, Align::Right, Align::Left});
    year.addRow({"12 × " + money(m.net, s), money(12 * m.net, s), ""});
    year.addRow({"trzynastka (kwiecień)", money(y.thirteenth.net, s), extraText(y.thirteenth, m, *e.rules, s)});
    year.addRow({"czternastka", money(y.fourteenth ? y.fourteenth->net : 0, s), fourteenthText(e, s)});
    year.addRow({"wypłaty w roku", money(y.paidOut, s), ""});
    year.addRow({settlementLabel(y.settlement), settlementAmount(y.settlement, s), settlementText(y, *e.rules, s)});
    year.addRow({"razem na rękę w roku", money(y.netTotal, s), "po rozliczeniu rocznym"});
    year.print(out, "    ");

    if (e.withoutException) {
        const today::Variant& w = *e.withoutException;
        out << "  Z wyjątkiem art. 15aa czy bez (przyznaje się go " << kOnRequest << "):\n";
        TextTable both({Align::Left, Align::Right, Align::Right});
        both.addRow({"", "z art. 15aa", "bez"});
        both.addRow({"wysługa", percentText(p.percent, s), percentText(w.percent.percent, s)});
        both.addRow({"brutto", money(e.main.gross, s), money(w.gross, s)});
        both.addRow({"na rękę miesięcznie", money(m.net, s), money(w.year.monthly.net, s)});
        both.addRow({"na rękę w roku", money(y.netTotal, s), money(w.year.netTotal, s)});
        both.print(out, "    ");
        out << "    bez wniosku praca przed służbą liczy się do emerytury z ZUS\n";
    }

    if (e.newSystem) {
        const today::Variant& n = *e.newSystem;
        const std::string from = today::polishText(today::kSystemChoiceFrom);
        out << "  Stary czy nowy system (" << serviceText(n.rules.qualifyingMonths)
            << " służby: " << today::polishText(e.newSystemReached) << ", "
            << (e.systemChoice ? "od " + from + " – jest wybór" : "przed " + from + " – bez wyboru, tylko porównanie")
            << "):\n";
        TextTable both({Align::Left, Align::Right, Align::Right});
        both.addRow({"", "stary", "nowy"});
        both.addRow({"wysługa", percentText(p.percent, s), percentText(n.percent.percent, s)});
        both.addRow({"brutto", money(e.main.gross, s), money(n.gross, s)});
        both.addRow({"na rękę miesięcznie", money(m.net, s), money(n.year.monthly.net, s)});
        both.addRow({"na rękę w roku", money(y.netTotal, s), money(n.year.netTotal, s)});
        both.print(out, "    ");
        const std::string choice = better(e);
        const Grosze difference = m.net - n.year.monthly.net;
        out << "    więcej daje: "
            << (choice == "rowne" ? std::string("oba tyle samo")
                                  : choice + " system (o " + money(difference < 0 ? -difference : difference, s)
                        + " miesięcznie na rękę)")
            << "\n    nowy system: " << rateText(n.rules.qualifyingPercent, s) << " za 25 lat + "
            << rateText(n.rules.perFurtherYear, s)
            << " za każdy dalszy rok, tylko służba;\n    jego podstawa to średnia z 10 lat – tu przyjęto podane "
               "uposażenie\n";
    } else if (e.group->group != today::Group::NewSystem) {
        const int missing = today::newSystemGroup().rules.qualifyingMonths - e.policeMonths;
        out << "  Nowy system (wybór przy co najmniej 25 latach służby): brakuje " << serviceText(missing)
            << " – kolejne lata: --projekcja\n";
    }
}

nlohmann::ordered_json todayJson(const today::Estimate& e, const calc::Separators& s)
{
    using Json = nlohmann::ordered_json;
    const auto amount = [&](Grosze g) { return today::formatMoney(g, s); };
    Json object = {
        {"obliczenie_wzorcowe", kReferenceNote},
        {"rok_przepisow", e.rules->year},
        {"szacunek", estimateTitle(*e.rules)},
        {"przyjety", today::isoText(e.entry)},
        {"grupa",
         {{"nazwa", e.group->name},
          {"podstawa_prawna", e.group->basis},
          {"dlaczego", groupWhy(e)},
          {"uwaga",
           e.group->group == today::Group::NewSystem
               ? Json(std::string(kEarlierServiceNote) + " " + std::string(kEarlierServiceNoteEnd))
               : Json(nullptr)}}},
    };
    object["wyjatek_art_15aa"] = e.exception == ExceptionStatus::NotInGroup ? Json(nullptr) : Json(exceptionText(e));
    object["staz"] = {{"pelny_od", today::isoText(e.serviceCompleted)},
                      {"w_przyszlosci", e.serviceAhead},
                      {"uwaga", e.serviceAhead ? Json(serviceAheadText(e)) : Json(nullptr)}};
    object["prawo_do_emerytury"] = e.main.percent.entitled;
    object["prawo_od"] = e.main.percent.entitled ? Json(nullptr) : Json(today::isoText(e.rightArises));
    if (!e.main.percent.entitled) {
        object["brak_prawa"] = missingText(e) + "; " + arisesText(e);
        return object;
    }
    Json periods = Json::array();
    for (const auto& share : e.main.percent.periods) {
        if (share.months == 0 && share.kind != PeriodKind::Police)
            continue;
        periods.push_back({{"okres", periodText(share.kind).key},
                           {"miesiace", share.months},
                           {"liczy_sie", share.counted},
                           {"zasada", share.counted ? Json(ruleText(share.kind, e.main.rules, s)) : Json(nullptr)},
                           {"procent", share.counted ? Json(today::formatPercent(share.share, s)) : Json(nullptr)},
                           {"zamiast_tego", share.counted ? Json(nullptr) : Json(elsewhere(e, share.kind))}});
    }
    object["okresy"] = std::move(periods);
    const auto variantJson = [&](const today::Variant& v) {
        const today::YearTotals& y = v.year;
        const auto extraJson = [&](const today::Payment& p) {
            return Json{{"brutto", amount(p.gross)},
                        {"zdrowotna", amount(p.health)},
                        {"podatek", amount(p.tax)},
                        {"zaliczka_w_miesiacu", amount(p.monthTax)},
                        {"netto", amount(p.net)}};
        };
        Json year = {
            {"miesiecznie_netto", Json::array()},
            {"trzynastka", extraJson(y.thirteenth)},
            {"czternastka", y.fourteenth ? extraJson(*y.fourteenth) : Json(nullptr)},
            {"brutto_roczne", amount(y.grossTotal)},
            {"wyplaty_w_roku", amount(y.paidOut)},
            {"zaliczki_roczne", amount(y.advancesTotal)},
            {"podatek_roczny", amount(y.annualTaxDue)},
            {"rozliczenie_roczne",
             {{"rodzaj", settlementKind(y.settlement)},
              {"kwota", amount(y.settlement < 0 ? -y.settlement : y.settlement)},
              {"opis", settlementText(y, *e.rules, s)}}},
            {"netto_roczne", amount(y.netTotal)},
        };
        for (int month = 0; month < kMonthsPerYear; ++month)
            year["miesiecznie_netto"].push_back(amount(y.monthly.net));
        return Json{{"wysluga", today::formatPercent(v.percent.percent, s)},
                    {"brutto", amount(v.gross)},
                    {"zdrowotna", amount(y.monthly.health)},
                    {"podatek", amount(y.monthly.tax)},
                    {"netto", amount(y.monthly.net)},
                    {"rok", std::move(year)}};
    };
    object["podstawa"] = amount(e.base);
    object.update(variantJson(e.main));
    if (e.withoutException)
        object["art_15aa"] = {
            {"na_wniosek", true}, {"opis", std::string(kGivesUp)}, {"bez_wniosku", variantJson(*e.withoutException)}};
    else
        object["art_15aa"] = nullptr;
    if (e.newSystem) {
        object["nowy_system"] = variantJson(*e.newSystem);
        object["korzystniejszy"] = better(e);
        object["nowy_system_od"] = today::isoText(e.newSystemReached);
        object["wybor_systemu"] = e.systemChoice;
    } else {
        object["nowy_system"] = nullptr;
    }
    return object;
}

}  // namespace cli
