// One click of the calculate command, each number conversion alone, and the
// least a click could do with the standard library, in the same run so the
// figures compare on the same machine and load.

#include "calc/calculate.h"
#include "calc/number_text.h"
#include "click_cases.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

using bench::polish;

void BM_Click(benchmark::State& state, const bench::ClickCase& c)
{
    calc::WindowTexts window = bench::windowWith(c.texts);
    for (auto _ : state) {
        calc::obliczeniaClick(window, polish());  // 15 reads, 6 writes
        benchmark::DoNotOptimize(window.results.data());
        benchmark::ClobberMemory();
    }
    for (size_t i = 0; i < window.results.size(); ++i)
        if (window.results[i] != c.polish[i])
            state.SkipWithError("the click wrote other results");
}
BENCHMARK_CAPTURE(BM_Click, example, bench::kClickCases[0]);
BENCHMARK_CAPTURE(BM_Click, every_field, bench::kClickCases[1]);

// What any click has to do at least (bench::baseline). The texts written are
// checked after the loop: they must be the click's real results.
void BM_Baseline(benchmark::State& state, const bench::ClickCase& c)
{
    const bench::Results results = bench::clickResults(c.texts);
    bench::BaselineOutput out;
    for (auto _ : state) {
        bench::clobberMemory();
        bench::baseline(c.texts, results, out);
        benchmark::DoNotOptimize(out.sum);
    }
    if (!bench::baselineWrote(out, c.baseline))
        state.SkipWithError("the baseline wrote other texts than the click's results");
}
BENCHMARK_CAPTURE(BM_Baseline, example, bench::kClickCases[0]);
BENCHMARK_CAPTURE(BM_Baseline, every_field, bench::kClickCases[1]);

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

// The click's road: straight to a single, short for plain texts.
void BM_StrToSingle(benchmark::State& state, std::string_view text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(calc::StrToSingle(text, polish()));
    }
}
BENCHMARK_CAPTURE(BM_StrToSingle, 4000, std::string_view("4000"));
BENCHMARK_CAPTURE(BM_StrToSingle, 12345_67, std::string_view("12345,67"));
BENCHMARK_CAPTURE(BM_StrToSingle, 14_9999999, std::string_view("14,9999999"));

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
