#pragma once
// The figures of law the rules use, by the names the law files give them:
// each with its unit and the range a value may take. The values themselves
// live in the law files (prawo/), never here.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace current_rules {

// zł in grosze, % in hundredths of a percent, the others whole.
enum class Unit { Zloty, Percent, Months, Years, Days };

enum class Parameter {
    HealthRate,
    TaxRate,
    UpperTaxRate,
    AnnualThreshold,
    MonthlyTaxReduction,
    PayCosts,
    Indexation,
    MinimumPension,
    ThirteenthPension,
    FourteenthThreshold,
    FourteenthFloor,
    PayRaise,
    Allowance,
    AllowanceFrom,
    HigherAllowance,
    HigherAllowanceFrom,
    LongServiceFrom,
    LongServiceFirst,
    LongServiceStep,
    LongServiceCap,
    LongServiceInBaseFrom,
    SeveranceMonths,
    SeveranceFreeYears,
    SeveranceStep,
    SeveranceMost,
    SeveranceRoundUpAbove,
    LeaveDayDivisor,
    EarningsLowerThreshold,
    EarningsUpperThreshold,
    EarningsMostReduction,
    EarningsUpperShare,
    LatestServiceAge,
    AwardFromMonths,
    Art117FromYears,
    Art117Months,
    EmployeeContributions,
    InflationTarget,
    WorkUntilAge,
};
inline constexpr int kParameterCount = static_cast<int>(Parameter::WorkUntilAge) + 1;

struct ParameterInfo {
    Parameter parameter;
    std::string_view name;  // as in the law files
    Unit unit;
    // A value outside is a typing error, not law: the ranges only keep the
    // arithmetic far from overflow and catch a misplaced comma.
    std::int64_t least;
    std::int64_t most;
};

std::span<const ParameterInfo> parameters();
const ParameterInfo& info(Parameter parameter);
std::optional<Parameter> parameterByName(std::string_view name);

// "zł", "%", "miesięcy", "lat", "dni"
std::string_view unitName(Unit unit);
// Decimal places the unit's values are written with (2 for zł and %).
int unitDecimals(Unit unit);

}  // namespace current_rules
