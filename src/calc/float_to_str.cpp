#include "number_text.h"

#include "decimal_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace calc {
namespace {

constexpr int kSignificantDigits = 18;

constexpr std::array<uint64_t, kSignificantDigits + 1> kPowersOfTen = [] {
    std::array<uint64_t, kSignificantDigits + 1> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

std::string zeroText(int digits, const Separators& separators)
{
    std::string text = "0";
    text += separators.decimal();
    text.append(static_cast<size_t>(digits), '0');
    return text;
}

}  // namespace

std::string FloatToStrF(float value, TFloatFormat /*format*/, int precision, int digits, const Separators& separators)
{
    if (precision < 1 || precision > kSignificantDigits || digits < 0 || digits > kSignificantDigits)
        throw std::invalid_argument("FloatToStrF: precision 1..18 and digits 0..18");
    if (!std::isfinite(value))
        throw std::invalid_argument("FloatToStrF: not a finite value");
    if (value == 0.0f)
        return zeroText(digits, separators);

    // The magnitude as 0.d1d2...d18 * 10^E, rounded once from the exact value.
    const DecimalDigits decimal = decimalDigits(value);
    int e = decimal.exponent;

    int r = e + digits;
    if (r < 0)
        return zeroText(digits, separators);
    r = std::min(r, precision);
    // The first r digits, rounded up (away from zero) when the next is 5 or more.
    uint64_t lead = decimal.digits;
    int kept = r;
    if (r < kSignificantDigits) {
        lead = decimal.digits / kPowersOfTen[static_cast<size_t>(kSignificantDigits - r)];
        const uint64_t next = decimal.digits / kPowersOfTen[static_cast<size_t>(kSignificantDigits - r - 1)] % 10;
        if (next >= 5 && ++lead == kPowersOfTen[static_cast<size_t>(r)]) {
            lead = 1;  // a carry out of the first digit
            kept = 1;
            ++e;
        }
    }
    for (; kept > 0 && lead % 10 == 0; --kept)
        lead /= 10;
    if (kept == 0)
        return zeroText(digits, separators);
    std::array<char, kSignificantDigits> d{};
    std::to_chars(d.data(), d.data() + d.size(), lead);

    // Built in a local buffer (at most 1 + 7 + 2 + 1 + 18 characters of up to
    // four bytes each) and copied into the text once.
    std::array<char, 128> buffer;
    char* out = buffer.data();
    const auto put = [&](char c) { *out++ = c; };
    const auto putText = [&](const std::string& t) { out = std::copy(t.begin(), t.end(), out); };
    const auto digitAt = [&](int k) { return k >= 0 && k < kept ? d[static_cast<size_t>(k)] : '0'; };

    if (value < 0.0f)
        put('-');
    if (e > precision) {
        put(d[0]);
        if (kept > 1) {
            putText(separators.decimal());
            out = std::copy(d.data() + 1, d.data() + kept, out);
        }
        put('E');
        out = std::to_chars(out, buffer.data() + buffer.size(), e - 1).ptr;
        return std::string(buffer.data(), out);
    }

    if (e <= 0) {
        put('0');
    } else {
        for (int k = 0; k < e; ++k) {
            if (k > 0 && (e - k) % 3 == 0)
                putText(separators.thousands());
            put(digitAt(k));
        }
    }
    putText(separators.decimal());
    for (int k = 0; k < digits; ++k)
        put(digitAt(e + k));  // for e < 0 the first -e places fall before the digits: '0'
    return std::string(buffer.data(), out);
}

Extended RoundTo(float value, int digit)
{
    if (digit != 0)
        throw std::invalid_argument("RoundTo: only whole units (digit 0)");
    // Widened to a double and divided by 10^0: both exact, so the value itself
    // goes to the 64-bit integer conversion and back (times 10^0, exact).
    return Extended::fromInt64(Extended::fromFloat(value).toInt64());
}

}  // namespace calc
