#pragma once
// Two C++20 library routines the WebAssembly toolchain's C++ library (libc++
// 13) does not have yet: std::bit_cast and std::to_chars for floating types.
// Where the library has them they are used as they are.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace calc {

template <class To, class From>
constexpr To bitCast(const From& from) noexcept
{
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// std::to_chars for float and double through the C library, which prints
// exactly rounded digits (in the C locale, as on this target); `precision` < 0
// asks for the shortest text that reads back as the same value (general
// format only).
template <class T>
std::to_chars_result toCharsViaPrintf(char* first, char* last, T value,
                                      std::chars_format format = std::chars_format::general, int precision = -1)
{
    const char* conversion = format == std::chars_format::fixed ? "%.*f"
        : format == std::chars_format::scientific               ? "%.*e"
                                                                : "%.*g";
    const auto size = static_cast<size_t>(last - first);
    int written = 0;
    if (precision >= 0) {
        written = std::snprintf(first, size, conversion, precision, static_cast<double>(value));
    } else {
        // The fewest digits that read back as the value, then the shorter of
        // the plain and the exponent form (the plain one on a tie), as
        // std::to_chars writes them.
        char scientific[48] = {};
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
            const T back = [&] {
                if constexpr (std::is_same_v<T, float>)
                    return std::strtof(scientific, nullptr);
                else
                    return std::strtod(scientific, nullptr);
            }();
            if (back == value)
                break;
        }
        const std::string_view text(scientific);
        const size_t e = text.find('e');
        const bool negative = text.front() == '-';
        std::string digits;
        for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
            if (c != '.')
                digits += c;
        const int exponent = std::atoi(scientific + e + 1);
        std::string plain = negative ? "-" : "";
        if (exponent >= 0) {
            const auto whole = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                // A whole number is written exactly, not its digits padded.
                char exact[48] = {};
                std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(value));
                plain = exact;
            } else {
                plain += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        } else {
            plain += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
        const std::string_view chosen = plain.size() <= text.size() ? std::string_view(plain) : text;
        written = static_cast<int>(chosen.size());
        if (chosen.size() < size)
            chosen.copy(first, chosen.size());
    }
    if (written < 0 || static_cast<size_t>(written) >= size)
        return {last, std::errc::value_too_large};
    return {first + written, std::errc()};
}

// std::to_chars for float and double, through the C library where the C++
// library lacks it.
template <class T>
std::to_chars_result toChars(char* first, char* last, T value, std::chars_format format = std::chars_format::general,
                             int precision = -1)
{
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    return precision < 0 ? std::to_chars(first, last, value) : std::to_chars(first, last, value, format, precision);
#else
    return toCharsViaPrintf(first, last, value, format, precision);
#endif
}

}  // namespace calc
