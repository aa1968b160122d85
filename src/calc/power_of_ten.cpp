#include "power_of_ten.h"

#include "uint128.h"
#include <array>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace calc {
namespace {

// 10^n = 5^n * 2^n. The table holds 5^n correctly rounded to 64 bits, built
// once from the exact big integer 5^n (little-endian 64-bit limbs).
class PowersOfFive {
public:
    PowersOfFive()
    {
        std::vector<uint64_t> five{1};
        for (int n = 0; n <= kMaxPowerOfTen; ++n) {
            table_[static_cast<std::size_t>(n)] = roundToTop64(five);
            uint64_t carry = 0;
            for (auto& limb : five) {
                const u128 product = u128{limb} * 5 + carry;
                limb = static_cast<uint64_t>(product);
                carry = static_cast<uint64_t>(product >> 64);
            }
            if (carry != 0)
                five.push_back(carry);
        }
    }

    Extended operator[](int n) const { return table_[static_cast<std::size_t>(n)]; }

private:
    // The value rounded to a 64-bit significand: ties to even.
    static Extended roundToTop64(const std::vector<uint64_t>& v)
    {
        const std::size_t top = v.size() - 1;
        const int lz = std::countl_zero(v[top]);
        const int64_t bits = static_cast<int64_t>(top) * 64 + (64 - lz);
        if (bits <= 64) {
            const uint64_t exact = v[0];
            return Extended::fromParts(false, static_cast<int32_t>(bits - 1), exact << lz);
        }
        // Top 64 bits, the next (round) bit and whether anything below is set.
        const auto bitAt = [&](int64_t i) -> uint64_t { return (v[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1; };
        uint64_t sig = 0;
        for (int64_t i = bits - 1; i >= bits - 64; --i)
            sig = (sig << 1) | bitAt(i);
        const uint64_t round = bitAt(bits - 65);
        bool sticky = false;
        for (int64_t i = bits - 66; i >= 0 && !sticky; --i)
            sticky = bitAt(i) != 0;
        int32_t exponent = static_cast<int32_t>(bits - 1);
        if (round != 0 && (sticky || (sig & 1) != 0)) {
            ++sig;
            if (sig == 0) {
                sig = uint64_t{1} << 63;
                ++exponent;
            }
        }
        return Extended::fromParts(false, exponent, sig);
    }

    std::array<Extended, kMaxPowerOfTen + 1> table_;
};

}  // namespace

Extended powerOfTen(int n)
{
    static const PowersOfFive fives;
    const Extended five = fives[n];
    return Extended::fromParts(false, five.exponent() + n, five.significand());
}

}  // namespace calc
