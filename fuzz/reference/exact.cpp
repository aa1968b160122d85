#include "exact.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ref {

std::optional<Exact> roundToFormat(bool negative, const BigInt& num, uint64_t den, int64_t exp, Format f)
{
    if (num.isZero())
        return Exact{negative, {}, 0};
    // Scale the numerator so that the quotient has at least precision + 2 bits.
    const int64_t scale = std::max<int64_t>(0, f.precision + 66 - num.bitLength());
    uint64_t remainder = 0;
    const BigInt q = (num << scale).divide(den, remainder);
    const int64_t qExp = exp - scale;
    const int64_t top = q.bitLength() - 1 + qExp;
    int64_t low = std::max(top - (f.precision - 1), f.lowest);
    const int64_t drop = low - qExp;  // at least 2
    BigInt kept = q >> drop;
    const bool half = q.testBit(drop - 1);
    const bool below = remainder != 0 || q.anyBitBelow(drop - 1);
    if (half && (below || kept.isOdd()))
        kept = kept + BigInt(1);
    if (kept.bitLength() > f.precision) {
        kept = kept >> 1;
        ++low;
    }
    if (kept.isZero())
        return Exact{negative, {}, 0};
    if (kept.bitLength() - 1 + low > f.maxTop)
        return std::nullopt;
    return Exact{negative, kept, low};
}

std::optional<Exact> round(const Exact& x, Format f)
{
    return roundToFormat(x.negative, x.mag, 1, x.exp, f);
}

Exact exactOf(double value)
{
    int e = 0;
    const double fraction = std::frexp(std::fabs(value), &e);
    auto mag = static_cast<uint64_t>(std::ldexp(fraction, 53));  // exact: 53 bits
    int64_t exp = int64_t{e} - 53;
    while (mag != 0 && mag % 2 == 0) {  // the shortest form: a single's exponent stays >= -149
        mag /= 2;
        ++exp;
    }
    return {std::signbit(value), mag, exp};
}

Exact exactOf(int64_t value)
{
    const uint64_t mag = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return {value < 0, mag, 0};
}

std::optional<Exact> add(const Exact& a, const Exact& b)
{
    if (a.isZero() && b.isZero())
        return Exact{a.negative && b.negative, {}, 0};
    if (b.isZero())
        return round(a, kWorking);
    if (a.isZero())
        return round(b, kWorking);
    const int64_t e = std::min(a.exp, b.exp);
    const BigInt x = a.mag << (a.exp - e);
    const BigInt y = b.mag << (b.exp - e);
    if (a.negative == b.negative)
        return roundToFormat(a.negative, x + y, 1, e, kWorking);
    const int order = compare(x, y);
    if (order == 0)
        return Exact{false, {}, 0};  // an exact cancellation is +0 when rounding to nearest
    return order > 0 ? roundToFormat(a.negative, x - y, 1, e, kWorking)
                     : roundToFormat(b.negative, y - x, 1, e, kWorking);
}

std::optional<Exact> sub(const Exact& a, const Exact& b)
{
    Exact negated = b;
    negated.negative = !b.negative;
    return add(a, negated);
}

std::optional<Exact> mul(const Exact& a, const Exact& b)
{
    return roundToFormat(a.negative != b.negative, a.mag * b.mag, 1, a.exp + b.exp, kWorking);
}

std::optional<Exact> div(const Exact& a, const Exact& b)
{
    return roundToFormat(a.negative != b.negative, a.mag, b.mag.toU64(), a.exp - b.exp, kWorking);
}

std::optional<float> toSingle(const Exact& x)
{
    const auto r = round(x, kSingle);
    if (!r)
        return std::nullopt;
    // Exactly representable: both conversions below are exact.
    const double magnitude = std::ldexp(static_cast<double>(r->mag.toU64()), static_cast<int>(r->exp));
    const auto single = static_cast<float>(magnitude);
    return r->negative ? -single : single;
}

std::optional<int64_t> toInt64(const Exact& x)
{
    BigInt whole;
    if (x.exp >= 0) {
        whole = x.mag << x.exp;
    } else {
        whole = x.mag >> -x.exp;
        const bool half = x.mag.testBit(-x.exp - 1);
        const bool below = x.mag.anyBitBelow(-x.exp - 1);
        if (half && (below || whole.isOdd()))
            whole = whole + BigInt(1);
    }
    const BigInt limit = BigInt(1) << 63;  // |INT64_MIN|
    const int order = compare(whole, limit);
    if (order > 0 || (order == 0 && !x.negative))
        return std::nullopt;
    if (order == 0)
        return std::numeric_limits<int64_t>::min();
    const auto v = static_cast<int64_t>(whole.toU64());
    return x.negative ? -v : v;
}

int compare(const Exact& a, const Exact& b)
{
    const int signA = a.isZero() ? 0 : (a.negative ? -1 : 1);
    const int signB = b.isZero() ? 0 : (b.negative ? -1 : 1);
    if (signA != signB || signA == 0)
        return signA < signB ? -1 : (signA > signB ? 1 : 0);
    const int64_t e = std::min(a.exp, b.exp);
    const int magnitude = compare(a.mag << (a.exp - e), b.mag << (b.exp - e));
    return signA > 0 ? magnitude : -magnitude;
}

}  // namespace ref
