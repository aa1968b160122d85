// The C library's stand-in for floating std::to_chars (the WebAssembly
// toolchain lacks it) against std::to_chars itself: the same text for every
// form the code asks for.

#include "calc/portable.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

template <class T>
std::string viaLibrary(T value, std::chars_format format, int precision)
{
    std::array<char, 64> buffer{};
    const auto result = precision < 0
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {buffer.data(), result.ptr};
}

template <class T>
std::string viaPrintf(T value, std::chars_format format, int precision)
{
    std::array<char, 64> buffer{};
    const auto result = calc::toCharsViaPrintf(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    EXPECT_EQ(result.ec, std::errc());
    return {buffer.data(), result.ptr};
}

// Floats of every magnitude the answers print and beyond, and their neighbours.
std::vector<float> samples()
{
    std::vector<float> values{0.0f, 1.0f,    15.0f, 20.0f, 20.5f, 100.0f,   1e6f,
                              1e7f, 1.5e-5f, 0.1f,  0.3f,  75.0f, 123456.7f};
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const auto bits = static_cast<uint32_t>(state >> 33) & 0x7F7FFFFFu;  // finite, positive
        values.push_back(calc::bitCast<float>(bits));
    }
    for (int years = 0; years <= 60; ++years)
        for (int months = 0; months < 12; ++months)
            values.push_back(static_cast<float>(years) + static_cast<float>(months) / 12.0f);
    return values;
}

TEST(ToCharsViaPrintf, ShortestFloatsAsTheLibraryWritesThem)
{
    int differences = 0;
    for (const float v : samples())
        if (viaPrintf(v, std::chars_format::general, -1) != viaLibrary(v, std::chars_format::general, -1)
            && ++differences <= 5)
            ADD_FAILURE() << viaLibrary(v, std::chars_format::general, -1) << " written as "
                          << viaPrintf(v, std::chars_format::general, -1);
    EXPECT_EQ(differences, 0);
}

TEST(ToCharsViaPrintf, FixedScientificAndGeneralWithAPrecision)
{
    struct Case {
        std::chars_format format;
        int precision;
    };
    const std::array cases{Case{std::chars_format::fixed, 1}, Case{std::chars_format::scientific, 8},
                           Case{std::chars_format::general, 6}, Case{std::chars_format::general, 9}};
    for (const Case& c : cases)
        for (const double v : {0.0, 2.6, 40.0, 75.0, 1234.5678, 96.04999999, 1e-7, 3.0e12})
            EXPECT_EQ(viaPrintf(v, c.format, c.precision), viaLibrary(v, c.format, c.precision)) << v;
}

}  // namespace
