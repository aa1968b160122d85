#include "number_text.h"

#include "decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace calc {
namespace {

constexpr int kSignificantDigits = 18;

std::string zeroText(int digits, const Separators& separators)
{
    std::string text = "0";
    text += separators.decimal();
    text.append(static_cast<size_t>(digits), '0');
    return text;
}

}  // namespace

std::string FloatToStrF(float value, TFloatFormat /*format*/, int precision, int digits,
                        const Separators& separators)
{
    if (precision < 1 || precision > kSignificantDigits || digits < 0 || digits > kSignificantDigits)
        throw std::invalid_argument("FloatToStrF: precision 1..18 and digits 0..18");
    if (!std::isfinite(value))
        throw std::invalid_argument("FloatToStrF: not a finite value");
    if (value == 0.0f)
        return zeroText(digits, separators);

    // The magnitude as 0.d1d2...d18 * 10^E, rounded once from the exact value.
    DecimalDigits decimal = decimalDigits(value);
    std::array<char, kSignificantDigits>& d = decimal.digits;
    int e = decimal.exponent;

    int r = e + digits;
    if (r < 0)
        return zeroText(digits, separators);
    r = std::min(r, precision);
    int kept = r;
    if (r < kSignificantDigits && d[static_cast<size_t>(r)] >= '5') {
        // Round the first r digits up, away from zero.
        int k = r - 1;
        while (k >= 0 && d[static_cast<size_t>(k)] == '9')
            d[static_cast<size_t>(k--)] = '0';
        if (k >= 0) {
            ++d[static_cast<size_t>(k)];
        } else {
            d[0] = '1';
            kept = 1;
            ++e;
        }
    }
    while (kept > 0 && d[static_cast<size_t>(kept) - 1] == '0')
        --kept;
    if (kept == 0)
        return zeroText(digits, separators);

    std::string text;  // typical texts fit the small-string buffer: no allocation per write
    if (value < 0.0f)
        text += '-';
    const auto digitAt = [&](int k) { return k >= 0 && k < kept ? d[static_cast<size_t>(k)] : '0'; };

    if (e > precision) {
        text += d[0];
        if (kept > 1) {
            text += separators.decimal();
            text.append(d.data() + 1, static_cast<size_t>(kept) - 1);
        }
        text += 'E';
        std::array<char, 8> exponentText{};
        const auto end = std::to_chars(exponentText.data(), exponentText.data() + exponentText.size(), e - 1);
        text.append(exponentText.data(), end.ptr);
        return text;
    }

    if (e <= 0) {
        text += '0';
    } else {
        for (int k = 0; k < e; ++k) {
            if (k > 0 && (e - k) % 3 == 0)
                text += separators.thousands();
            text += digitAt(k);
        }
    }
    text += separators.decimal();
    for (int k = 0; k < digits; ++k)
        text += digitAt(e + k);  // for e < 0 the first -e places fall before the digits: '0'
    return text;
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
