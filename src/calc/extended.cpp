#include "extended.h"

#include "errors.h"

#include "uint128.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>

namespace calc {

namespace detail {

void throwOverflow()
{
    throw EOverflow();
}

void throwInvalidOp()
{
    throw EInvalidOp();
}

}  // namespace detail

int64_t Extended::toInt64() const
{
    if (significand_ == 0)
        return 0;
    uint64_t sig = significand_;
    int64_t exponent = exponent_;
    detail::normalize(sig, exponent);
    if (exponent < -1)
        return 0;  // below one half
    if (exponent >= 63) {
        if (negative_ && exponent == 63 && sig == (uint64_t{1} << 63))
            return std::numeric_limits<int64_t>::min();
        throw EInvalidOp();
    }
    const int64_t shift = 63 - exponent;  // 1 .. 64
    uint64_t kept = shift == 64 ? 0 : sig >> shift;
    const uint64_t rest = shift == 64 ? sig : sig & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1) != 0))
        ++kept;
    if (!negative_ && kept > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        throw EInvalidOp();
    if (negative_ && kept > (uint64_t{1} << 63))
        throw EInvalidOp();
    return negative_ ? static_cast<int64_t>(uint64_t{0} - kept) : static_cast<int64_t>(kept);
}

Extended operator/(const Extended& a, const Extended& b)
{
    const bool negative = a.negative_ != b.negative_;
    if (b.significand_ == 0)
        throw Exception("Floating point division by zero");
    if (a.significand_ == 0)
        return Extended::fromParts(negative, 0, 0);
    uint64_t sa = a.significand_, sb = b.significand_;
    int64_t ea = a.exponent_, eb = b.exponent_;
    detail::normalize(sa, ea);
    detail::normalize(sb, eb);
    // Long division to at least 66 quotient bits, the remainder as sticky.
    const u128 n1 = u128{sa} << 64;
    const u128 q1 = n1 / sb;
    const u128 r1 = n1 % sb;
    const u128 n2 = r1 << 2;
    const u128 q2 = n2 / sb;
    const u128 r2 = n2 % sb;
    const u128 q = (((q1 << 2) | q2) << 1) | (r2 != 0 ? 1 : 0);
    return detail::roundPack(negative, ea - eb - 67, q);
}

std::partial_ordering operator<=>(const Extended& a, const Extended& b)
{
    const bool za = a.significand_ == 0, zb = b.significand_ == 0;
    if (za && zb)
        return std::partial_ordering::equivalent;
    const int signA = za ? 0 : (a.negative_ ? -1 : 1);
    const int signB = zb ? 0 : (b.negative_ ? -1 : 1);
    if (signA != signB)
        return signA <=> signB;
    uint64_t sa = a.significand_, sb = b.significand_;
    int64_t ea = a.exponent_, eb = b.exponent_;
    detail::normalize(sa, ea);
    detail::normalize(sb, eb);
    std::strong_ordering magnitude = ea != eb ? ea <=> eb : sa <=> sb;
    if (signA < 0)
        magnitude = 0 <=> magnitude;
    return magnitude;
}

}  // namespace calc
