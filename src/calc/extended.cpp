#include "extended.h"

#include "errors.h"

#include "uint128.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>

namespace calc {
namespace {

int countlZero128(u128 v)
{
    const auto hi = static_cast<uint64_t>(v >> 64);
    if (hi != 0)
        return std::countl_zero(hi);
    return 64 + std::countl_zero(static_cast<uint64_t>(v));
}

// Shifts right, folding every bit shifted out into the lowest bit (sticky).
u128 shiftRightJam(u128 v, int64_t by)
{
    if (by <= 0)
        return v;
    if (by >= 128)
        return v != 0 ? 1 : 0;
    const u128 lost = v & ((u128{1} << by) - 1);
    return (v >> by) | (lost != 0 ? 1 : 0);
}

// Rounds the exact magnitude mag * 2^e (mag != 0, bits below the 64 kept ones
// carry the rest, sticky in bit 0) to the working precision.
Extended roundPack(bool negative, int64_t e, u128 mag)
{
    const int lz = countlZero128(mag);
    mag <<= lz;
    int64_t exponent = e - lz + 127;
    if (exponent < Extended::kMinExponent) {
        mag = shiftRightJam(mag, Extended::kMinExponent - exponent);
        exponent = Extended::kMinExponent;
    }
    auto sig = static_cast<uint64_t>(mag >> 64);
    const auto rest = static_cast<uint64_t>(mag);
    constexpr uint64_t half = uint64_t{1} << 63;
    if (rest > half || (rest == half && (sig & 1) != 0)) {
        ++sig;
        if (sig == 0) {
            sig = half;
            ++exponent;
        }
    }
    if (exponent > Extended::kMaxExponent)
        throw EOverflow();
    if (sig == 0)
        return Extended::fromParts(negative, 0, 0);
    return Extended::fromParts(negative, static_cast<int32_t>(exponent), sig);
}

// Brings a nonzero significand's top bit to bit 63 (denormals of the working
// format have it lower); the exponent may fall below the normal range.
void normalize(uint64_t& sig, int64_t& exponent)
{
    const int lz = std::countl_zero(sig);
    sig <<= lz;
    exponent -= lz;
}

Extended fromBinary(bool negative, int64_t unbiased, uint64_t sig)
{
    if (sig == 0)
        return Extended::fromParts(negative, 0, 0);
    normalize(sig, unbiased);
    return Extended::fromParts(negative, static_cast<int32_t>(unbiased), sig);
}

}  // namespace

Extended Extended::fromFloat(float value)
{
    const auto bits = std::bit_cast<uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const int32_t field = static_cast<int32_t>((bits >> 23) & 0xFF);
    const uint64_t fraction = bits & 0x7FFFFF;
    if (field == 0xFF)
        throw EInvalidOp();
    if (field == 0)  // zero or subnormal: fraction * 2^-149
        return fromBinary(negative, -149 + 63, fraction);
    return fromParts(negative, field - 127, (fraction | (uint64_t{1} << 23)) << 40);  // already normal
}

Extended Extended::fromDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int32_t field = static_cast<int32_t>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (field == 0x7FF)
        throw EInvalidOp();
    if (field == 0)  // zero or subnormal: fraction * 2^-1074
        return fromBinary(negative, -1074 + 63, fraction);
    return fromParts(negative, field - 1023, (fraction | (uint64_t{1} << 52)) << 11);  // already normal
}

Extended Extended::fromInt64(int64_t value)
{
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return fromBinary(negative, 63, magnitude);
}

float Extended::toFloat() const
{
    if (significand_ == 0)
        return negative_ ? -0.0f : 0.0f;
    uint64_t sig = significand_;
    int64_t exponent = exponent_;
    normalize(sig, exponent);
    if (exponent > 127)
        throw EOverflow();
    // 24 significant bits for a normal single, fewer below 2^-126.
    const int64_t shift = exponent >= -126 ? 40 : 40 + (-126 - exponent);
    uint64_t kept = 0;
    if (shift < 64) {
        kept = sig >> shift;
        const uint64_t rest = sig & ((uint64_t{1} << shift) - 1);
        const uint64_t half = uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1) != 0))
            ++kept;
    } else if (shift == 64 && sig > (uint64_t{1} << 63)) {
        kept = 1;  // above half of the smallest subnormal
    }
    // kept holds the hidden bit for a normal value, so a carry out of the
    // significand moves into the exponent field by itself; a subnormal that
    // rounds up to 2^23 is exactly the encoding of the smallest normal.
    uint64_t bits = kept;
    if (exponent >= -126)
        bits += static_cast<uint64_t>(exponent + 126) << 23;
    if (bits >= 0x7F800000)
        throw EOverflow();
    if (negative_)
        bits |= uint64_t{1} << 31;
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

int64_t Extended::toInt64() const
{
    if (significand_ == 0)
        return 0;
    uint64_t sig = significand_;
    int64_t exponent = exponent_;
    normalize(sig, exponent);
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

Extended operator+(const Extended& a, const Extended& b)
{
    if (b.significand_ == 0) {
        if (a.significand_ == 0)  // -0 only when both are -0
            return Extended::fromParts(a.negative_ && b.negative_, 0, 0);
        return a;
    }
    if (a.significand_ == 0)
        return b;
    uint64_t sa = a.significand_, sb = b.significand_;
    int64_t ea = a.exponent_, eb = b.exponent_;
    normalize(sa, ea);
    normalize(sb, eb);
    bool negative = a.negative_;
    if (eb > ea || (eb == ea && sb > sa)) {
        std::swap(sa, sb);
        std::swap(ea, eb);
        negative = b.negative_;
    }
    // Two bits of headroom above, 62 below the kept significand.
    const u128 ma = u128{sa} << 62;
    const u128 mb = shiftRightJam(u128{sb} << 62, ea - eb);
    const u128 sum = a.negative_ == b.negative_ ? ma + mb : ma - mb;
    if (sum == 0)
        return Extended();  // exact cancellation gives +0
    return roundPack(negative, ea - 125, sum);
}

Extended operator-(const Extended& a, const Extended& b)
{
    return a + (-b);
}

Extended operator*(const Extended& a, const Extended& b)
{
    const bool negative = a.negative_ != b.negative_;
    if (a.significand_ == 0 || b.significand_ == 0)
        return Extended::fromParts(negative, 0, 0);
    const u128 product = u128{a.significand_} * b.significand_;
    return roundPack(negative, int64_t{a.exponent_} + b.exponent_ - 126, product);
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
    normalize(sa, ea);
    normalize(sb, eb);
    // Long division to at least 66 quotient bits, the remainder as sticky.
    const u128 n1 = u128{sa} << 64;
    const u128 q1 = n1 / sb;
    const u128 r1 = n1 % sb;
    const u128 n2 = r1 << 2;
    const u128 q2 = n2 / sb;
    const u128 r2 = n2 % sb;
    const u128 q = (((q1 << 2) | q2) << 1) | (r2 != 0 ? 1 : 0);
    return roundPack(negative, ea - eb - 67, q);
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
    normalize(sa, ea);
    normalize(sb, eb);
    std::strong_ordering magnitude = ea != eb ? ea <=> eb : sa <=> sb;
    if (signA < 0)
        magnitude = 0 <=> magnitude;
    return magnitude;
}

}  // namespace calc
