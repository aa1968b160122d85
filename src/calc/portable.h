#pragma once
// Two C++20 library routines the WebAssembly toolchain's C++ library (libc++
// 13) does not have yet: std::bit_cast and std::to_chars for floating types.
// Where the library has them they are used as they are.

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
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

// std::to_chars for float and double; `precision` < 0 asks for the shortest
// text that reads back as the same value (general format only).
template <class T>
std::to_chars_result toChars(char* first, char* last, T value, std::chars_format format = std::chars_format::general,
                             int precision = -1)
{
#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
    return precision < 0 ? std::to_chars(first, last, value) : std::to_chars(first, last, value, format, precision);
#else
    // The C library prints exactly rounded digits; C locale on this target.
    const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                             : format == std::chars_format::scientific ? "%.*e"
                                                                       : "%.*g";
    const auto size = static_cast<size_t>(last - first);
    int written = 0;
    if (precision >= 0) {
        written = std::snprintf(first, size, conversion, precision, static_cast<double>(value));
    } else {
        for (int digits = 1; digits <= 17; ++digits) {
            written = std::snprintf(first, size, "%.*g", digits, static_cast<double>(value));
            if (written < 0 || static_cast<size_t>(written) >= size)
                break;
            const T back = [&] {
                if constexpr (std::is_same_v<T, float>)
                    return std::strtof(first, nullptr);
                else
                    return std::strtod(first, nullptr);
            }();
            if (back == value)
                break;
        }
    }
    if (written < 0 || static_cast<size_t>(written) >= size)
        return {last, std::errc::value_too_large};
    return {first + written, std::errc()};
#endif
}

}  // namespace calc
