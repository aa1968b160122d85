#include "law.h"

#include <algorithm>

namespace current_rules {

const LawValue* Law::on(Parameter parameter, const Date& day) const
{
    const auto& s = series(parameter);
    const auto after = std::upper_bound(s.begin(), s.end(), day,
                                        [](const Date& d, const LawValue& v) { return d < v.from; });
    return after == s.begin() ? nullptr : &*(after - 1);
}

const LawValue& Law::newest(Parameter parameter) const
{
    return series(parameter).back();
}

const LawValue* Law::publishedIn(Parameter parameter, int year) const
{
    for (const LawValue& v : series(parameter))
        if (v.from.year == year && !v.assumed)
            return &v;
    return nullptr;
}

std::span<const LawValue> Law::series(Parameter parameter) const
{
    return series_[static_cast<size_t>(parameter)];
}

const YearRules* Law::rulesOn(const Date& day) const
{
    const auto after = std::upper_bound(periods_.begin(), periods_.end(), day,
                                        [](const Date& d, const YearRules& r) { return d < r.from; });
    return after == periods_.begin() ? nullptr : &*(after - 1);
}

const YearRules* Law::rulesForYear(int year) const
{
    for (const YearRules& r : years_)
        if (r.year == year)
            return &r;
    return nullptr;
}

const LifeTable* Law::lifeTable(Sex sex) const
{
    const LifeTable* newest = nullptr;
    for (const LifeTable& t : lifeTables_)
        if (t.sex == sex && (newest == nullptr || newest->year < t.year))
            newest = &t;
    return newest;
}

Date Law::newestPublished() const
{
    Date newest;
    for (const auto& s : series_)
        for (const LawValue& v : s)
            if (!v.assumed)
                newest = std::max(newest, v.from);
    return newest;
}

Date Law::newestReading() const
{
    Date newest;
    for (const auto& s : series_)
        for (const LawValue& v : s)
            newest = std::max(newest, v.read);
    return newest;
}

}  // namespace current_rules
