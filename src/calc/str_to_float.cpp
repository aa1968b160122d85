#include "errors.h"
#include "number_text.h"
#include "power_of_ten.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>

namespace calc {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Builds the integer of all accepted digits as the working precision does it,
// one digit at a time (multiply by ten, add the digit). Exact while it fits 64
// bits, so it runs in an integer until then.
class DigitAccumulator {
public:
    void add(int digit)
    {
        if (exact_) {
            if (small_ <= (std::numeric_limits<uint64_t>::max() - 9) / 10) {
                small_ = small_ * 10 + static_cast<uint64_t>(digit);
                return;
            }
            exact_ = false;
            large_ = fromUnsigned(small_);
        }
        large_ = large_ * Extended(10) + Extended(digit);
    }
    Extended value() const { return exact_ ? fromUnsigned(small_) : large_; }

private:
    static Extended fromUnsigned(uint64_t v)
    {
        if (v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Extended::fromInt64(static_cast<int64_t>(v));
        return Extended::fromParts(false, 63, v);  // top bit set: already normal
    }

    uint64_t small_ = 0;
    Extended large_;
    bool exact_ = true;
};

// Exponents from this value up are out of the reader's range.
constexpr int64_t kExponentLimit = 500;

// Scans the text and evaluates it; an overflow of the working range escapes
// as EOverflow.
Extended readNumber(std::string_view text, const Separators& separators)
{
    const size_t n = text.size();
    size_t i = 0;
    const auto invalid = [&] { return EConvertError::notAFloat(text); };

    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    DigitAccumulator digits;
    bool accepted = false;
    int64_t fractionDigits = 0;
    while (i < n && isDigit(text[i])) {
        digits.add(text[i++] - '0');
        accepted = true;
    }
    const std::string& decimal = separators.decimal();
    if (text.substr(i).starts_with(decimal)) {
        i += decimal.size();
        accepted = true;
        while (i < n && isDigit(text[i])) {
            digits.add(text[i++] - '0');
            ++fractionDigits;
        }
    }
    if (!accepted)
        throw invalid();

    int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && isDigit(text[i]) && exponent < kExponentLimit)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n || exponent >= kExponentLimit)
        throw invalid();

    Extended value = digits.value();
    const int64_t scale = exponent - fractionDigits;
    if (!value.isZero() && scale > 0)
        value = value * powerOfTen(static_cast<int>(scale));
    else if (!value.isZero() && scale < 0)  // a power beyond the range divides down to zero
        value = -scale > kMaxPowerOfTen ? Extended() : value / powerOfTen(static_cast<int>(-scale));
    return negative ? -value : value;
}

// The plain texts read on the short road: digits with at most one decimal
// separator and nothing else, at most 15 digits (the integer n they form is
// below 2^53), at most 8 after the separator (10^k below 2^29).
constexpr int kPlainDigits = 15;
constexpr int kPlainFractionDigits = 8;

constexpr std::array<double, kPlainFractionDigits + 1> kDoublePowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// A plain text as a single; nothing for any other text.
//
// The long road rounds q = n / 10^k to 64 bits and then to 24; here it is
// rounded to 53 bits (n and 10^k are exact doubles, the division rounds once)
// and then to 24. Both give the single nearest q, ties to even: a q that is a
// midpoint between two singles is dyadic with at most 25 bits, exact in both
// formats; any other q lies at least g / 10^k from every midpoint (g is their
// spacing: q - midpoint is a nonzero integer over 10^k * 2^s, g = 2^-s, or
// over 10^k when g >= 1, while q < 2^53 / 10^k keeps g * 2^-29 below 10^-k),
// and the first rounding moves q by at most g * 2^-29 (53 bits) or g * 2^-40
// (64 bits), less than g / 10^k because 10^k < 2^29. So neither first
// rounding reaches a midpoint, and the second rounds as q itself would.
std::optional<float> plainSingle(std::string_view text, std::string_view decimal)
{
    const size_t n = text.size();
    size_t i = 0;
    uint64_t digits = 0;
    int count = 0;
    for (; i < n && isDigit(text[i]); ++i, ++count)
        digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
    int fraction = 0;
    if (i < n) {
        if (text.substr(i, decimal.size()) != decimal)
            return std::nullopt;
        for (i += decimal.size(); i < n && isDigit(text[i]); ++i, ++fraction)
            digits = digits * 10 + static_cast<uint64_t>(text[i] - '0');
        if (i != n)
            return std::nullopt;
    } else if (n == 0) {
        return std::nullopt;
    }
    if (count + fraction > kPlainDigits || fraction > kPlainFractionDigits)
        return std::nullopt;
    return static_cast<float>(static_cast<double>(digits) / kDoublePowersOfTen[static_cast<size_t>(fraction)]);
}

}  // namespace

float StrToSingle(std::string_view text, const Separators& separators)
{
    // A single digit, as every field left alone holds: exact on any road.
    if (text.size() == 1 && isDigit(text[0]))
        return static_cast<float>(text[0] - '0');
    // Only where doubles are evaluated as doubles (not in a wider x87 register).
    if constexpr (FLT_EVAL_METHOD == 0) {
        if (const auto plain = plainSingle(text, separators.decimal()))
            return *plain;
    }
    return StrToFloat(text, separators).toFloat();
}

Extended StrToFloat(std::string_view text, const Separators& separators)
{
    try {
        return readNumber(text, separators);
    } catch (const EOverflow&) {
        // More digits or a larger power than the working range holds.
        throw EConvertError::notAFloat(text);
    }
}

}  // namespace calc
