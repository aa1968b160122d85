#include "bigint.h"

#include <algorithm>
#include <bit>

namespace ref {

__extension__ using u128 = unsigned __int128;

BigInt::BigInt(uint64_t value)
{
    while (value != 0) {
        limbs_.push_back(static_cast<uint32_t>(value));
        value >>= 32;
    }
}

void BigInt::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

int64_t BigInt::bitLength() const
{
    if (limbs_.empty())
        return 0;
    return static_cast<int64_t>(limbs_.size() - 1) * 32 + (32 - std::countl_zero(limbs_.back()));
}

bool BigInt::testBit(int64_t index) const
{
    if (index < 0)
        return false;
    const auto limb = static_cast<size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

bool BigInt::anyBitBelow(int64_t index) const
{
    for (int64_t i = 0; i < index && i < bitLength(); ++i)
        if (testBit(i))
            return true;
    return false;
}

uint64_t BigInt::toU64() const
{
    uint64_t v = 0;
    for (size_t i = std::min<size_t>(limbs_.size(), 2); i-- > 0;)
        v = (v << 32) | limbs_[i];
    return v;
}

BigInt BigInt::operator<<(int64_t by) const
{
    if (isZero() || by == 0)
        return *this;
    BigInt r;
    const auto whole = static_cast<size_t>(by / 32);
    const int part = static_cast<int>(by % 32);
    r.limbs_.assign(whole, 0);
    uint32_t carry = 0;
    for (uint32_t limb : limbs_) {
        r.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
        carry = part == 0 ? 0 : limb >> (32 - part);
    }
    r.limbs_.push_back(carry);
    r.trim();
    return r;
}

BigInt BigInt::operator>>(int64_t by) const
{
    const auto whole = static_cast<size_t>(by / 32);
    if (whole >= limbs_.size())
        return {};
    const int part = static_cast<int>(by % 32);
    BigInt r;
    for (size_t i = whole; i < limbs_.size(); ++i) {
        const uint64_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        const uint64_t pair = (next << 32) | limbs_[i];
        r.limbs_.push_back(static_cast<uint32_t>(pair >> part));
    }
    r.trim();
    return r;
}

BigInt operator+(const BigInt& a, const BigInt& b)
{
    BigInt r;
    uint64_t carry = 0;
    for (size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()); ++i) {
        const uint64_t x = i < a.limbs_.size() ? a.limbs_[i] : 0;
        const uint64_t y = i < b.limbs_.size() ? b.limbs_[i] : 0;
        const uint64_t s = x + y + carry;
        r.limbs_.push_back(static_cast<uint32_t>(s));
        carry = s >> 32;
    }
    r.limbs_.push_back(static_cast<uint32_t>(carry));
    r.trim();
    return r;
}

BigInt operator-(const BigInt& a, const BigInt& b)
{
    BigInt r;
    int64_t borrow = 0;
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
        int64_t d = static_cast<int64_t>(a.limbs_[i]) - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += int64_t{1} << 32;
        r.limbs_.push_back(static_cast<uint32_t>(d));
    }
    r.trim();
    return r;
}

BigInt operator*(const BigInt& a, const BigInt& b)
{
    if (a.isZero() || b.isZero())
        return {};
    BigInt r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.limbs_.size(); ++j) {
            const uint64_t t = uint64_t{a.limbs_[i]} * b.limbs_[j] + r.limbs_[i + j] + carry;
            r.limbs_[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        r.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
    }
    r.trim();
    return r;
}

int compare(const BigInt& a, const BigInt& b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

BigInt BigInt::divide(uint64_t divisor, uint64_t& remainder) const
{
    BigInt q;
    q.limbs_.assign(limbs_.size(), 0);
    u128 rest = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
        rest = (rest << 32) | limbs_[i];
        q.limbs_[i] = static_cast<uint32_t>(rest / divisor);
        rest %= divisor;
    }
    q.trim();
    remainder = static_cast<uint64_t>(rest);
    return q;
}

std::string BigInt::toDecimal() const
{
    if (isZero())
        return "0";
    // Chunks of 18 digits, from the lowest: repeated division in place.
    constexpr uint64_t kChunk = 1000000000000000000u;
    std::vector<uint32_t> v = limbs_;
    std::string reversed;
    while (!v.empty()) {
        u128 rest = 0;
        for (size_t i = v.size(); i-- > 0;) {
            rest = (rest << 32) | v[i];
            v[i] = static_cast<uint32_t>(rest / kChunk);
            rest %= kChunk;
        }
        while (!v.empty() && v.back() == 0)
            v.pop_back();
        auto chunk = static_cast<uint64_t>(rest);
        for (int k = 0; k < 18 && (chunk != 0 || !v.empty()); ++k) {
            reversed += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    return {reversed.rbegin(), reversed.rend()};
}

BigInt BigInt::power(uint64_t base, int exponent)
{
    BigInt r = 1;
    const BigInt b = base;
    for (int i = 0; i < exponent; ++i)
        r = r * b;
    return r;
}

}  // namespace ref
