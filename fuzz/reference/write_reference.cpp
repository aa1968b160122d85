#include "text_reference.h"

#include <array>

namespace ref {
namespace {

constexpr int kSignificant = 18;

const BigInt& powerOfFive(int n)
{
    static const auto table = [] {
        std::array<BigInt, 150> t;  // every single in its shortest form: 2^-149 = 5^149 / 10^149
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * BigInt(5);
        return t;
    }();
    return table.at(static_cast<size_t>(n));  // throws rather than read past the table
}

// Adds one to a string of decimal digits; true when it carried out of the first.
bool increment(std::string& digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

}  // namespace

std::string write(float value, int precision, int digits, std::string_view decimal, std::string_view thousands)
{
    std::string zero = "0";
    zero += decimal;
    zero.append(static_cast<size_t>(digits), '0');
    if (value == 0)
        return zero;

    // |value| = m·2^e exactly = N / 10^s.
    const Exact x = exactOf(static_cast<double>(value));
    BigInt n;
    int64_t s = 0;
    if (x.exp >= 0) {
        n = x.mag << x.exp;
    } else {
        n = x.mag * powerOfFive(static_cast<int>(-x.exp));
        s = -x.exp;
    }
    const std::string all = n.toDecimal();
    // |value| = 0.<all> · 10^E
    int64_t e = static_cast<int64_t>(all.size()) - s;

    // 18 significant digits, ties to even.
    std::string d = all.substr(0, kSignificant);
    if (all.size() > kSignificant) {
        const std::string rest = all.substr(kSignificant);
        std::string halfway(rest.size(), '0');
        halfway[0] = '5';
        const int order = rest.compare(halfway);
        const bool odd = (d.back() - '0') % 2 == 1;
        if (order > 0 || (order == 0 && odd)) {
            if (increment(d)) {
                d.assign(kSignificant, '0');
                d[0] = '1';
                ++e;
            }
        }
    }
    d.resize(kSignificant, '0');

    int64_t r = e + digits;
    if (r < 0)
        return zero;
    r = std::min<int64_t>(r, precision);
    std::string kept = d.substr(0, static_cast<size_t>(r));
    if (r < kSignificant && d[static_cast<size_t>(r)] >= '5') {
        if (increment(kept)) {
            kept = "1";
            ++e;
        }
    }
    while (!kept.empty() && kept.back() == '0')
        kept.pop_back();
    if (kept.empty())
        return zero;

    std::string text = value < 0 ? "-" : "";
    if (e > precision) {
        text += kept[0];
        if (kept.size() > 1) {
            text += decimal;
            text += kept.substr(1);
        }
        return text + "E" + std::to_string(e - 1);
    }
    // Digit places: place k (from 0) is the k-th kept digit, "0" beyond them.
    const auto place = [&](int64_t k) { return k >= 0 && k < static_cast<int64_t>(kept.size()) ? kept[k] : '0'; };
    std::string integer;
    for (int64_t k = 0; k < e; ++k)
        integer += place(k);
    if (integer.empty())
        integer = "0";
    std::string grouped;
    for (size_t i = 0; i < integer.size(); ++i) {
        const size_t fromRight = integer.size() - i;
        if (i > 0 && fromRight % 3 == 0)
            grouped += thousands;
        grouped += integer[i];
    }
    text += grouped;
    text += decimal;
    for (int64_t k = 0; k < digits; ++k)
        text += place(e + k);
    return text;
}

}  // namespace ref
