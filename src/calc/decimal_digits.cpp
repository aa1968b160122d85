#include "decimal_digits.h"

#include "portable.h"
#include "uint128.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace calc {
namespace {

constexpr int kDigits = 18;
constexpr uint64_t kLow = 100'000'000'000'000'000;     // 10^17
constexpr uint64_t kHigh = 1'000'000'000'000'000'000;  // 10^18

constexpr std::array<uint64_t, 28> kPowersOfFive = [] {
    std::array<uint64_t, 28> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 5;
    return p;
}();

// round(m * 10^s * 2^e2), ties to even, for 0 <= s <= 27; exact in 128 bits
// because m < 2^24 and 5^s < 2^63.
u128 scaled(uint32_t m, int e2, int s)
{
    const u128 product = multiply(m, kPowersOfFive[static_cast<size_t>(s)]);
    const int shift = s + e2;
    if (shift >= 0)
        return shift >= 40 ? ~u128{0} : shiftLeft(product, shift);  // too large: the caller rejects it
    const int right = -shift;
    if (right >= 100)
        return 0;
    const u128 kept = shiftRight(product, right);
    const u128 rest = product & (shiftLeft(1, right) - 1);
    const u128 half = shiftLeft(1, right - 1);
    return (rest > half || (rest == half && (kept & 1) != 0)) ? kept + 1 : kept;
}

}  // namespace

DecimalDigits decimalDigitsViaToChars(float value)
{
    std::array<char, 32> buffer{};
    const auto result = calc::toChars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(static_cast<double>(value)), std::chars_format::scientific,
                                      kDigits - 1);
    DecimalDigits out{};
    out.digits = static_cast<uint64_t>(buffer[0] - '0');
    for (size_t k = 1; k < kDigits; ++k)
        out.digits = out.digits * 10 + static_cast<uint64_t>(buffer[k + 1] - '0');  // skip the '.'
    const char* exponentStart = buffer.data() + kDigits + 2;                        // after "d.ddd...e"
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent10 = 0;
    std::from_chars(exponentStart, result.ptr, exponent10);
    out.exponent = exponent10 + 1;
    return out;
}

DecimalDigits decimalDigits(float value)
{
    const uint32_t bits = calc::bitCast<uint32_t>(value) & 0x7FFFFFFF;
    const uint32_t field = bits >> 23;
    const uint32_t m = field == 0 ? bits : (bits & 0x7FFFFF) | 0x800000;
    const int e2 = field == 0 ? -149 : static_cast<int>(field) - 150;

    // Decimal exponent estimate from the binary one (log10 2 ~ 0.30103), then
    // corrected by the size of the scaled integer.
    const int binary = e2 + (32 - std::countl_zero(m));  // 2^(binary-1) <= value < 2^binary
    // floor(binary * log10 2) + 1: right unless a power of ten lies inside the binade.
    int exponent = ((binary * 78913) >> 18) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = kDigits - exponent;
        if (s < 0 || s > 27)
            break;  // outside the exact range: the library does it
        const u128 n = scaled(m, e2, s);
        if (n >= kHigh) {
            ++exponent;
            continue;
        }
        if (n < kLow) {
            --exponent;
            continue;
        }
        DecimalDigits out{};
        out.digits = static_cast<uint64_t>(n);
        out.exponent = exponent;
        return out;
    }
    return decimalDigitsViaToChars(value);
}

}  // namespace calc
