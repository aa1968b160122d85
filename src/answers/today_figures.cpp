#include "answers/today_figures.h"

#include "answers/today_inputs.h"
#include "answers/today_report.h"

#include <algorithm>
#include <array>

namespace answers {
namespace {

constexpr std::array<FigureKind, 18> kKinds{{
    {"grupa", "Grupa (podstawa)", "", true, false},
    {"grupa_nazwa", "Grupa", "", false, true},
    {"brak_prawa", "Prawo do emerytury", "", false, true},
    {"wysluga", "Wysługa", "%", true, true},
    {"brutto", "Emerytura brutto", "zł", true, true},
    {"zdrowotna", "Składka zdrowotna", "zł", true, true},
    {"podatek", "Zaliczka na podatek", "zł", true, true},
    {"netto", "Na rękę miesięcznie", "zł", true, true},
    {"zaliczki_roczne", "Zaliczki w roku", "zł", true, false},
    {"podatek_roczny", "Podatek za rok", "zł", true, false},
    {"zwrot_roczny", "Zwrot w rozliczeniu rocznym", "zł", true, false},
    {"doplata_roczna", "Dopłata w rozliczeniu rocznym", "zł", true, false},
    {"netto_roczne", "Na rękę w roku", "zł", true, true},
    {"netto_roczne_bez_15aa", "Na rękę w roku bez art. 15aa", "zł", true, false},
    {"prawo_od", "Prawo do emerytury od", "", true, false},
    {"staz_pelny_od", "Staż pełny od", "", true, false},
    {"uwaga", "Uwaga", "", false, true},
    {"korzystniejszy", "Korzystniejszy system", "", false, true},
}};

// A text of several lines as one: each line end and the indent after it a blank.
std::string oneLine(const std::string& text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line += text[i];
            continue;
        }
        line += ' ';
        while (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
    }
    return line;
}

std::string betterText(const current_rules::Estimate& e)
{
    if (!e.newSystem)
        return {};
    switch (better(e)) {
    case Better::OldSystem:
        return "stary";
    case Better::NewSystem:
        return "nowy";
    case Better::Equal:
        return "oba tyle samo";
    }
    return {};
}

}  // namespace

std::span<const FigureKind> todayFigureKinds()
{
    return kKinds;
}

std::vector<Figure> todayFigures(const current_rules::Estimate& e, const calc::Separators& s)
{
    const bool entitled = e.main.percent.entitled;
    const auto amount = [&](current_rules::Grosze g) { return entitled ? answers::formatMoney(g, s) : ""; };
    const current_rules::YearTotals& y = e.main.year;
    const std::array<std::string, kKinds.size()> values{
        std::string(e.group->code) + (e.exception == current_rules::ExceptionStatus::Applies ? " i 15aa" : ""),
        std::string(e.group->name),
        entitled ? "" : "nie: " + missingText(e) + "; " + arisesText(e),
        entitled ? answers::formatPercent(e.main.percent.percent, s) : "",
        amount(e.main.gross),
        amount(y.monthly.health),
        amount(y.monthly.tax),
        amount(y.monthly.net),
        amount(y.advancesTotal),
        amount(y.annualTaxDue),
        amount(std::max<current_rules::Grosze>(0, -y.settlement)),
        amount(std::max<current_rules::Grosze>(0, y.settlement)),
        amount(y.netTotal),
        e.withoutException ? amount(e.withoutException->year.netTotal) : "",
        entitled ? "" : current_rules::isoText(e.rightArises),
        e.serviceAhead ? current_rules::isoText(e.serviceCompleted) : "",
        e.serviceAhead ? oneLine(serviceAheadText(e)) : "",
        entitled ? betterText(e) : "",
    };
    std::vector<Figure> figures;
    figures.reserve(kKinds.size());
    for (size_t i = 0; i < kKinds.size(); ++i)
        figures.push_back({&kKinds[i], values[i]});
    return figures;
}

std::string withUnit(const Figure& figure)
{
    if (figure.value.empty() || figure.kind->unit.empty())
        return figure.value;
    if (figure.kind->unit == "%")
        return figure.value + "%";
    return figure.value + " " + std::string(figure.kind->unit);
}

std::string todayHeadline(const current_rules::Estimate& e, const calc::Separators& s)
{
    const std::string rules = "według przepisów " + std::to_string(e.rules->year) + " r.";
    if (!e.main.percent.entitled)
        return "Emerytura " + rules + ": jeszcze bez prawa (" + missingText(e) + "; prawo powstaje "
            + current_rules::polishText(e.rightArises) + ")";
    return "Na rękę " + rules + ": " + money(e.main.year.monthly.net, s) + " miesięcznie, "
        + money(e.main.year.netTotal, s) + " w roku";
}

}  // namespace answers
