// Writes every single bit pattern with the core and with the slow reference
// and compares the texts. The magnitudes are visited as i * stride (mod 2^31)
// with an odd prime stride, so a systematic error shows within seconds rather
// than after one exponent range; the visit is still a permutation. Each
// magnitude is checked with both signs: the reference writes it once, and the
// negative text is "-" before it unless the value shows as zero.
//
//   exhaustive_write [--count MAGNITUDES] [--threads T]
// Prints progress to stderr and the first mismatches to stdout; exits 1 on any.

#include "calc/number_text.h"
#include "calc/separators.h"
#include "reference/text_reference.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kStride = 2654435761u;     // prime, near 2^32 / golden ratio
constexpr uint64_t kAll = uint64_t{1} << 31;  // magnitudes; twice as many patterns
constexpr uint64_t kBlock = 1 << 16;
constexpr int kMaxReported = 20;

std::atomic<uint64_t> nextBlock{0};
std::atomic<uint64_t> checked{0};
std::atomic<uint64_t> mismatches{0};
std::mutex reportMutex;

void report(uint32_t bits, const std::string& core, const std::string& expected)
{
    const std::lock_guard lock(reportMutex);
    if (mismatches.load() < kMaxReported)
        std::printf("MISMATCH bits=0x%08" PRIx32 " value=%.9g core=[%s] reference=[%s]\n", bits,
                    static_cast<double>(std::bit_cast<float>(bits)), core.c_str(), expected.c_str());
    std::fflush(stdout);
}

// Checks the magnitude `bits` and its negative; returns the mismatches.
int checkPair(uint32_t bits, const calc::Separators& sep, const std::string& zero)
{
    const auto value = std::bit_cast<float>(bits);
    const uint32_t negativeBits = bits | 0x80000000u;
    if (!std::isfinite(value)) {
        int refused = 0;
        for (uint32_t b : {bits, negativeBits}) {
            try {
                calc::FloatToStrF(std::bit_cast<float>(b), calc::TFloatFormat::ffNumber, 7, 2, sep);
            } catch (const std::invalid_argument&) {
                ++refused;
            }
        }
        return 2 - refused;
    }
    const std::string expected = ref::write(value, 7, 2, sep.decimal(), sep.thousands());
    const std::string expectedNegative = expected == zero ? zero : std::string("-") + expected;
    int bad = 0;
    const std::string core = calc::FloatToStrF(value, calc::TFloatFormat::ffNumber, 7, 2, sep);
    if (core != expected) {
        report(bits, core, expected);
        ++bad;
    }
    const std::string coreNegative = calc::FloatToStrF(std::bit_cast<float>(negativeBits), calc::TFloatFormat::ffNumber,
                                                       7, 2, sep);
    if (coreNegative != expectedNegative) {
        report(negativeBits, coreNegative, expectedNegative);
        ++bad;
    }
    return bad;
}

void worker(uint64_t count)
{
    const calc::Separators sep(U',', U'\u00a0');
    const std::string zero = ref::write(0.0f, 7, 2, sep.decimal(), sep.thousands());
    for (;;) {
        const uint64_t start = nextBlock.fetch_add(kBlock);
        if (start >= count)
            return;
        const uint64_t end = std::min(count, start + kBlock);
        uint64_t bad = 0;
        for (uint64_t i = start; i < end; ++i)
            bad += static_cast<uint64_t>(checkPair(static_cast<uint32_t>(i * kStride) & 0x7FFFFFFFu, sep, zero));
        mismatches += bad;
        checked += end - start;  // magnitudes, each with both signs
    }
}

}  // namespace

int main(int argc, char** argv)
{
    uint64_t count = kAll;
    unsigned threads = 2;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--count") == 0)
            count = std::min<uint64_t>(kAll, std::strtoull(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        pool.emplace_back(worker, count);
    uint64_t lastPercent = 0;
    while (checked.load() < count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const uint64_t done = checked.load();
        const uint64_t percent = done * 100 / count;
        if (percent != lastPercent) {
            lastPercent = percent;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::fprintf(stderr, "%3" PRIu64 "%%  %" PRIu64 " magnitudes checked, %" PRIu64 " mismatches, %.0f s\n",
                         percent, done, mismatches.load(), seconds);
        }
    }
    for (auto& t : pool)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%" PRIu64 " bit patterns checked, %" PRIu64 " mismatches, %.0f s\n", 2 * checked.load(),
                mismatches.load(), seconds);
    return mismatches.load() == 0 ? 0 : 1;
}
