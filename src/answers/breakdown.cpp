#include "answers/breakdown.h"

#include "calc/number_text.h"
#include "calc/portable.h"

#include <array>
#include <charconv>

namespace answers {

std::string plainNumber(double value)
{
    std::array<char, 32> buffer{};
    const auto result = calc::toChars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      6);
    return {buffer.data(), result.ptr};
}

std::vector<BreakdownItem> breakdown(const calc::PensionSteps& s, const calc::Separators& separators)
{
    const auto number = [&](float v) { return calc::FloatToStrF(v, calc::TFloatFormat::ffNumber, 7, 2, separators); };
    using namespace calc;
    const std::string higherMonths = std::to_string(kCivilianHigherMonths) + " miesięcy: ";
    const std::string civilianRate = s.civilianHigherRate
        ? "ponad " + higherMonths + number(static_cast<float>(kCivilianHigherTotal)) + " + "
            + number(static_cast<float>(kCivilianLowerPerYear)) + " za każdy dalszy rok"
        : "do " + higherMonths + number(static_cast<float>(kCivilianHigherPerYear)) + " za rok";
    const auto percent = [](double rate) { return plainNumber(rate * 100) + "%"; };
    const std::string qualifying = std::to_string(kQualifyingYears);
    // Descriptions write decimals with '.', replaced by the decimal separator.
    std::vector<BreakdownItem> items{
        {"podstawa", "Podstawa (brutto z podwyżką × 13 / 12)", number(s.base)},
        {"miesiace_policja", "Miesiące służby ponad " + qualifying + " lat", number(s.policeMonths)},
        {"procent_policja",
         "Za służbę: " + std::to_string(kBasePercent) + " + " + plainNumber(kPerFurtherYear) + " za każdy rok ponad "
             + qualifying,
         number(s.policePercent)},
        {"procent_at", "Dodatek: nurek lub AT, " + std::to_string(kDiverPerYear) + " za rok", number(s.diverPercent)},
        {"procent_lotnik", "Dodatek: personel latający / pływający, " + std::to_string(kCrewPerYear) + " za rok",
         number(s.crewPercent)},
        {"procent_szkodliwe", "Dodatek: warunki szkodliwe, " + plainNumber(kHarmfulPerYear) + " za rok",
         number(s.harmfulPercent)},
        {"procent_sluzba", "Procent za służbę z dodatkami", number(s.servicePercent)},
        {"miesiace_cywil", "Miesiące pracy w cywilu", number(s.civilianMonths)},
        {"stawka_cywil", "Stawka za pracę w cywilu", civilianRate},
        {"procent_cywil", "Za pracę w cywilu", number(s.civilianPercent)},
        {"procent_szkola", "Szkoła, studia, okresy nieskładkowe: " + plainNumber(kSchoolPerYear) + " za rok",
         number(s.schoolPercent)},
        {"suma_procentow", "Suma przed ograniczeniami", number(s.percentSum)},
        {"po_limicie_75", "Po ograniczeniu do " + plainNumber(kPercentCap), number(s.percentCapped75)},
        {"z_procentami_za_zdrowie", "Z procentami za zdrowie", number(s.percentWithHealth)},
        {"wysluga", "Po ograniczeniu do " + plainNumber(kPercentCapWithHealth) + ": wysługa", number(s.percent)},
        {"wiekola_brutto", "Emerytura brutto: podstawa × wysługa / 100", number(s.gross)},
        {"kasa_chorych", "Składka zdrowotna: " + percent(kHealthRate) + " brutto", number(s.health)},
        {"kwota_odliczana", "Kwota odliczana od podatku: " + percent(kSubtractedRate) + " brutto",
         number(s.subtracted)},
        {"podatek_przed_zaokragleniem",
         "Podatek: " + percent(kTaxRate) + " brutto − " + plainNumber(kTaxReduction) + " − kwota odliczana",
         number(s.taxUnrounded)},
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

}  // namespace answers
