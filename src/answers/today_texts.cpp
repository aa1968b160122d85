#include "answers/today_texts.h"

#include "answers/today_inputs.h"
#include "text/polish_count.h"

#include <array>

namespace answers {
namespace {

using current_rules::PeriodKind;

constexpr std::array<PeriodText, 6> kKinds{{
    {PeriodKind::Police, "sluzba", "służba (ogółem)"},
    {PeriodKind::Diver, "nurek_at", "w tym jako nurek lub AT"},
    {PeriodKind::Crew, "lotnik", "w tym personel latający / pływający"},
    {PeriodKind::Harmful, "szkodliwe", "w tym w warunkach szkodliwych"},
    {PeriodKind::Civilian, "cywil", "praca przed służbą („w cywilu”)"},
    {PeriodKind::School, "szkola", "szkoła, studia, okresy nieskładkowe"},
}};

}  // namespace

const PeriodText& periodText(current_rules::PeriodKind kind)
{
    return kKinds[static_cast<size_t>(kind)];
}

std::string ruleText(current_rules::PeriodKind kind, const current_rules::ServiceRules& r, const calc::Separators& s)
{
    switch (kind) {
    case PeriodKind::Police:
        return rateText(r.qualifyingPercent, s) + " za " + serviceText(r.qualifyingMonths) + " + "
            + rateText(r.perFurtherYear, s) + " za każdy dalszy rok";
    case PeriodKind::Diver:
        return rateText(r.diver, s) + " za rok";
    case PeriodKind::Crew:
        return rateText(r.crew, s) + " za rok";
    case PeriodKind::Harmful:
        return rateText(r.harmful, s) + " za rok";
    case PeriodKind::Civilian:
        if (r.civilianHigherMonths > 0)
            return rateText(r.civilianHigher, s) + " za rok przez pierwsze " + serviceText(r.civilianHigherMonths)
                + ", dalej " + rateText(r.civilianLower, s);
        return rateText(r.civilianLower, s) + " za rok (art. 15aa)";
    case PeriodKind::School:
        return rateText(r.school, s) + " za rok";
    }
    return {};
}

std::string serviceText(int months)
{
    const int years = months / current_rules::kMonthsPerYear;
    const int rest = months % current_rules::kMonthsPerYear;
    std::string text;
    if (years > 0 || rest == 0)
        text = text::countText(years, text::kYears);
    if (rest > 0)
        text += (text.empty() ? "" : " ") + std::to_string(rest) + " mies.";
    return text;
}

std::string rateText(current_rules::BasisPoints r, const calc::Separators& s)
{
    std::string text = answers::formatPercent(r, s);
    while (text.back() == '0')
        text.pop_back();
    if (text.ends_with(s.decimal()))
        text.erase(text.size() - s.decimal().size());
    return text + "%";
}

std::string percentText(current_rules::BasisPoints r, const calc::Separators& s)
{
    return answers::formatPercent(r, s) + "%";
}

std::optional<std::string> userLawNote(const current_rules::Law* law)
{
    if (!law || !law->userFile())
        return std::nullopt;
    return "Kwoty prawa uzupełnione plikiem użytkownika „" + law->userFile()->name
        + "” (najnowsza data w pliku: " + current_rules::polishText(law->userFile()->newest) + ")";
}

std::string estimateTitle(const current_rules::YearRules& rules)
{
    return "Szacunek według przepisów obowiązujących w " + std::to_string(rules.year) + " r.";
}

std::string referenceHeading(const current_rules::YearRules& rules, bool estimated)
{
    const std::string what = "Wyniki wzorcowe poniżej: obliczenie według zasad z 2008 r., nie dzisiejsza emerytura";
    if (!estimated)
        return what + ";\n  szacunku według przepisów obowiązujących w " + std::to_string(rules.year)
            + " r. nie policzono – powód niżej";
    return what + " –\n  dzisiejsza jest dalej, w części „" + estimateTitle(rules) + "”";
}

}  // namespace answers
