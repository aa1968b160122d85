#pragma once
// Generated clicks: the window's fifteen texts from a fixed pseudo-random
// sequence, mostly plain amounts, sometimes odd or wrong ones, in either
// language's numbers. The same sequence on every machine, unlike the
// standard distributions.

#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/portable.h"
#include "calc/separators.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace generated {

// splitmix64.
class Sequence {
public:
    uint64_t next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_ = 20080526;
};

inline std::string digits(Sequence& s, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += static_cast<char>('0' + s.below(10));
    return out;
}

// A text as typed: mostly plain amounts, sometimes odd or wrong ones. Every
// draw is its own statement: the order of evaluating operands is unspecified.
inline std::string text(Sequence& s, int typical, const std::string& decimal)
{
    const int kind = s.below(100);
    const int a = s.below(typical + 1);
    const int b = s.below(30);
    const std::string sign = s.below(2) == 0 ? "-" : "";
    const std::string first = digits(s, 1 + s.below(30));
    const std::string second = digits(s, s.below(30));
    switch (kind) {
    case 0:
        return "x";
    case 1:
        return "";
    case 2:
        return "3" + decimal + "4E38";
    case 3:
    case 4:
        return first + decimal + second;
    case 5:
    case 6:
        return sign + std::to_string(a) + decimal + second.substr(0, 2);
    case 7:
    case 8:
        return first.substr(0, 1) + decimal + second + "E" + std::to_string(b * 3 - 45);
    case 9:
    case 10:
        return std::string(" ") + decimal + first.substr(0, 8) + " ";
    case 11:
    case 12:
        return first.substr(0, 4) + "e-" + std::to_string(b * 2);
    case 13:
    case 14:
    case 15:
        return std::to_string(a) + decimal + second.substr(0, 3);
    default:
        return std::to_string(a);
    }
}

inline const calc::Separators& polish()
{
    static const calc::Separators separators(U',', U'\u00a0');
    return separators;
}
inline const calc::Separators& english()
{
    static const calc::Separators separators(U'.', U',');
    return separators;
}

// Click n of the sequence: its separators (the two languages in turn) and
// the window's texts; call with n = 0, 1, 2, ... on one sequence.
inline const calc::Separators& nextClick(Sequence& s, long n, calc::WindowTexts& window)
{
    const calc::Separators& sep = n % 2 == 0 ? polish() : english();
    window = calc::WindowTexts();
    using F = calc::EntryField;
    for (const auto& field : calc::kEntryFields) {
        const bool years = field.unit == calc::kYears;
        const bool months = field.unit == calc::kMonths;
        int typical = years ? 45 : months ? 12 : 20000;
        if (field.field == F::procenty_zdrowie)
            typical = 10;
        window.entry(field.field) = text(s, typical, sep.decimal());
    }
    if (s.below(5) != 0)  // mostly a qualifying service
        window.entry(F::lata_policja) = std::to_string(15 + s.below(25));
    return sep;
}

inline std::string hex(float v)
{
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(calc::bitCast<uint32_t>(v)));
    return buffer;
}

// Runs a click on the window and describes it in one line: its number, the
// texts typed, every stored intermediate as a bit pattern, the six result
// boxes and the error, if any.
using Click = calc::ClickResult (*)(calc::CalcWindow&, const calc::Separators&, calc::PensionSteps*);
inline std::string clickLine(long n, calc::WindowTexts& window, const calc::Separators& separators, Click click)
{
    calc::PensionSteps steps;
    std::string error;
    try {
        click(window, separators, &steps);
    } catch (const calc::Exception& e) {
        error = e.Message();
    }
    std::string line = std::to_string(n);
    for (const auto& entry : window.entries)
        line.append("|").append(entry);
    line += " #";
    for (float v : {steps.base,
                    steps.policeMonths,
                    steps.policePercent,
                    steps.diverMonths,
                    steps.diverPercent,
                    steps.crewMonths,
                    steps.crewPercent,
                    steps.harmfulMonths,
                    steps.harmfulPercent,
                    steps.servicePercent,
                    steps.civilianMonths,
                    steps.civilianPercent,
                    steps.schoolMonths,
                    steps.schoolPercent,
                    steps.percentSum,
                    steps.percentCapped75,
                    steps.percentWithHealth,
                    steps.percent,
                    steps.gross,
                    steps.health,
                    steps.subtracted,
                    steps.taxUnrounded,
                    steps.taxRounded,
                    steps.tax,
                    steps.net})
        line.append(" ").append(hex(v));
    line += " =";
    for (const auto& result : window.results)
        line.append("|").append(result);
    line.append(" !").append(error);
    return line;
}

}  // namespace generated
