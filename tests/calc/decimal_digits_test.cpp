// The fast digit generation against the standard library's exact formatting.
#include "calc/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

std::string show(const calc::DecimalDigits& d)
{
    return std::to_string(d.digits) + "e" + std::to_string(d.exponent);
}

void expectSame(uint32_t bits)
{
    const float value = std::bit_cast<float>(bits);
    const auto fast = calc::decimalDigits(value);
    const auto reference = calc::decimalDigitsViaToChars(value);
    ASSERT_EQ(show(fast), show(reference)) << "bits 0x" << std::hex << bits;
}

TEST(DecimalDigits, AgreesWithTheLibraryAcrossAllExponents)
{
    // A prime stride visits every exponent and many significands of each.
    for (uint64_t bits = 1; bits < 0x7F800000; bits += 1999)
        expectSame(static_cast<uint32_t>(bits));
}

TEST(DecimalDigits, AgreesOnPowersOfTenAndTheirNeighbours)
{
    for (float p = 1e-38f; p < 3e38f; p *= 10) {
        const uint32_t bits = std::bit_cast<uint32_t>(p);
        for (uint32_t b = bits - 2; b <= bits + 2; ++b)
            expectSame(b);
    }
    expectSame(1);           // the smallest subnormal
    expectSame(0x7F7FFFFF);  // the largest single
    expectSame(std::bit_cast<uint32_t>(4333.3335f));
    expectSame(std::bit_cast<uint32_t>(0.125f));
}

}  // namespace
