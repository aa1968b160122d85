#pragma once
// The two clicks the benchmarks measure, their pinned results, and the least
// any click has to do with the standard library: 15 texts read with
// std::from_chars and the click's real six results written with std::to_chars.

#include "calc/calculate.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace bench {

using Texts = std::array<std::string_view, calc::kEntryFieldCount>;  // in EntryField order
using Results = std::array<float, calc::kResultBoxCount>;
using ResultTexts = std::array<std::string_view, calc::kResultBoxCount>;

struct ClickCase {
    std::string_view name;
    Texts texts;
    ResultTexts polish;    // what the click writes under Polish settings
    ResultTexts baseline;  // what std::to_chars writes for the same results
};

inline constexpr std::array<ClickCase, 2> kClickCases{{
    // dochod_brutto 4000, lata_policja 20, every other field "0".
    {"example",
     {"4000", "0", "0", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
     {"4\u00a0333,33", "53,00", "2\u00a0296,67", "206,70", "211,00", "1\u00a0878,97"},
     {"4333.33", "53.00", "2296.67", "206.70", "211.00", "1878.97"}},
    {"every_field",
     {"5000", "150", "3", "25", "6", "2", "3", "1", "4", "4", "2", "2", "6", "3", "0"},
     {"5\u00a0579,17", "78,00", "4\u00a0351,75", "391,66", "442,00", "3\u00a0518,09"},
     {"5579.17", "78.00", "4351.75", "391.66", "442.00", "3518.09"}},
}};

inline const calc::Separators& polish()
{
    static const calc::Separators separators(U',', U'\u00a0');
    return separators;
}

inline calc::WindowTexts windowWith(const Texts& texts)
{
    calc::WindowTexts window;
    for (size_t i = 0; i < texts.size(); ++i)
        window.entries[i] = texts[i];
    return window;
}

// The click's six results as singles, in ResultBox order.
inline Results clickResults(const Texts& texts)
{
    calc::WindowTexts window = windowWith(texts);
    calc::PensionSteps s;
    calc::obliczeniaClick(window, polish(), &s);
    return {s.base, s.percent, s.gross, s.health, s.tax, s.net};
}

struct BaselineOutput {
    std::array<std::array<char, 32>, calc::kResultBoxCount> buffers{};
    std::array<size_t, calc::kResultBoxCount> sizes{};
    float sum = 0;  // of the values read, so that the reads are used
};

// Never inlined, and the caller hides the arguments behind a memory clobber:
// every call reads the texts and the results from memory and formats them.
// The callers check the texts written after their loops (see baselineWrote),
// and `objdump -dC build/bin/wiekola-count` shows the loop here loading each
// value for std::to_chars from the results array (movss (%r13,%rbx,4)).
[[gnu::noinline]] inline void baseline(const Texts& texts, const Results& results, BaselineOutput& out)
{
    float sum = 0;
    for (const std::string_view text : texts) {
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        sum += value;
    }
    out.sum = sum;
    for (size_t i = 0; i < results.size(); ++i) {
        auto& buffer = out.buffers[i];
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), results[i],
                                           std::chars_format::fixed, 2);
        out.sizes[i] = static_cast<size_t>(written.ptr - buffer.data());
    }
}

// Whether the baseline wrote the texts expected of the click's results.
inline bool baselineWrote(const BaselineOutput& out, const ResultTexts& expected)
{
    for (size_t i = 0; i < expected.size(); ++i)
        if (std::string_view(out.buffers[i].data(), out.sizes[i]) != expected[i])
            return false;
    return true;
}

// Tells the compiler that anything in memory may have changed or be read.
inline void clobberMemory()
{
    asm volatile("" : : : "memory");
}

}  // namespace bench
