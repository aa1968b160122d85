#include "text_reference.h"

#include <map>

namespace ref {
namespace {

constexpr int kExponentLimit = 500;
constexpr int kLargestPower = 4932;  // the largest power of ten in the working range

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 10^n rounded once to the working precision, kept once computed.
const Exact& roundedPowerOfTen(int n)
{
    static std::map<int, Exact> cache;
    auto it = cache.find(n);
    if (it == cache.end())
        it = cache.emplace(n, *round(Exact{false, BigInt::power(10, n), 0}, kWorking)).first;
    return it->second;
}

}  // namespace

std::optional<Exact> read(std::string_view text, std::string_view decimal)
{
    size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    while (at(' '))
        ++i;
    bool negative = false;
    if (at('+') || at('-'))
        negative = text[i++] == '-';

    std::string digits;  // every accepted integer and fraction digit
    bool accepted = false;
    int64_t fractionDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        digits += text[i++];
        accepted = true;
    }
    if (text.substr(i).starts_with(decimal)) {
        i += decimal.size();
        accepted = true;
        while (i < text.size() && isDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    if (!accepted)
        return std::nullopt;

    int64_t exponent = 0;
    bool negativeExponent = false;
    if (at('E') || at('e')) {
        ++i;
        if (at('+') || at('-'))
            negativeExponent = text[i++] == '-';
        while (i < text.size() && isDigit(text[i]) && exponent < kExponentLimit)
            exponent = exponent * 10 + (text[i++] - '0');
    }
    while (at(' '))
        ++i;
    if (i != text.size())
        return std::nullopt;
    if (!negativeExponent && exponent >= kExponentLimit)
        return std::nullopt;
    if (negativeExponent)
        exponent = -exponent;

    // The integer of all digits, one digit at a time in the working precision.
    Exact value{false, {}, 0};
    const Exact ten = exactOf(int64_t{10});
    for (char c : digits) {
        const auto times = mul(value, ten);
        if (!times)
            return std::nullopt;
        const auto next = add(*times, exactOf(int64_t{c - '0'}));
        if (!next)
            return std::nullopt;
        value = *next;
    }

    const int64_t scale = exponent - fractionDigits;
    if (!value.isZero() && scale > 0) {
        const auto scaled = mul(value, roundedPowerOfTen(static_cast<int>(scale)));
        if (!scaled)
            return std::nullopt;
        value = *scaled;
    } else if (!value.isZero() && scale < 0) {
        if (-scale > kLargestPower) {
            value = Exact{false, {}, 0};
        } else {
            const auto scaled = div(value, roundedPowerOfTen(static_cast<int>(-scale)));
            if (!scaled)
                return std::nullopt;
            value = *scaled;
        }
    }
    value.negative = negative;
    return value;
}

}  // namespace ref
