#pragma once
// Money as exact integer grosze and percentages as exact hundredths of a
// percent, with the rounding rules of the pension authority: half up (50 gr
// and more round up), never binary floating point.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace current_rules {

using Grosze = std::int64_t;
using BasisPoints = std::int64_t;  // hundredths of a percent: 9 % is 900

inline constexpr Grosze kGroszePerZloty = 100;
inline constexpr BasisPoints kWholePercent = 10000;

constexpr Grosze zloty(std::int64_t z)
{
    return z * kGroszePerZloty;
}

// numerator / denominator rounded half away from zero; denominator > 0 and
// numerator above the lowest int64. Any numerator int64 holds is divided
// without overflow (money_range.h proves the products percentOf forms fit):
// half the denominator added first, one division, wherever the sum fits
// (the remainder r reaches d − r exactly when r + ⌊d/2⌋ reaches d, for an
// even d and an odd alike); else the remainder decides, nothing doubled.
constexpr std::int64_t divideHalfUp(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = (numerator < 0 ? -numerator : numerator);
    const std::int64_t half = denominator / 2;
    std::int64_t rounded = 0;
    if (magnitude <= INT64_MAX - half) {
        rounded = (magnitude + half) / denominator;
    } else {
        const std::int64_t remainder = magnitude % denominator;
        rounded = magnitude / denominator + (remainder >= denominator - remainder ? 1 : 0);
    }
    return numerator < 0 ? -rounded : rounded;
}

// `rate` of `amount`, to the grosz.
constexpr Grosze percentOf(Grosze amount, BasisPoints rate)
{
    return divideHalfUp(amount * rate, kWholePercent);
}

// The same for an amount whose product with a rate may pass 64 bits (a
// year's income over a long plan): the product in 128 bits, the share, at
// most the amount, back in 64. Equal to percentOf wherever that fits.
constexpr Grosze percentOfLarge(Grosze amount, BasisPoints rate)
{
    constexpr Grosze kFits = INT64_MAX / kWholePercent;  // every product of a share of at most 100 %
    if (amount <= kFits && amount >= -kFits && rate >= 0 && rate <= kWholePercent)
        return percentOf(amount, rate);
    __extension__ using Wide = __int128;
    const Wide product = Wide{amount} * rate;
    const Wide magnitude = product < 0 ? -product : product;
    const Wide remainder = magnitude % kWholePercent;
    const Wide rounded = magnitude / kWholePercent + (remainder >= kWholePercent - remainder ? 1 : 0);
    return static_cast<Grosze>(product < 0 ? -rounded : rounded);
}

// To whole złoty: 50 gr and more up.
constexpr Grosze roundToZloty(Grosze amount)
{
    return divideHalfUp(amount, kGroszePerZloty) * kGroszePerZloty;
}

// An entry the rules cannot use; the message is Polish, for the user.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace current_rules
