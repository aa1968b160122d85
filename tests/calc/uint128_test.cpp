// The 128-bit shifts and product on 64-bit halves against the compiler's own
// 128-bit operators, for every shift count and for values at the halves'
// edges and at random.
#include "calc/uint128.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using calc::u128;

std::vector<uint64_t> edgeHalves()
{
    std::vector<uint64_t> halves{
        0, 1, 2, 0xFFFF'FFFF, 0x1'0000'0000, 0x8000'0000'0000'0000, ~uint64_t{0}, ~uint64_t{0} - 1};
    std::mt19937_64 rng(128);
    for (int i = 0; i < 40; ++i)
        halves.push_back(rng());
    return halves;
}

TEST(Uint128, ShiftsByHalvesAreTheOperators)
{
    const auto halves = edgeHalves();
    for (const uint64_t high : halves)
        for (const uint64_t low : halves) {
            const u128 v = calc::fromHalves(high, low);
            for (int by = 0; by < 128; ++by) {
                ASSERT_TRUE(calc::shiftLeft(v, by) == v << by) << high << " " << low << " << " << by;
                ASSERT_TRUE(calc::shiftRight(v, by) == v >> by) << high << " " << low << " >> " << by;
            }
        }
}

TEST(Uint128, ProductByHalvesIsTheOperator)
{
    const auto halves = edgeHalves();
    for (const uint64_t a : halves)
        for (const uint64_t b : halves)
            ASSERT_TRUE(calc::multiplyByHalves(a, b) == u128{a} * b) << a << " * " << b;
    std::mt19937_64 rng(64);
    for (int i = 0; i < 1'000'000; ++i) {
        const uint64_t a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
        ASSERT_TRUE(calc::multiplyByHalves(a, b) == u128{a} * b) << a << " * " << b;
    }
    static_assert(calc::multiply(~uint64_t{0}, ~uint64_t{0}) == calc::multiplyByHalves(~uint64_t{0}, ~uint64_t{0}));
}

}  // namespace
