// The command-line tool's --batch mode, in-process: JSON Lines in, one result
// object per line out.

#include "cli/cli.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

constexpr int kLines = 100'000;

// Rows like the example: various pay, raise and years of service, now and
// then a few more periods and the health points.
std::string batchInput()
{
    std::string input;
    for (int i = 0; i < kLines; ++i) {
        input += "{\"dochod_brutto\":\"" + std::to_string(3000 + (i * 37) % 5000) + "\"";
        if (i % 3 == 0)
            input += ",\"podwyzka_brutto\":\"" + std::to_string(i % 400) + ",5\"";
        input += ",\"lata_policja\":\"" + std::to_string(15 + i % 20) + "\"";
        if (i % 4 == 0)
            input += ",\"miesiace_policja\":\"" + std::to_string(i % 12) + "\",\"lata_cywil\":\"3\"";
        if (i % 5 == 0)
            input += ",\"lata_szkola\":\"5\",\"procenty_zdrowie\":\"" + std::to_string(i % 7) + "\"";
        input += "}\n";
    }
    return input;
}

// The argument is the number of jobs; the time is wall time, since the
// workers' processor time is not the calling thread's.
void BM_Batch(benchmark::State& state)
{
    const std::string input = batchInput();
    const calc::Separators polish(U',', U'\u00a0');
    const std::string jobs = std::to_string(state.range(0));
    const char* const argv[] = {"wiekola-cli", "--batch", "--jobs", jobs.c_str()};
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        if (cli::run(4, argv, in, out, err, polish) != 0) {
            state.SkipWithError("the batch reported an error");
            break;
        }
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
