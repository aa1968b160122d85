#include "formats/chart_svg.h"

#include "answers/breakdown.h"
#include "answers/today_inputs.h"
#include "answers/today_texts.h"
#include "calc/number_text.h"
#include "calc/portable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace formats {
namespace {

constexpr double kWidth = 760, kHeight = 440;
constexpr double kLeft = 96, kRight = 24, kTop = 56, kBottom = 64;
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;

// Coordinates in the C form SVG requires, whatever the locale.
std::string coord(double v)
{
    std::array<char, 32> buffer{};
    const auto result = calc::toChars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 1);
    return std::string(buffer.data(), result.ptr);
}

std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A round step giving about five intervals up to `max`.
double niceStep(double max)
{
    const double raw = max / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * magnitude)
            return m * magnitude;
    return 10 * magnitude;
}

struct Point {
    double x;
    std::vector<double> values;  // one per series
    std::vector<std::string> texts;
    std::string label;  // under the axis; none when empty
    std::string tip;    // before each value's text in its tooltip
    bool mark;
};

struct Series {
    std::string name;
    std::string label;
    std::string colour;
};

// A line chart of amounts against a run of points: the series, the axis's
// amounts as `tick` writes them, a dashed line where a point is marked.
struct Chart {
    std::string title;
    std::string markText;
    std::vector<Point> points;
    std::function<std::string(double)> tick;
    std::string xTitle = "Lata służby";
    std::string yTitle = "Kwota miesięcznie (zł)";
    std::vector<Series> series{{"brutto", "Wiekola brutto", "#1f5fbf"}, {"netto", "Na rękę (netto)", "#1a8a3a"}};
    std::string markClass = "limit-75";
    bool fromZero = true;          // else the axis starts at a round step below the least value
    bool markBelowLegend = false;  // the mark's words under the legend's line, for a mark anywhere across
};

std::string chartSvg(Chart chart)
{
    std::vector<Point>& points = chart.points;
    double top = 0;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& p : points)
        for (const double v : p.values) {
            top = std::max(top, v);
            least = std::min(least, v);
        }
    const double floorValue = chart.fromZero || points.empty() ? 0 : least;
    const double step = niceStep(top - floorValue > 0 ? top - floorValue : 1);
    const double yMin = chart.fromZero ? 0 : std::floor(floorValue / step) * step;
    const double yMax = std::max(yMin + step, std::ceil(top / step) * step);
    const auto y = [&](double v) { return kTop + kPlotHeight * (1 - (v - yMin) / (yMax - yMin)); };
    const double slot = points.size() > 1 ? kPlotWidth / static_cast<double>(points.size() - 1) : 0;
    for (size_t i = 0; i < points.size(); ++i)
        points[i].x = points.size() > 1 ? kLeft + slot * static_cast<double>(i) : kLeft + kPlotWidth / 2;

    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + coord(kWidth) + "\" height=\"" + coord(kHeight)
        + "\" viewBox=\"0 0 " + coord(kWidth) + " " + coord(kHeight)
        + "\" font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + coord(kWidth / 2)
        + "\" y=\"28\" text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\">" + escape(chart.title)
        + "</text>\n";

    // Horizontal grid with amounts.
    for (double v = yMin; v <= yMax + step / 2; v += step) {
        svg += "<line x1=\"" + coord(kLeft) + "\" y1=\"" + coord(y(v)) + "\" x2=\"" + coord(kLeft + kPlotWidth)
            + "\" y2=\"" + coord(y(v)) + "\" stroke=\"#dddddd\"/>\n";
        svg += "<text x=\"" + coord(kLeft - 8) + "\" y=\"" + coord(y(v) + 4) + "\" text-anchor=\"end\">"
            + escape(chart.tick(v)) + "</text>\n";
    }
    svg += "<line x1=\"" + coord(kLeft) + "\" y1=\"" + coord(kTop) + "\" x2=\"" + coord(kLeft) + "\" y2=\""
        + coord(kTop + kPlotHeight) + "\" stroke=\"black\"/>\n";
    svg += "<line x1=\"" + coord(kLeft) + "\" y1=\"" + coord(kTop + kPlotHeight) + "\" x2=\""
        + coord(kLeft + kPlotWidth) + "\" y2=\"" + coord(kTop + kPlotHeight) + "\" stroke=\"black\"/>\n";
    svg += "<text x=\"" + coord(kLeft + kPlotWidth / 2) + "\" y=\"" + coord(kHeight - 16)
        + "\" text-anchor=\"middle\" font-weight=\"bold\">" + escape(chart.xTitle) + "</text>\n";
    svg += "<text transform=\"translate(18 " + coord(kTop + kPlotHeight / 2)
        + ") rotate(-90)\" text-anchor=\"middle\" font-weight=\"bold\">" + escape(chart.yTitle) + "</text>\n";

    for (const auto& p : points) {
        if (!p.label.empty())
            svg += "<text x=\"" + coord(p.x) + "\" y=\"" + coord(kTop + kPlotHeight + 18) + "\" text-anchor=\"middle\">"
                + escape(p.label) + "</text>\n";
        if (p.mark) {
            svg += "<line class=\"" + chart.markClass + "\" x1=\"" + coord(p.x) + "\" y1=\"" + coord(kTop) + "\" x2=\""
                + coord(p.x) + "\" y2=\"" + coord(kTop + kPlotHeight)
                + "\" stroke=\"#cc0000\" stroke-dasharray=\"6 4\"/>\n";
            // Under the legend, the words on the side of the mark with the room.
            const bool right = chart.markBelowLegend && p.x < kLeft + kPlotWidth / 2;
            svg += "<text x=\"" + coord(right ? p.x + 4 : p.x - 4) + "\" y=\""
                + coord(kTop + (chart.markBelowLegend ? 30 : 14)) + "\" text-anchor=\"" + (right ? "start" : "end")
                + "\" fill=\"#cc0000\">" + escape(chart.markText) + "</text>\n";
        }
    }

    double legendX = kLeft + 12;
    for (size_t k = 0; k < chart.series.size(); ++k) {
        const Series& s = chart.series[k];
        std::string path;
        for (const auto& p : points)
            path += (path.empty() ? "" : " ") + coord(p.x) + "," + coord(y(p.values[k]));
        svg += "<polyline class=\"" + s.name + "\" fill=\"none\" stroke=\"" + s.colour
            + "\" stroke-width=\"2.5\" points=\"" + path + "\"/>\n";
        for (const auto& p : points)
            svg += "<circle class=\"" + s.name + "\" cx=\"" + coord(p.x) + "\" cy=\"" + coord(y(p.values[k]))
                + "\" r=\"3.5\" fill=\"" + s.colour + "\"><title>" + escape(p.tip) + ": " + escape(p.texts[k])
                + "</title></circle>\n";
        svg += "<rect x=\"" + coord(legendX) + "\" y=\"" + coord(kTop + 6) + "\" width=\"14\" height=\"4\" fill=\""
            + s.colour + "\"/>\n";
        svg += "<text x=\"" + coord(legendX + 20) + "\" y=\"" + coord(kTop + 12) + "\">" + s.label + "</text>\n";
        legendX += 150;
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace

std::string projectionChartSvg(const std::vector<answers::ProjectionRow>& rows, const calc::Separators& separators)
{
    const auto number = [&](float v) { return calc::FloatToStrF(v, calc::TFloatFormat::ffNumber, 7, 2, separators); };
    Chart chart{"Emerytura według lat służby",
                "limit " + answers::plainNumber(calc::kPercentCap) + "% wysługi",
                {},
                [&](double v) { return number(static_cast<float>(v)); }};
    for (const auto& row : rows)
        if (row.click.calculated)
            chart.points.push_back({0,
                                    {row.click.steps.gross, row.click.steps.net},
                                    {number(row.click.steps.gross), number(row.click.steps.net)},
                                    row.years,
                                    row.years + " lat",
                                    row.reachesCap75});
    return chartSvg(std::move(chart));
}

std::string todayProjectionChartSvg(const std::vector<answers::TodayProjectionRow>& rows,
                                    const calc::Separators& separators)
{
    if (rows.empty())
        return {};
    const current_rules::Estimate& first = rows.front().estimate;
    const auto money = [&](current_rules::Grosze g) { return answers::formatMoney(g, separators); };
    Chart chart{"Emerytura według lat służby – " + answers::estimateTitle(*first.rules),
                "limit " + answers::rateText(first.main.rules.cap, separators) + " wysługi",
                {},
                [&](double zloty) { return money(std::llround(zloty * 100)); }};
    for (const auto& row : rows) {
        const current_rules::Variant& v = row.estimate.main;
        if (!v.percent.entitled)
            continue;
        const current_rules::Grosze net = v.year.monthly.net;
        const std::string service = answers::serviceText(row.policeMonths);
        chart.points.push_back({0,
                                {static_cast<double>(v.gross) / 100, static_cast<double>(net) / 100},
                                {money(v.gross), money(net)},
                                service,
                                service + " lat",
                                row.reachesCap});
    }
    return chartSvg(std::move(chart));
}

namespace {

// Two charts one above the other in one document: the second's own
// document nested below the first's.
std::string stacked(const std::string& upper, const std::string& lower)
{
    const auto body = [](const std::string& svg, double y) {
        std::string inner = svg.substr(svg.find("<svg "));
        inner.insert(4, " x=\"0\" y=\"" + coord(y) + "\"");
        return inner;
    };
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + coord(kWidth) + "\" height=\"" + coord(2 * kHeight)
        + "\" viewBox=\"0 0 " + coord(kWidth) + " " + coord(2 * kHeight) + "\">\n";
    svg += body(upper, 0) + body(lower, kHeight) + "</svg>\n";
    return svg;
}

}  // namespace

std::string planChartSvg(const answers::PlanAnswer& answer, const calc::Separators& separators)
{
    const current_rules::LeavingPlan& plan = answer.plan;
    if (!plan.firstPossible)
        return {};
    const auto money = [&](current_rules::Grosze g) { return answers::formatMoney(g, separators); };
    const auto date = [](const current_rules::Date& d) {
        return (d.month < 10 ? "0" : "") + std::to_string(d.month) + "." + std::to_string(d.year);
    };
    const std::string valueTitle = plan.lifetime ? "wartość na całe życie (zł z dziś)" : "razem na rękę";
    // The axis in whole złoty: a lifetime's millions leave the grosze no room.
    const auto tick = [&](double zloty) { return answers::formatZloty(std::llround(zloty * 100), separators); };
    Chart chart{"Kiedy odejść – " + valueTitle + " do " + current_rules::polishText(plan.windowEnd), "", {}, tick};
    chart.markBelowLegend = true;
    chart.xTitle = "Odejście z końcem miesiąca";
    chart.yTitle = plan.lifetime ? "Wartość na całe życie (zł)" : "Razem na rękę (zł)";
    chart.series = {{"wartosc", plan.lifetime ? "Wartość" : "Razem na rękę", "#1a8a3a"}};
    if (answer.withoutEarnings)
        chart.series = {{"wartosc", "Z zarobkami", "#1a8a3a"}, {"bez_zarobkow", "Bez zarobków", "#1f5fa8"}};
    chart.markClass = "najwiecej";
    chart.fromZero = false;
    const std::optional<std::size_t> marked = plan.recommended ? plan.recommended : plan.best;
    for (std::size_t i = *plan.firstPossible; i < plan.options.size(); ++i) {
        const current_rules::LeavingOption& o = plan.options[i];
        const bool mark = marked && i == *marked;
        if (mark)
            chart.markText = (plan.recommended ? "najkorzystniej: " : "najwięcej w horyzoncie: ") + date(o.lastDay);
        // a label each January, and the first
        const std::string label = i == *plan.firstPossible ? date(o.lastDay)
            : o.lastDay.month == 1                         ? std::to_string(o.lastDay.year)
                                                           : std::string();
        std::vector<double> values{static_cast<double>(o.value) / 100};
        std::vector<std::string> texts{money(o.value)};
        if (answer.withoutEarnings) {
            const current_rules::Grosze none = answer.withoutEarnings->options[i].value;
            values.push_back(static_cast<double>(none) / 100);
            texts.push_back(money(none));
        }
        chart.points.push_back({0, values, texts, label, current_rules::polishText(o.lastDay), mark});
    }
    std::string upper = chartSvg(std::move(chart));
    if (plan.cumulative.empty() || !plan.cumulativeOf)
        return upper;

    const current_rules::LeavingOption& later = plan.options[*plan.cumulativeOf];
    Chart difference{
        "Odejście " + date(later.lastDay) + " względem " + date(plan.options[*plan.firstPossible].lastDay)
            + (plan.lifetime ? " – różnica narastająco (zł z dziś, bez ważenia)" : " – różnica narastająco (zł)"),
        "",
        {},
        tick};
    difference.markBelowLegend = true;
    difference.xTitle = plan.lifetime ? "Wiek (lata)" : "Lata od następnego miesiąca";
    difference.yTitle = "Różnica narastająco (zł)";
    difference.series = {{"roznica", "Różnica", "#8a1a6a"}};
    difference.markClass = "zwrot";
    difference.fromZero = false;
    bool marking = later.breakEven == current_rules::LeavingOption::BreakEven::At;
    for (const auto& p : plan.cumulative) {
        const int years = p.ageMonths / current_rules::kMonthsPerYear;
        const bool mark = marking && p.ageMonths >= later.breakEvenAgeMonths && p.difference >= 0;
        if (mark) {
            difference.markText = "zwrot: " + answers::breakEvenText(later, plan.lifetime);
            marking = false;
        }
        difference.points.push_back({0,
                                     {static_cast<double>(p.difference) / 100},
                                     {money(p.difference)},
                                     years % 5 == 0 ? std::to_string(years) : std::string(),
                                     std::to_string(years) + (plan.lifetime ? " lat" : " lat od dziś"),
                                     mark});
    }
    return stacked(upper, chartSvg(std::move(difference)));
}

}  // namespace formats
