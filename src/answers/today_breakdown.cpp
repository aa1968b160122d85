#include "answers/today_report.h"

#include "answers/today_inputs.h"
#include "answers/today_texts.h"

namespace answers {

using current_rules::Grosze;
using current_rules::PeriodKind;

std::vector<BreakdownItem> todayBreakdown(const current_rules::Estimate& e, const calc::Separators& s)
{
    const current_rules::YearRules& r = *e.rules;
    const auto amount = [&](Grosze g) { return answers::formatMoney(g, s); };
    std::vector<BreakdownItem> items{
        {"podstawa", "Podstawa: (brutto + podwyżka) × 13 / 12, do grosza", amount(e.base)},
    };
    if (!e.main.percent.entitled)
        return items;
    for (const auto& share : e.main.percent.periods)
        if (share.counted && (share.months > 0 || share.kind == PeriodKind::Police))
            items.push_back({periodText(share.kind).key,
                             std::string(periodText(share.kind).name) + " (" + std::to_string(share.months)
                                 + " mies.): " + ruleText(share.kind, e.main.rules, s) + ", za miesiąc 1/12",
                             answers::formatPercent(share.share, s)});
    const auto& p = e.main.percent;
    const current_rules::Payment& m = e.main.year.monthly;
    const current_rules::YearTotals& y = e.main.year;
    const std::vector<BreakdownItem> rest{
        {"suma_procentow",
         "Suma udziałów, każdy zaokrąglony do 0,01% (od 0,005 w górę) przed dodaniem – decyzja projektu, "
         "przepisy tego nie rozstrzygają",
         answers::formatPercent(p.sum, s)},
        {"suma_dokladna", "Dla porównania: dokładne udziały zsumowane, zaokrąglone raz",
         answers::formatPercent(current_rules::divideHalfUp(p.exactTwelfths, current_rules::kMonthsPerYear), s)},
        {"po_limicie", "Po ograniczeniu do " + rateText(e.main.rules.cap, s), answers::formatPercent(p.capped, s)},
        {"inwalidztwo", "Za inwalidztwo związane ze służbą (procenty_zdrowie)",
         answers::formatPercent(p.disability, s)},
        {"wysluga", "Wysługa, najwyżej " + rateText(e.main.rules.capWithDisability, s),
         answers::formatPercent(p.percent, s)},
        {"brutto_z_wyslugi", "Podstawa × wysługa, do grosza", amount(e.main.fromPercent)},
        {"najnizsza_emerytura",
         "Najniższa emerytura od 1 marca " + std::to_string(r.year) + " r. (" + std::string(e.group->minimumBasis)
             + ")",
         amount(r.minimumPension)},
        {"brutto", "Emerytura brutto: nie mniej niż najniższa emerytura", amount(m.gross)},
        {"zdrowotna", "Składka zdrowotna " + rateText(r.healthRate, s) + " brutto, do grosza", amount(m.health)},
        {"podstawa_podatku", "Podstawa podatku: brutto w pełnych złotych (od 50 gr w górę)", amount(m.taxBase)},
        {"podatek_przed_zaokragleniem",
         rateText(r.taxRate, s) + " podstawy − " + answers::formatZloty(r.monthlyTaxReduction, s) + " zł",
         amount(m.taxUnrounded)},
        {"podatek", "Zaliczka w pełnych złotych, nie mniej niż zero", amount(m.tax)},
        {"netto", "Na rękę: brutto − składka − zaliczka", amount(m.net)},
        {"trzynastka_podstawa_podatku", "Kwiecień: emerytura + trzynastka, podstawa podatku w pełnych złotych",
         amount(y.thirteenth.taxBase)},
        {"trzynastka_zaliczka_w_miesiacu",
         "Kwiecień: " + rateText(r.taxRate, s) + " − " + answers::formatZloty(r.monthlyTaxReduction, s)
             + " zł, w pełnych złotych",
         amount(y.thirteenth.monthTax)},
        {"trzynastka_podatek", "Zaliczka od trzynastki: zaliczka kwietnia − zaliczka od emerytury",
         amount(y.thirteenth.tax)},
        {"trzynastka_netto", "Trzynastka na rękę", amount(y.thirteenth.net)},
        {"czternastka_brutto", "Czternastka brutto", amount(y.fourteenth ? y.fourteenth->gross : 0)},
        {"czternastka_podatek", "Zaliczka od czternastki (tak samo jak od trzynastki)",
         amount(y.fourteenth ? y.fourteenth->tax : 0)},
        {"czternastka_netto", "Czternastka na rękę", amount(y.fourteenth ? y.fourteenth->net : 0)},
        {"wyplaty_w_roku", "Wypłaty w roku: 12 emerytur + trzynastka + czternastka na rękę", amount(y.paidOut)},
        {"dochod_roczny", "Dochód roczny: 12 emerytur + trzynastka + czternastka brutto", amount(y.grossTotal)},
        {"zaliczki_roczne", "Zaliczki pobrane w roku", amount(y.advancesTotal)},
        {"podatek_roczny",
         "Podatek według skali od dochodu w pełnych złotych (" + rateText(r.taxRate, s) + " − "
             + answers::formatZloty(12 * r.monthlyTaxReduction, s) + " zł; ponad "
             + answers::formatZloty(r.annualThreshold, s) + " zł " + rateText(r.upperTaxRate, s) + ")",
         amount(y.annualTaxDue)},
        {"rozliczenie_roczne",
         "Rozliczenie roczne: podatek − zaliczki (dodatnie: dopłata, pobierana z emerytury po PIT-40A; "
         "ujemne: zwrot po zeznaniu PIT-37)",
         amount(y.settlement)},
        {"netto_roczne", "Na rękę w roku po rozliczeniu rocznym", amount(y.netTotal)},
        {"waloryzacja", "Waloryzacja 1 marca " + std::to_string(r.year) + " (dla już pobieranych emerytur)",
         rateText(r.indexation, s)},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

Report todayBreakdownReport(const current_rules::Estimate& e, const std::vector<BreakdownItem>& items)
{
    Table table({Align::Left, Align::Right});
    for (const auto& item : items)
        table.addRow({item.description, item.value});
    Report report;
    report.line("");
    report.line("Szczegóły szacunku (" + estimateTitle(*e.rules) + "):");
    report.table(std::move(table), "  ");
    return report;
}

}  // namespace answers
