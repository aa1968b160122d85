#include "today_report.h"

#include "text_table.h"

#include <ostream>

namespace cli {
namespace {

using today::BasisPoints;
using today::ExceptionStatus;
using today::Grosze;
using today::PeriodKind;

constexpr int kMonthsPerYear = 12;
constexpr std::string_view kEarlierServiceNote =
    "kto przed 2013 r. pełnił służbę w innej formacji mundurowej lub zawodową służbę wojskową,";
constexpr std::string_view kEarlierServiceNoteEnd =
    "zostaje przy starych zasadach (art. 18a ust. 2) – wtedy podaj datę pierwszego przyjęcia";

struct KindText {
    PeriodKind kind;
    std::string_view key;
    std::string_view name;
};

constexpr std::array<KindText, 6> kKinds{{
    {PeriodKind::Police, "sluzba", "służba (ogółem)"},
    {PeriodKind::Diver, "nurek_at", "w tym jako nurek lub AT"},
    {PeriodKind::Crew, "lotnik", "w tym personel latający / pływający"},
    {PeriodKind::Harmful, "szkodliwe", "w tym w warunkach szkodliwych"},
    {PeriodKind::Civilian, "cywil", "praca przed służbą („w cywilu”)"},
    {PeriodKind::School, "szkola", "szkoła, studia, okresy nieskładkowe"},
}};

const KindText& kindText(PeriodKind kind)
{
    return kKinds[static_cast<size_t>(kind)];
}

std::string money(Grosze amount, const calc::Separators& s)
{
    return today::formatMoney(amount, s) + " zł";
}

std::string rate(BasisPoints r, const calc::Separators& s)
{
    return rateText(r, s);
}

std::string ruleText(PeriodKind kind, const today::ServiceRules& r, const calc::Separators& s)
{
    switch (kind) {
    case PeriodKind::Police:
        return rate(r.qualifyingPercent, s) + " za " + serviceText(r.qualifyingMonths) + " + "
            + rate(r.perFurtherYear, s) + " za każdy dalszy rok";
    case PeriodKind::Diver:
        return rate(r.diver, s) + " za rok";
    case PeriodKind::Crew:
        return rate(r.crew, s) + " za rok";
    case PeriodKind::Harmful:
        return rate(r.harmful, s) + " za rok";
    case PeriodKind::Civilian:
        if (r.civilianHigherMonths > 0)
            return rate(r.civilianHigher, s) + " za rok przez pierwsze " + serviceText(r.civilianHigherMonths)
                + ", dalej " + rate(r.civilianLower, s);
        return rate(r.civilianLower, s) + " za rok (art. 15aa)";
    case PeriodKind::School:
        return rate(r.school, s) + " za rok";
    }
    return {};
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
            + " i co najmniej " + serviceText(x.minServiceMonths) + " służby – praca przed służbą liczy się";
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

std::string extraText(const today::Payment& p, const calc::Separators& s)
{
    return today::formatMoney(p.gross, s) + " brutto − zdrowotna " + today::formatMoney(p.health, s) + " − podatek "
        + today::formatZloty(p.tax, s) + " (bez ulgi 300 zł)";
}

std::string fourteenthText(const today::Estimate& e, const calc::Separators& s)
{
    const today::YearRules& r = *e.rules;
    const auto& fourteenth = e.main.year.fourteenth;
    if (e.main.gross <= r.fourteenthThreshold)
        return "w pełnej wysokości: " + extraText(*fourteenth, s);
    const std::string reduced = today::formatMoney(r.thirteenthPension, s) + " − nadwyżka emerytury ponad "
        + today::formatMoney(r.fourteenthThreshold, s);
    if (!fourteenth)
        return "nie przysługuje: " + reduced + " to mniej niż " + today::formatMoney(r.fourteenthFloor, s);
    return reduced + " = " + extraText(*fourteenth, s);
}

const char* better(const today::Estimate& e)
{
    const Grosze oldNet = e.main.year.monthly.net;
    const Grosze newNet = e.newSystem->year.monthly.net;
    return oldNet > newNet ? "stary" : newNet > oldNet ? "nowy" : "rowne";
}

}  // namespace

std::string serviceText(int months)
{
    const int years = months / kMonthsPerYear;
    const int rest = months % kMonthsPerYear;
    std::string text;
    if (years > 0 || rest == 0) {
        const int last = years % 10;
        const int lastTwo = years % 100;
        const char* word = years == 1                                    ? "rok"
            : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? "lata"
                                                                         : "lat";
        text = std::to_string(years) + " " + word;
    }
    if (rest > 0)
        text += (text.empty() ? "" : " ") + std::to_string(rest) + " mies.";
    return text;
}

std::string rateText(BasisPoints r, const calc::Separators& s)
{
    std::string text = today::formatPercent(r, s);
    while (text.back() == '0')
        text.pop_back();
    if (text.ends_with(s.decimal()))
        text.erase(text.size() - s.decimal().size());
    return text + "%";
}

std::string percentText(BasisPoints r, const calc::Separators& s)
{
    return today::formatPercent(r, s) + "%";
}

std::string estimateTitle(const today::YearRules& rules)
{
    return "Szacunek według przepisów obowiązujących w " + std::to_string(rules.year) + " r.";
}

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
    if (!e.main.percent.entitled) {
        out << "  Prawo do emerytury: jeszcze nie – " << missingText(e) << ";\n    " << arisesText(e) << '\n';
        return;
    }

    TextTable counted({Align::Left, Align::Left, Align::Right});
    std::vector<std::string> notCounted;
    for (const auto& share : e.main.percent.periods) {
        if (share.months == 0 && share.kind != PeriodKind::Police)
            continue;
        const std::string name = std::string(kindText(share.kind).name) + ", " + serviceText(share.months);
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
        out << ", najwyżej " << rate(e.main.rules.cap, s);
    if (p.disability > 0)
        out << ", z inwalidztwem " << percentText(p.capped + p.disability, s) << ", najwyżej "
            << rate(e.main.rules.capWithDisability, s);
    if (p.percent != p.sum)
        out << " → " << percentText(p.percent, s);
    out << '\n';

    const today::Payment& m = e.main.year.monthly;
    TextTable amounts({Align::Left, Align::Right});
    amounts.addRow({"Podstawa (z 1/12 nagrody rocznej)", money(e.base, s)});
    amounts.addRow({"Emerytura brutto", money(m.gross, s)});
    amounts.addRow({"Składka zdrowotna " + rate(e.rules->healthRate, s), money(m.health, s)});
    amounts.addRow({"Zaliczka na podatek: " + rate(e.rules->taxRate, s) + " od " + today::formatZloty(m.taxBase, s)
                        + " zł − " + today::formatZloty(e.rules->monthlyTaxReduction, s) + " zł",
                    money(m.tax, s)});
    amounts.addRow({"NA RĘKĘ miesięcznie", money(m.net, s)});
    amounts.print(out, "  ");

    const today::YearTotals& y = e.main.year;
    out << "  W " << e.rules->year << " r. (cały rok na emeryturze):\n";
    TextTable year({Align::Left, Align::Right, Align::Left});
    year.addRow({"12 × " + money(m.net, s), money(12 * m.net, s), ""});
    year.addRow({"trzynastka (kwiecień)", money(y.thirteenth.net, s), extraText(y.thirteenth, s)});
    year.addRow({"czternastka", money(y.fourteenth ? y.fourteenth->net : 0, s), fourteenthText(e, s)});
    year.addRow({"razem na rękę w roku", money(y.netTotal, s), ""});
    year.print(out, "    ");
    out << "    dochód roczny " << money(y.grossTotal, s);
    if (y.topUp > 0)
        out << " – ponad " << money(e.rules->annualThreshold, s) << ": szacowana dopłata w zeznaniu rocznym "
            << money(y.topUp, s) << " (" << rate(e.rules->upperTaxRate, s) << " od nadwyżki; zaliczki pobierane po "
            << rate(e.rules->taxRate, s) << "), po dopłacie " << money(y.netTotal - y.topUp, s) << '\n';
    else
        out << " – bez dopłaty w zeznaniu rocznym (próg " << money(e.rules->annualThreshold, s) << ")\n";

    if (e.newSystem) {
        const today::Variant& n = *e.newSystem;
        out << "  Stary czy nowy system (przy co najmniej 25 latach służby można wybrać):\n";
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
            << "\n    nowy system: " << rate(n.rules.qualifyingPercent, s) << " za 25 lat + "
            << rate(n.rules.perFurtherYear, s)
            << " za każdy dalszy rok, tylko służba;\n    jego podstawa to średnia z 10 lat – tu przyjęto podane "
               "uposażenie\n";
    } else if (e.group->group != today::Group::NewSystem) {
        const int missing = today::newSystemGroup().rules.qualifyingMonths - e.main.percent.periods.front().months;
        out << "  Nowy system (wybór przy co najmniej 25 latach służby): brakuje " << serviceText(missing)
            << " – kolejne lata: --projekcja\n";
    }
}

nlohmann::ordered_json todayJson(const today::Estimate& e, const calc::Separators& s)
{
    using Json = nlohmann::ordered_json;
    const auto amount = [&](Grosze g) { return today::formatMoney(g, s); };
    Json object = {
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
        periods.push_back({{"okres", kindText(share.kind).key},
                           {"miesiace", share.months},
                           {"liczy_sie", share.counted},
                           {"zasada", share.counted ? Json(ruleText(share.kind, e.main.rules, s)) : Json(nullptr)},
                           {"procent", share.counted ? Json(today::formatPercent(share.share, s)) : Json(nullptr)},
                           {"zamiast_tego", share.counted ? Json(nullptr) : Json(elsewhere(e, share.kind))}});
    }
    object["okresy"] = std::move(periods);
    const auto variantJson = [&](const today::Variant& v) {
        const today::YearTotals& y = v.year;
        Json year = {
            {"miesiecznie_netto", Json::array()},
            {"trzynastka",
             {{"brutto", amount(y.thirteenth.gross)},
              {"zdrowotna", amount(y.thirteenth.health)},
              {"podatek", amount(y.thirteenth.tax)},
              {"netto", amount(y.thirteenth.net)}}},
            {"czternastka",
             y.fourteenth ? Json{{"brutto", amount(y.fourteenth->gross)},
                                 {"zdrowotna", amount(y.fourteenth->health)},
                                 {"podatek", amount(y.fourteenth->tax)},
                                 {"netto", amount(y.fourteenth->net)}}
                          : Json(nullptr)},
            {"brutto_roczne", amount(y.grossTotal)},
            {"netto_roczne", amount(y.netTotal)},
            {"doplata_w_zeznaniu", amount(y.topUp)},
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
    if (e.newSystem) {
        object["nowy_system"] = variantJson(*e.newSystem);
        object["korzystniejszy"] = better(e);
    } else {
        object["nowy_system"] = nullptr;
    }
    return object;
}

std::vector<BreakdownItem> todayBreakdown(const today::Estimate& e, const calc::Separators& s)
{
    const today::YearRules& r = *e.rules;
    const auto amount = [&](Grosze g) { return today::formatMoney(g, s); };
    std::vector<BreakdownItem> items{
        {"podstawa", "Podstawa: (brutto + podwyżka) × 13 / 12, do grosza", amount(e.base)},
    };
    if (!e.main.percent.entitled)
        return items;
    for (const auto& share : e.main.percent.periods)
        if (share.counted && (share.months > 0 || share.kind == PeriodKind::Police))
            items.push_back({kindText(share.kind).key,
                             std::string(kindText(share.kind).name) + " (" + std::to_string(share.months)
                                 + " mies.): " + ruleText(share.kind, e.main.rules, s) + ", za miesiąc 1/12",
                             today::formatPercent(share.share, s)});
    const auto& p = e.main.percent;
    const today::Payment& m = e.main.year.monthly;
    const today::YearTotals& y = e.main.year;
    const std::vector<BreakdownItem> rest{
        {"suma_procentow", "Suma udziałów (każdy do 0,01%, od 0,005 w górę)", today::formatPercent(p.sum, s)},
        {"po_limicie", "Po ograniczeniu do " + rate(e.main.rules.cap, s), today::formatPercent(p.capped, s)},
        {"inwalidztwo", "Za inwalidztwo związane ze służbą (procenty_zdrowie)", today::formatPercent(p.disability, s)},
        {"wysluga", "Wysługa, najwyżej " + rate(e.main.rules.capWithDisability, s), today::formatPercent(p.percent, s)},
        {"brutto", "Emerytura brutto: podstawa × wysługa, do grosza", amount(m.gross)},
        {"zdrowotna", "Składka zdrowotna " + rate(r.healthRate, s) + " brutto, do grosza", amount(m.health)},
        {"podstawa_podatku", "Podstawa podatku: brutto w pełnych złotych (od 50 gr w górę)", amount(m.taxBase)},
        {"podatek_przed_zaokragleniem",
         rate(r.taxRate, s) + " podstawy − " + today::formatZloty(r.monthlyTaxReduction, s) + " zł",
         amount(m.taxUnrounded)},
        {"podatek", "Zaliczka w pełnych złotych, nie mniej niż zero", amount(m.tax)},
        {"netto", "Na rękę: brutto − składka − zaliczka", amount(m.net)},
        {"trzynastka_podstawa_podatku", "Trzynastka: podstawa podatku w pełnych złotych", amount(y.thirteenth.taxBase)},
        {"trzynastka_podatek", "Trzynastka: " + rate(r.taxRate, s) + " bez ulgi, w pełnych złotych",
         amount(y.thirteenth.tax)},
        {"trzynastka_netto", "Trzynastka na rękę", amount(y.thirteenth.net)},
        {"czternastka_brutto", "Czternastka brutto", amount(y.fourteenth ? y.fourteenth->gross : 0)},
        {"czternastka_netto", "Czternastka na rękę", amount(y.fourteenth ? y.fourteenth->net : 0)},
        {"dochod_roczny", "Dochód roczny: 12 emerytur + trzynastka + czternastka", amount(y.grossTotal)},
        {"zaliczki_roczne", "Zaliczki pobrane w roku", amount(y.advancesTotal)},
        {"podatek_roczny",
         "Podatek według skali (" + rate(r.taxRate, s) + " − " + today::formatZloty(12 * r.monthlyTaxReduction, s)
             + " zł; ponad " + today::formatZloty(r.annualThreshold, s) + " zł " + rate(r.upperTaxRate, s) + ")",
         amount(y.annualTaxDue)},
        {"doplata", "Szacowana dopłata w zeznaniu (tylko ponad próg)", amount(y.topUp)},
        {"netto_roczne", "Na rękę w roku (bez dopłaty)", amount(y.netTotal)},
        {"waloryzacja", "Waloryzacja 1 marca " + std::to_string(r.year) + " (dla już pobieranych emerytur)",
         rate(r.indexation, s)},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

void printTodayBreakdown(std::ostream& out, const today::Estimate& e, const std::vector<BreakdownItem>& items)
{
    TextTable table({Align::Left, Align::Right});
    for (const auto& item : items)
        table.addRow({item.description, item.value});
    out << "\nSzczegóły szacunku (" << estimateTitle(*e.rules) << "):\n";
    table.print(out, "  ");
}

}  // namespace cli
