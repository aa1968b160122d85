#include "parameters.h"

#include "money_range.h"

#include <array>

namespace current_rules {
namespace {

constexpr std::int64_t kZloty = 100;
constexpr std::int64_t kPercent = 100;
constexpr std::int64_t kMostMonths = 1200;

using P = Parameter;
using U = Unit;

// In the order of Parameter.
constexpr std::array<ParameterInfo, kParameterCount> kParameters{{
    {P::HealthRate, "skladka_zdrowotna", U::Percent, 0, 100 * kPercent},
    {P::TaxRate, "podatek_stawka", U::Percent, 0, 100 * kPercent},
    {P::UpperTaxRate, "podatek_stawka_wyzsza", U::Percent, 0, 100 * kPercent},
    {P::AnnualThreshold, "prog_podatkowy", U::Zloty, 0, 10'000'000 * kZloty},
    {P::MonthlyTaxReduction, "kwota_zmniejszajaca", U::Zloty, 0, 100'000 * kZloty},
    {P::PayCosts, "koszty_uzyskania", U::Zloty, 0, 100'000 * kZloty},
    {P::Indexation, "waloryzacja", U::Percent, 100 * kPercent, 150 * kPercent},
    {P::MinimumPension, "najnizsza_emerytura", U::Zloty, 0, 100'000 * kZloty},
    {P::ThirteenthPension, "trzynasta_emerytura", U::Zloty, 0, 100'000 * kZloty},
    {P::FourteenthThreshold, "czternasta_prog", U::Zloty, 0, 100'000 * kZloty},
    {P::FourteenthFloor, "czternasta_najmniej", U::Zloty, 0, 100'000 * kZloty},
    {P::PayRaise, "podwyzka_uposazen", U::Percent, 0, 50 * kPercent},
    {P::Allowance, "swiadczenie_motywacyjne", U::Zloty, 0, 100'000 * kZloty},
    {P::AllowanceFrom, "swiadczenie_motywacyjne_od", U::Months, 0, kMostMonths},
    {P::HigherAllowance, "swiadczenie_motywacyjne_wyzsze", U::Zloty, 0, 100'000 * kZloty},
    {P::HigherAllowanceFrom, "swiadczenie_motywacyjne_wyzsze_od", U::Months, 0, kMostMonths},
    {P::LongServiceFrom, "dlugoletnia_od", U::Months, 0, kMostMonths},
    {P::LongServiceFirst, "dlugoletnia_pierwszy", U::Percent, 0, 100 * kPercent},
    {P::LongServiceStep, "dlugoletnia_krok", U::Percent, 0, 100 * kPercent},
    {P::LongServiceCap, "dlugoletnia_najwiecej", U::Percent, 0, 100 * kPercent},
    {P::LongServiceInBaseFrom, "dlugoletnia_w_podstawie_od", U::Months, 0, kMostMonths},
    {P::SeveranceMonths, "odprawa_miesiecy", U::Months, 0, 120},
    {P::SeveranceFreeYears, "odprawa_lat_bez_dodatku", U::Years, 0, 100},
    {P::SeveranceStep, "odprawa_za_rok", U::Percent, 0, 100 * kPercent},
    {P::SeveranceMost, "odprawa_najwiecej", U::Months, 0, 120},
    {P::SeveranceRoundUpAbove, "odprawa_rok_pelny_powyzej", U::Months, 0, 11},
    {P::LeaveDayDivisor, "ekwiwalent_urlopu", U::Days, 1, 31},
    {P::EarningsLowerThreshold, "zarobki_prog_nizszy", U::Zloty, 0, 100'000 * kZloty},
    {P::EarningsUpperThreshold, "zarobki_prog_wyzszy", U::Zloty, 0, 100'000 * kZloty},
    {P::EarningsMostReduction, "zarobki_zmniejszenie_najwiecej", U::Zloty, 0, 100'000 * kZloty},
    {P::EarningsUpperShare, "zarobki_zmniejszenie_powyzej", U::Percent, 0, 100 * kPercent},
    // 0: the law sets no age at which service must end.
    {P::LatestServiceAge, "sluzba_najdluzej_do_wieku", U::Years, 0, 100},
    {P::AwardFromMonths, "nagroda_roczna_od", U::Months, 0, 12},
    {P::Art117FromYears, "swiadczenie_117_od", U::Years, 0, 100},
    {P::Art117Months, "swiadczenie_117_miesiecy", U::Months, 0, 120},
    {P::EmployeeContributions, "skladki_spoleczne_pracownika", U::Percent, 0, 100 * kPercent},
    {P::InflationTarget, "cel_inflacyjny", U::Percent, 0, 50 * kPercent},
    {P::WorkUntilAge, "praca_do_wieku", U::Years, 18, 100},
}};

// The ranges money_range.h proves the arithmetic for.
constexpr bool withinMoneyRange()
{
    namespace m = money_range;
    for (const ParameterInfo& p : kParameters) {
        const bool within = [&] {
            switch (p.parameter) {
            case P::AnnualThreshold:
                return p.most <= m::kMostLawThreshold;
            case P::Indexation:
                return p.most <= m::kMostLawIndexation;
            case P::PayRaise:
                return p.most <= m::kMostLawPayRaise;
            case P::SeveranceMonths:
            case P::SeveranceMost:
                return p.most <= m::kMostLawSeveranceMonths;
            case P::LeaveDayDivisor:
                return p.least >= m::kLeastLawLeaveDivisor;
            default:
                return p.unit == U::Zloty  ? p.most <= m::kMostLawAmount
                    : p.unit == U::Percent ? p.most <= m::kMostLawShare
                                           : true;
            }
        }();
        if (!within || p.least < 0)
            return false;
    }
    return true;
}
static_assert(withinMoneyRange(), "a law figure's range beyond what money_range.h proves");

}  // namespace

std::span<const ParameterInfo> parameters()
{
    return kParameters;
}

const ParameterInfo& info(Parameter parameter)
{
    return kParameters[static_cast<size_t>(parameter)];
}

std::optional<Parameter> parameterByName(std::string_view name)
{
    for (const auto& p : kParameters)
        if (p.name == name)
            return p.parameter;
    return std::nullopt;
}

std::string_view unitName(Unit unit)
{
    switch (unit) {
    case Unit::Zloty:
        return "zł";
    case Unit::Percent:
        return "%";
    case Unit::Months:
        return "miesięcy";
    case Unit::Years:
        return "lat";
    case Unit::Days:
        return "dni";
    }
    return "";
}

int unitDecimals(Unit unit)
{
    return unit == Unit::Zloty || unit == Unit::Percent ? 2 : 0;
}

}  // namespace current_rules
