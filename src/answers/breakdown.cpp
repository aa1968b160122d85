#include "answers/breakdown.h"

#include "calc/number_text.h"

namespace cli {

std::vector<BreakdownItem> breakdown(const calc::PensionSteps& s, const calc::Separators& separators)
{
    const auto number = [&](float v) { return calc::FloatToStrF(v, calc::TFloatFormat::ffNumber, 7, 2, separators); };
    const std::string civilianRate = s.civilianHigherRate
        ? "ponad 36 miesięcy: " + number(7.8f) + " + " + number(1.3f) + " za każdy dalszy rok"
        : "do 36 miesięcy: " + number(2.6f) + " za rok";
    // Descriptions write decimals with '.', replaced by the decimal separator.
    std::vector<BreakdownItem> items{
        {"podstawa", "Podstawa (brutto z podwyżką × 13 / 12)", number(s.base)},
        {"miesiace_policja", "Miesiące służby ponad 15 lat", number(s.policeMonths)},
        {"procent_policja", "Za służbę: 40 + 2.6 za każdy rok ponad 15", number(s.policePercent)},
        {"procent_at", "Dodatek: nurek lub AT, 2 za rok", number(s.diverPercent)},
        {"procent_lotnik", "Dodatek: personel latający / pływający, 1 za rok", number(s.crewPercent)},
        {"procent_szkodliwe", "Dodatek: warunki szkodliwe, 0.5 za rok", number(s.harmfulPercent)},
        {"procent_sluzba", "Procent za służbę z dodatkami", number(s.servicePercent)},
        {"miesiace_cywil", "Miesiące pracy w cywilu", number(s.civilianMonths)},
        {"stawka_cywil", "Stawka za pracę w cywilu", civilianRate},
        {"procent_cywil", "Za pracę w cywilu", number(s.civilianPercent)},
        {"procent_szkola", "Szkoła, studia, okresy nieskładkowe: 0.7 za rok", number(s.schoolPercent)},
        {"suma_procentow", "Suma przed ograniczeniami", number(s.percentSum)},
        {"po_limicie_75", "Po ograniczeniu do 75", number(s.percentCapped75)},
        {"z_procentami_za_zdrowie", "Z procentami za zdrowie", number(s.percentWithHealth)},
        {"wysluga", "Po ograniczeniu do 80: wysługa", number(s.percent)},
        {"wiekola_brutto", "Emerytura brutto: podstawa × wysługa / 100", number(s.gross)},
        {"kasa_chorych", "Składka zdrowotna: 9% brutto", number(s.health)},
        {"kwota_odliczana", "Kwota odliczana od podatku: 7.75% brutto", number(s.subtracted)},
        {"podatek_przed_zaokragleniem", "Podatek: 19% brutto − 47.71 − kwota odliczana", number(s.taxUnrounded)},
        {"podatek_zaokraglony", "Podatek zaokrąglony do pełnych złotych", number(s.taxRounded)},
        {"podatek_dochodowy", "Podatek, nie mniej niż zero", number(s.tax)},
        {"wiekola_netto", "Na rękę: brutto − składka − podatek", number(s.net)},
    };
    for (auto& item : items) {
        std::string localized;
        for (char c : item.description)
            localized += c == '.' ? separators.decimal() : std::string(1, c);
        item.description = std::move(localized);
    }
    return items;
}

Report breakdownReport(const std::vector<BreakdownItem>& items)
{
    Table table({Align::Left, Align::Right});
    for (const auto& item : items)
        table.addRow({item.description, item.value});
    Report report;
    report.line("");
    report.line("Szczegóły obliczenia:");
    report.table(std::move(table), "  ");
    return report;
}

}  // namespace cli
