#include "errors.h"
#include "number_text.h"
#include "power_of_ten.h"

#include <cstdint>
#include <limits>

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

}  // namespace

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
