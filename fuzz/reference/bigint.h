#pragma once
// A plain arbitrary-size unsigned integer for the slow references: schoolbook
// operations on 32-bit limbs, written for being obviously right, not fast.

#include <cstdint>
#include <string>
#include <vector>

namespace ref {

class BigInt {
public:
    BigInt() = default;
    BigInt(uint64_t value);  // NOLINT: small values convert implicitly

    bool isZero() const { return limbs_.empty(); }
    int64_t bitLength() const;
    bool testBit(int64_t index) const;
    // Whether any bit below `index` is set.
    bool anyBitBelow(int64_t index) const;
    bool isOdd() const { return testBit(0); }
    uint64_t toU64() const;  // the caller knows it fits

    BigInt operator<<(int64_t by) const;
    BigInt operator>>(int64_t by) const;  // floor
    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);  // a >= b
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    friend int compare(const BigInt& a, const BigInt& b);  // -1, 0, 1
    friend bool operator==(const BigInt& a, const BigInt& b) { return compare(a, b) == 0; }

    // Quotient, and the remainder in `remainder`; divisor != 0.
    BigInt divide(uint64_t divisor, uint64_t& remainder) const;
    std::string toDecimal() const;  // "0" for zero

    static BigInt power(uint64_t base, int exponent);

private:
    void trim();
    std::vector<uint32_t> limbs_;  // little-endian, no leading zero limbs
};

}  // namespace ref
