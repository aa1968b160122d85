// The command-line tool's --batch mode, in-process, through the descriptor
// streams the tool itself reads and writes: JSON Lines from a temporary file,
// one result object per line to /dev/null.

#include "cli/cli.h"
#include "sysio/fd_streams.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 100'000;

// Rows like the example: various pay, raise and years of service, now and
// then a few more periods and the health points. `firstYears` sets the police
// service: from 15 every row is calculated in full, below it every row takes
// the short road of too little service.
std::string batchInput(int firstYears)
{
    std::string input;
    for (int i = 0; i < kLines; ++i) {
        input += "{\"dochod_brutto\":\"" + std::to_string(3000 + (i * 37) % 5000) + "\"";
        if (i % 3 == 0)
            input += ",\"podwyzka_brutto\":\"" + std::to_string(i % 400) + ",5\"";
        input += ",\"lata_policja\":\"" + std::to_string(firstYears + i % 15) + "\"";
        if (i % 4 == 0)
            input += ",\"miesiace_policja\":\"" + std::to_string(i % 12) + "\",\"lata_cywil\":\"3\"";
        if (i % 5 == 0)
            input += ",\"lata_szkola\":\"5\",\"procenty_zdrowie\":\"" + std::to_string(i % 7) + "\"";
        input += "}\n";
    }
    return input;
}

// A file holding the input, removed at the end; read from its start each time.
class InputFile {
public:
    explicit InputFile(const std::string& content)
    {
        path_ = (std::filesystem::temp_directory_path() / "wiekola-bench-XXXXXX").string();
        fd_ = mkstemp(path_.data());
        if (fd_ < 0)
            return;
        ::unlink(path_.c_str());
        sysio::FdOutBuf buffer(fd_);
        buffer.sputn(content.data(), static_cast<std::streamsize>(content.size()));
        buffer.pubsync();
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int rewound() const { return fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) == 0 ? fd_ : -1; }

private:
    std::string path_;
    int fd_ = -1;
};

// The argument is the number of jobs; the time is wall time, since the
// workers' processor time is not the calling thread's.
void BM_Batch(benchmark::State& state, int firstYears)
{
    const InputFile input(batchInput(firstYears));
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const calc::Separators polish(U',', U'\u00a0');
    const std::string jobs = std::to_string(state.range(0));
    const char* const argv[] = {"wiekola-cli", "--batch", "--jobs", jobs.c_str()};
    for (auto _ : state) {
        const int fd = input.rewound();
        if (fd < 0 || sink < 0) {
            state.SkipWithError("no temporary file or /dev/null");
            break;
        }
        sysio::FdInBuf inBuf(fd);
        sysio::FdOutBuf outBuf(sink);
        std::istream in(&inBuf);
        std::ostream out(&outBuf);
        std::ostringstream err;
        const int status = cli::run(4, argv, in, out, err, polish);
        out.flush();
        if (status != cli::kOk) {
            state.SkipWithError("the batch reported an error");
            break;
        }
    }
    if (sink >= 0)
        ::close(sink);
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK_CAPTURE(BM_Batch, full, 15)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, under_service, 0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
