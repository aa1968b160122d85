// One click of the calculate command, each number conversion alone, and the
// least a click could do with the standard library, in the same run so the
// figures compare on the same machine and load.

#include "calc/calculate.h"
#include "calc/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

namespace {

using Texts = std::array<std::string_view, calc::kEntryFieldCount>;  // in EntryField order

// dochod_brutto 4000, lata_policja 20, every other field "0".
constexpr Texts kExample{"4000", "0", "0", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr Texts kEveryField{"5000", "150", "3", "25", "6", "2", "3", "1", "4", "4", "2", "2", "6", "3", "0"};

const calc::Separators& polish()
{
    static const calc::Separators separators(U',', U'\u00a0');
    return separators;
}

calc::WindowTexts windowWith(const Texts& texts)
{
    calc::WindowTexts window;
    for (size_t i = 0; i < texts.size(); ++i)
        window.entries[i] = texts[i];
    return window;
}

void BM_Click(benchmark::State& state, const Texts& texts)
{
    calc::WindowTexts window = windowWith(texts);
    for (auto _ : state) {
        calc::obliczeniaClick(window, polish());  // 15 reads, 6 writes
        benchmark::DoNotOptimize(window.results.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Click, example, kExample);
BENCHMARK_CAPTURE(BM_Click, every_field, kEveryField);

// The 15 texts read with std::from_chars and the click's six results written
// with std::to_chars (fixed, two decimals): what any click has to do at least.
void BM_Baseline(benchmark::State& state, const Texts& texts)
{
    calc::WindowTexts window = windowWith(texts);
    calc::PensionSteps steps;
    calc::obliczeniaClick(window, polish(), &steps);
    const std::array<float, calc::kResultBoxCount> results{steps.base,   steps.percent, steps.gross,
                                                           steps.health, steps.tax,     steps.net};
    std::array<std::array<char, 64>, calc::kResultBoxCount> buffers{};
    for (auto _ : state) {
        for (const std::string_view text : texts) {
            float value = 0;
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(parsed.ec);
            benchmark::DoNotOptimize(value);
        }
        for (size_t i = 0; i < results.size(); ++i) {
            float value = results[i];
            benchmark::DoNotOptimize(value);
            auto& buffer = buffers[i];
            const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                               std::chars_format::fixed, 2);
            benchmark::DoNotOptimize(written.ptr);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Baseline, example, kExample);
BENCHMARK_CAPTURE(BM_Baseline, every_field, kEveryField);

void BM_StrToFloat(benchmark::State& state, std::string_view text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(calc::StrToFloat(text, polish()));
    }
}
BENCHMARK_CAPTURE(BM_StrToFloat, 4000, std::string_view("4000"));
BENCHMARK_CAPTURE(BM_StrToFloat, 12_5, std::string_view("12,5"));
BENCHMARK_CAPTURE(BM_StrToFloat, 14_9999999, std::string_view("14,9999999"));

void BM_FloatToStrF(benchmark::State& state, float value)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(calc::FloatToStrF(value, calc::TFloatFormat::ffNumber, 7, 2, polish()));
    }
}
BENCHMARK_CAPTURE(BM_FloatToStrF, 4333_3335, 4333.3335f);
BENCHMARK_CAPTURE(BM_FloatToStrF, 0_125, 0.125f);
BENCHMARK_CAPTURE(BM_FloatToStrF, 12345678, 12345678.f);

void BM_RoundTo(benchmark::State& state, float value)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(calc::RoundTo(value, 0));
    }
}
BENCHMARK_CAPTURE(BM_RoundTo, 201_5, 201.5f);

}  // namespace

BENCHMARK_MAIN();
