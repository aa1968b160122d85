// The law put together: its values in order of date and each day's rules,
// built once (the built-in law, a user's file, the law as it stood). Apart
// from the lookups in law.cpp, which the planner makes for every month and
// the WebAssembly build compiles for speed; this is compiled small.
#include "law.h"

#include <algorithm>
#include <utility>

namespace current_rules {

namespace {

// The planner's assumption, not a figure of a day's rules: it need not reach
// back as far as they do, and a law as it stood on a day keeps it whole.
bool plannerAssumption(Parameter p)
{
    return p == Parameter::PayRaise || p == Parameter::InflationTarget || p == Parameter::WorkUntilAge;
}

// Figures of a day's rules (YearRules); the others are read where they are
// used and need not reach back as far.
bool inDayRules(Parameter p)
{
    using P = Parameter;
    switch (p) {
    case P::PayRaise:
    case P::InflationTarget:
    case P::WorkUntilAge:
    case P::EarningsLowerThreshold:
    case P::EarningsUpperThreshold:
    case P::EarningsMostReduction:
    case P::EarningsUpperShare:
    case P::LatestServiceAge:
        return false;
    default:
        return true;
    }
}

std::int64_t valueOn(const Law& law, Parameter p, const Date& day)
{
    return law.on(p, day)->value;
}

int whole(std::int64_t value)
{
    return static_cast<int>(value);  // within the parameter's range
}

}  // namespace

Law::Law(const std::vector<LawValue>& values, std::vector<LifeTable> lifeTables) : lifeTables_(std::move(lifeTables))
{
    for (const LawValue& v : values)
        series_[static_cast<size_t>(v.parameter)].push_back(v);
    for (auto& s : series_)
        std::stable_sort(s.begin(), s.end(), [](const LawValue& a, const LawValue& b) { return a.from < b.from; });
    build();
}

void Law::build()
{
    for (const auto& p : parameters())
        if (series_[static_cast<size_t>(p.parameter)].empty())
            throw LawFileError(0, "brak wartości „" + std::string(p.name) + "”");
    Date complete;
    std::vector<Date> changes;
    for (const auto& p : parameters()) {
        if (!inDayRules(p.parameter))
            continue;
        const auto& s = series(p.parameter);
        complete = std::max(complete, s.front().from);
        for (const LawValue& v : s)
            changes.push_back(v.from);
    }
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    periods_.clear();
    for (const Date& day : changes)
        if (!(day < complete))
            periods_.push_back(figuresOn(day));
    years_.clear();
    for (int year = complete.year; year <= newestPublished().year; ++year) {
        YearRules rules = *rulesOn(Date{year, kMonthsPerYear, 31});
        rules.year = year;
        years_.push_back(rules);
    }
}

YearRules Law::figuresOn(const Date& day) const
{
    using P = Parameter;
    YearRules r;
    r.year = day.year;
    r.from = day;
    r.healthRate = valueOn(*this, P::HealthRate, day);
    r.taxRate = valueOn(*this, P::TaxRate, day);
    r.monthlyTaxReduction = valueOn(*this, P::MonthlyTaxReduction, day);
    r.annualThreshold = valueOn(*this, P::AnnualThreshold, day);
    r.upperTaxRate = valueOn(*this, P::UpperTaxRate, day);
    r.indexation = valueOn(*this, P::Indexation, day);
    r.minimumPension = valueOn(*this, P::MinimumPension, day);
    r.thirteenthPension = valueOn(*this, P::ThirteenthPension, day);
    r.fourteenthThreshold = valueOn(*this, P::FourteenthThreshold, day);
    r.fourteenthFloor = valueOn(*this, P::FourteenthFloor, day);
    ServicePayRules& s = r.servicePay;
    s.allowanceFromMonths = whole(valueOn(*this, P::AllowanceFrom, day));
    s.allowance = valueOn(*this, P::Allowance, day);
    s.higherAllowanceFromMonths = whole(valueOn(*this, P::HigherAllowanceFrom, day));
    s.higherAllowance = valueOn(*this, P::HigherAllowance, day);
    s.longServiceFromMonths = whole(valueOn(*this, P::LongServiceFrom, day));
    s.longServiceFirst = valueOn(*this, P::LongServiceFirst, day);
    s.longServiceStep = valueOn(*this, P::LongServiceStep, day);
    s.longServiceCap = valueOn(*this, P::LongServiceCap, day);
    s.longServiceInBaseFromMonths = whole(valueOn(*this, P::LongServiceInBaseFrom, day));
    s.severanceMonths = whole(valueOn(*this, P::SeveranceMonths, day));
    s.severanceFreeYears = whole(valueOn(*this, P::SeveranceFreeYears, day));
    s.severanceStep = valueOn(*this, P::SeveranceStep, day);
    s.severanceMostMonths = whole(valueOn(*this, P::SeveranceMost, day));
    s.severanceRoundUpAbove = whole(valueOn(*this, P::SeveranceRoundUpAbove, day));
    s.leaveDayDivisor = whole(valueOn(*this, P::LeaveDayDivisor, day));
    s.payCosts = valueOn(*this, P::PayCosts, day);
    s.awardFromMonths = whole(valueOn(*this, P::AwardFromMonths, day));
    s.art117FromMonths = whole(valueOn(*this, P::Art117FromYears, day)) * kMonthsPerYear;
    s.art117Months = whole(valueOn(*this, P::Art117Months, day));
    r.employeeContributions = valueOn(*this, P::EmployeeContributions, day);
    return r;
}

Law Law::withFile(std::string_view text, const std::string& fileName) const
{
    const std::vector<LawValue> added = readLawFile(text);
    if (added.empty())
        throw LawFileError(0, "plik nie zawiera żadnej wartości");
    Law law = *this;
    Date newest;
    for (const LawValue& v : added) {
        auto& s = law.series_[static_cast<size_t>(v.parameter)];
        const auto at = std::lower_bound(s.begin(), s.end(), v.from,
                                         [](const LawValue& a, const Date& d) { return a.from < d; });
        if (at != s.end() && at->from == v.from)
            *at = v;
        else
            s.insert(at, v);
        newest = std::max(newest, v.from);
    }
    law.user_ = UserFile{fileName, newest};
    law.build();
    return law;
}

Law Law::until(const Date& day) const
{
    Law law = *this;
    for (const auto& p : parameters()) {
        if (plannerAssumption(p.parameter))
            continue;
        auto& s = law.series_[static_cast<size_t>(p.parameter)];
        s.erase(std::remove_if(s.begin(), s.end(), [&](const LawValue& v) { return day < v.from; }), s.end());
    }
    law.build();
    return law;
}

}  // namespace current_rules
