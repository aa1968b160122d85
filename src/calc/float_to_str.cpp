#include "number_text.h"

#include "decimal_digits.h"
#include "portable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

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

// Appends bytes to a NumberBuffer.
class Out {
public:
    explicit Out(NumberBuffer& buffer) : begin_(buffer.data()), out_(buffer.data()) {}
    void put(char c) { *out_++ = c; }
    void put(std::string_view t) { out_ = std::copy(t.begin(), t.end(), out_); }
    void putInteger(int64_t v) { out_ = std::to_chars(out_, out_ + 24, v).ptr; }
    std::string_view text() const { return {begin_, static_cast<size_t>(out_ - begin_)}; }

private:
    char* begin_;
    char* out_;
};

std::string_view zeroText(int digits, const Separators& separators, NumberBuffer& buffer)
{
    Out out(buffer);
    out.put('0');
    out.put(separators.decimal());
    for (int k = 0; k < digits; ++k)
        out.put('0');
    return out.text();
}

// The short road for the program's own format (7 significant digits, 2
// decimals) and magnitudes from 2^-7 up to (not including) 10^5, which hold
// every amount of the calculation: the value times 100, rounded half up from
// its exact binary value, is the number the long road shows.
//
// The long road rounds X = 100 * |value| half up too (R = E + 2 <= 7, so the
// precision never cuts), but from the 18-digit decimal expansion X', and
// |X' - X| <= 0.5 * 10^(E + 2 - 18) <= 0.5 * 10^-11. With |value| = m * 2^-s,
// s <= 30, X is a multiple of 2^-30, as is every point n + 1/2 where the two
// roundings could part; X on such a point is exact in 18 digits (X' = X), and
// any other X lies at least 2^-30 > 0.5 * 10^-11 from it, so X' stays on the
// same side.
constexpr uint32_t kShortFrom = 0x3C000000;  // 2^-7
constexpr uint32_t kShortTo = 0x47C35000;    // 100000

bool isShort(float value, int precision, int digits)
{
    const uint32_t magnitude = calc::bitCast<uint32_t>(value) & 0x7FFFFFFF;
    return precision == 7 && digits == 2 && magnitude >= kShortFrom && magnitude < kShortTo;
}

constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> t{};
    for (size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Writes text backwards, ending at p.
class Backwards {
public:
    explicit Backwards(char* end) : p_(end) {}
    void put(char c) { *--p_ = c; }
    void put(std::string_view t)
    {
        for (size_t i = t.size(); i > 0; --i)  // one to four bytes: no library call
            *--p_ = t[i - 1];
    }
    void putDigit(uint64_t d) { put(static_cast<char>('0' + d)); }
    void putTwoDigits(uint64_t v)  // v < 100
    {
        p_ -= 2;
        p_[0] = kTwoDigits[static_cast<size_t>(2 * v)];
        p_[1] = kTwoDigits[static_cast<size_t>(2 * v + 1)];
    }
    // v < 1000: exactly three digits, or as many as it has.
    void putThreeDigits(uint64_t v)
    {
        putTwoDigits(v % 100);
        putDigit(v / 100);
    }
    void putShortNumber(uint64_t v)
    {
        if (v >= 100)
            putThreeDigits(v);
        else if (v >= 10)
            putTwoDigits(v);
        else
            putDigit(v);
    }
    char* position() const { return p_; }

private:
    char* p_;
};

// Built from the right end of the buffer.
std::string_view writeShort(float value, const Separators& separators, NumberBuffer& buffer)
{
    const uint32_t bits = calc::bitCast<uint32_t>(value);
    const uint64_t m = (bits & 0x7FFFFF) | 0x800000;
    const int s = 150 - static_cast<int>((bits >> 23) & 0xFF);  // 7 .. 30
    const uint64_t scaled = m * 100;
    const uint64_t hundredths = (scaled >> s) + ((scaled >> (s - 1)) & 1);  // half up, at least 1

    char* const end = buffer.data() + buffer.size();
    Backwards out(end);
    out.putTwoDigits(hundredths % 100);
    out.put(separators.decimal());
    const uint64_t units = hundredths / 100;  // at most 100000: two groups at most
    if (units >= 1000) {
        out.putThreeDigits(units % 1000);
        out.put(separators.thousands());
        out.putShortNumber(units / 1000);
    } else {
        out.putShortNumber(units);
    }
    if ((bits >> 31) != 0)
        out.put('-');
    return {out.position(), static_cast<size_t>(end - out.position())};
}

}  // namespace

[[gnu::noinline]] std::string_view FloatToStrFGeneral(float value, int precision, int digits,
                                                      const Separators& separators, NumberBuffer& buffer)
{
    if (value == 0.0f)
        return zeroText(digits, separators, buffer);

    // The magnitude as 0.d1d2...d18 * 10^E, rounded once from the exact value.
    const DecimalDigits decimal = decimalDigits(value);
    int e = decimal.exponent;

    int r = e + digits;
    if (r < 0)
        return zeroText(digits, separators, buffer);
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
        return zeroText(digits, separators, buffer);
    std::array<char, kSignificantDigits> d{};
    std::to_chars(d.data(), d.data() + d.size(), lead);

    // At most 1 + 7 + 2 + 1 + 18 characters of up to four bytes each.
    Out out(buffer);
    const auto digitAt = [&](int k) { return k >= 0 && k < kept ? d[static_cast<size_t>(k)] : '0'; };

    if (value < 0.0f)
        out.put('-');
    if (e > precision) {
        out.put(d[0]);
        if (kept > 1) {
            out.put(separators.decimal());
            out.put(std::string_view(d.data() + 1, static_cast<size_t>(kept - 1)));
        }
        out.put('E');
        out.putInteger(e - 1);
        return out.text();
    }

    if (e <= 0) {
        out.put('0');
    } else {
        for (int k = 0; k < e; ++k) {
            if (k > 0 && (e - k) % 3 == 0)
                out.put(separators.thousands());
            out.put(digitAt(k));
        }
    }
    out.put(separators.decimal());
    for (int k = 0; k < digits; ++k)
        out.put(digitAt(e + k));  // for e < 0 the first -e places fall before the digits: '0'
    return out.text();
}

std::string_view FloatToStrF(float value, TFloatFormat /*format*/, int precision, int digits,
                             const Separators& separators, NumberBuffer& buffer)
{
    if (precision < 1 || precision > kSignificantDigits || digits < 0 || digits > kSignificantDigits)
        throw std::invalid_argument("FloatToStrF: precision 1..18 and digits 0..18");
    if (!std::isfinite(value))
        throw std::invalid_argument("FloatToStrF: not a finite value");
    if (isShort(value, precision, digits))
        return writeShort(value, separators, buffer);
    return FloatToStrFGeneral(value, precision, digits, separators, buffer);
}

std::string FloatToStrF(float value, TFloatFormat format, int precision, int digits, const Separators& separators)
{
    NumberBuffer buffer;
    return std::string(FloatToStrF(value, format, precision, digits, separators, buffer));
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
