#include "year_amounts.h"

namespace current_rules {

BasisPoints indexationOf(const Law& law, int year, const PlanAssumptions& a)
{
    const LawValue* published = law.publishedIn(Parameter::Indexation, year);
    return published ? published->value : a.indexation;
}

int marchYear(const Date& day)
{
    return day.month >= kMarch ? day.year : day.year - 1;
}

// Both acts set the 13th and the 14th to the minimum pension in force from
// 1 March of their year, and the minimum rises with the indexation; held at
// the last published amount they would fall behind the pensions year by year.
YearAmounts::YearAmounts(const Law& law, const Date& first, const Date& last, const PlanAssumptions& a)
    : firstYear_(marchYear(first))
{
    for (const Parameter p : {Parameter::MinimumPension, Parameter::ThirteenthPension}) {
        std::vector<Grosze>& amounts = p == Parameter::MinimumPension ? minimum_ : thirteenth_;
        for (int year = firstYear_; year <= marchYear(last); ++year) {
            const Date march{year, kMarch, 1};
            if (const LawValue* published = law.publishedIn(p, year); published && !(march < published->from))
                amounts.push_back(published->value);
            else if (!amounts.empty())
                amounts.push_back(percentOf(amounts.back(), indexationOf(law, year, a)));
            else
                amounts.push_back(carriedOn(law, p, year, a));
        }
    }
}

YearRules YearAmounts::on(YearRules rules, const Date& day) const
{
    const int year = marchYear(day);
    if (year < firstYear_ || year - firstYear_ >= static_cast<int>(minimum_.size()))
        return rules;
    rules.minimumPension = minimum_[year - firstYear_];
    rules.thirteenthPension = thirteenth_[year - firstYear_];
    return rules;
}

Grosze YearAmounts::carriedOn(const Law& law, Parameter p, int year, const PlanAssumptions& a)
{
    const Date march{year, kMarch, 1};
    const LawValue* base = nullptr;
    for (const LawValue& v : law.series(p))
        if (!v.assumed && !(march < v.from))
            base = &v;
    if (!base) {
        const LawValue* inForce = law.on(p, march);
        return inForce ? inForce->value : 0;
    }
    Grosze amount = base->value;
    for (int y = marchYear(base->from) + 1; y <= year; ++y)
        amount = percentOf(amount, indexationOf(law, y, a));
    return amount;
}

}  // namespace current_rules
