// The shorter roads of reading and writing against the general ones: the same
// single, the same text, the same error. Reading: plain texts at random, near
// the midpoints between singles and at the limits of the short road. Writing:
// the whole short range at a stride (every pattern with
// WIEKOLA_SHORT_ROADS_ALL=1), every exact tie of the hundredths and its
// neighbours, and the range's ends.
#include "calc/errors.h"
#include "calc/number_text.h"
#include "localized.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

using namespace calc;

namespace {

const Separators kSeparators[] = {
    calc_test::kPolish.separators, calc_test::kEnglish.separators, Separators(U'.', std::nullopt),
    Separators(U'\u066b', U'\u066c'),  // two-byte Arabic separators
};

// The stored single's bits, or the error's message.
std::string readLong(const std::string& text, const Separators& sep)
{
    try {
        return std::to_string(std::bit_cast<uint32_t>(StrToFloat(text, sep).toFloat()));
    } catch (const Exception& e) {
        return e.Message();
    }
}

std::string readShort(const std::string& text, const Separators& sep)
{
    try {
        return std::to_string(std::bit_cast<uint32_t>(StrToSingle(text, sep)));
    } catch (const Exception& e) {
        return e.Message();
    }
}

void expectSameRead(const std::string& canonical)
{
    for (const auto& sep : kSeparators) {
        const std::string text = calc_test::localize(canonical, sep);
        ASSERT_EQ(readShort(text, sep), readLong(text, sep)) << "text [" << text << "]";
    }
}

// n as text with `fraction` digits after the decimal point ('.').
std::string decimalText(uint64_t n, int fraction)
{
    std::string digits = std::to_string(n);
    if (fraction == 0)
        return digits;
    if (digits.size() <= static_cast<size_t>(fraction))
        digits.insert(0, static_cast<size_t>(fraction) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(fraction), ".");
    return digits;
}

const char* const kPlainAndNearlyPlain[] = {"0",
                                            ".",
                                            "00",
                                            "0.0",
                                            "5.",
                                            ".5",
                                            "007",
                                            "12345.67",
                                            "20000.00",
                                            "0.1",
                                            "0.3",
                                            "1.5",
                                            "14.9999999",
                                            "123456789012345",
                                            "1234567890123456",
                                            "999999999999999",
                                            "9007199254740993",
                                            "0.00000001",
                                            "0.000000001",
                                            "1234567.12345678",
                                            "1234567.123456789",
                                            "16777217",
                                            "16777219",
                                            "33554435",
                                            "",
                                            " 5",
                                            "5 ",
                                            "+5",
                                            "-5",
                                            "-0",
                                            "5e3",
                                            "1,000",
                                            "1.2.3",
                                            "x",
                                            "5.x",
                                            "\t5",
                                            ".,",
                                            "99999999999999999999"};

TEST(ShortRoads, ReadingPlainTextsAtTheLimits)
{
    for (const char* text : kPlainAndNearlyPlain)
        expectSameRead(text);
    for (int c = 1; c < 256; ++c)  // every text of one character, a digit or not
        expectSameRead(std::string(1, static_cast<char>(c)));
}

TEST(ShortRoads, ReadingRandomPlainTexts)
{
    std::mt19937_64 random(12);
    for (int i = 0; i < 200'000; ++i) {
        const int count = 1 + static_cast<int>(random() % 17);
        std::string text;
        for (int d = 0; d < count; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 4 != 0)
            text.insert(random() % (text.size() + 1), ".");
        expectSameRead(text);
    }
}

TEST(ShortRoads, ReadingTextsNextToMidpointsBetweenSingles)
{
    // The decimal texts nearest a midpoint from both sides, with up to 8
    // decimals and up to 15 digits: where a double rounding could go astray.
    std::mt19937_64 random(34);
    for (int i = 0; i < 100'000; ++i) {
        const int fraction = static_cast<int>(random() % 9);
        const double limit = std::ldexp(1.0, 53) / std::pow(10.0, fraction);
        const auto single = static_cast<float>(
            std::ldexp(static_cast<double>(random() % (1u << 24)), static_cast<int>(random() % 60) - 40));
        if (!(single > 0) || single >= limit)
            continue;
        const double midpoint = (static_cast<double>(single) + static_cast<double>(std::nextafter(single, 1e30f))) / 2;
        const double scaled = std::floor(midpoint * std::pow(10.0, fraction));
        if (scaled >= 1e15)
            continue;
        for (uint64_t n = static_cast<uint64_t>(scaled) - (scaled >= 1 ? 1 : 0); n <= static_cast<uint64_t>(scaled) + 2;
             ++n)
            expectSameRead(decimalText(n, fraction));
    }
}

void expectSameWrite(float value)
{
    for (const auto& sep : kSeparators) {
        NumberBuffer shortBuffer;
        NumberBuffer longBuffer;
        ASSERT_EQ(FloatToStrF(value, TFloatFormat::ffNumber, 7, 2, sep, shortBuffer),
                  FloatToStrFGeneral(value, 7, 2, sep, longBuffer))
            << "bits 0x" << std::hex << std::bit_cast<uint32_t>(value);
    }
}

constexpr uint32_t kFrom = 0x3C000000;  // 2^-7, where the short road starts
constexpr uint32_t kTo = 0x47C35000;    // 100000, where it ends

TEST(ShortRoads, WritingTheWholeShortRange)
{
    const uint32_t stride = std::getenv("WIEKOLA_SHORT_ROADS_ALL") != nullptr ? 1 : 331;
    for (uint32_t bits = kFrom - 4; bits < kTo + 4; bits += stride) {
        expectSameWrite(std::bit_cast<float>(bits));
        expectSameWrite(-std::bit_cast<float>(bits));
    }
    for (uint32_t bits : {kFrom - 1, kFrom, kFrom + 1, kTo - 1, kTo, kTo + 1})
        expectSameWrite(std::bit_cast<float>(bits));
}

TEST(ShortRoads, WritingEveryTieOfTheHundredthsAndItsNeighbours)
{
    // 100 * v ends in exactly one half only for v = j / 8 with j odd.
    for (uint32_t j = 1; j < 800'000; j += 2) {
        const float tie = static_cast<float>(j) / 8;
        for (const float v : {std::nextafter(tie, 0.0f), tie, std::nextafter(tie, 1e30f)}) {
            expectSameWrite(v);
            expectSameWrite(-v);
        }
    }
}

}  // namespace
