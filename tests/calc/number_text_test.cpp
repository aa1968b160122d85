#include "calc/errors.h"
#include "calc/number_text.h"
#include "localized.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>

using namespace calc;
using calc_test::localize;

namespace {

class NumberTextTest : public ::testing::TestWithParam<calc_test::SeparatorCase> {
protected:
    const Separators& sep() const { return GetParam().separators; }
};

std::string bits(float f)
{
    return std::to_string(std::bit_cast<uint32_t>(f)) + " (" + std::to_string(f) + ")";
}

struct ReadCase {
    const char* text;             // canonical separators
    std::optional<float> stored;  // nullopt: conversion error
};

const ReadCase kReadCases[] = {
    {"12.5", 12.5f},
    {" 12.5 ", 12.5f},
    {"12,5", std::nullopt},  // a thousands separator is never accepted
    {"", std::nullopt},
    {"   ", std::nullopt},
    {".", 0.0f},
    {"-.", -0.0f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"+7", 7.0f},
    {"-", std::nullopt},
    {"- 7", std::nullopt},
    {"++7", std::nullopt},
    {"1e3", 1000.0f},
    {"1E+3", 1000.0f},
    {"25E-1", 2.5f},
    {"5e", 5.0f},
    {"5e-", 5.0f},
    {"e5", std::nullopt},
    {".e5", 0.0f},
    {"1 000", std::nullopt},
    {"1.2.3", std::nullopt},
    {"5x", std::nullopt},
    {"\t5", std::nullopt},
    {"5\t", std::nullopt},
    {"1E500", std::nullopt},
    {"1E5000", std::nullopt},
    {"0E500", std::nullopt},
    {"1E-500", 0.0f},
    {"1E-4999", 0.0f},
    {"14.9999999", 15.0f},
    {"14.9999", 14.9999f},
    {"0.1", 0.1f},
    {"-1234567.8", -1234567.8f},
    {"123456789012345678901234567890", 1.2345679e29f},
    {"0.000000000000000000000000000000000000000000001", 1e-45f},  // the smallest subnormal
    {"3.4028235E38", 3.4028235e38f},
};

TEST_P(NumberTextTest, ReadsTextsByTheReadingRule)
{
    for (const auto& c : kReadCases) {
        const std::string text = localize(c.text, sep());
        SCOPED_TRACE("text: [" + text + "]");
        if (c.stored) {
            const float stored = StrToFloat(text, sep()).toFloat();
            EXPECT_EQ(bits(stored), bits(*c.stored));
        } else {
            EXPECT_THROW(StrToFloat(text, sep()), EConvertError);
        }
    }
}

TEST_P(NumberTextTest, ValuesBeyondSingleRangeReadButOverflowOnTheStore)
{
    for (const char* text : {"1E39", "-1E39", "1E499", "3.4028236E38"}) {
        SCOPED_TRACE(text);
        const Extended value = StrToFloat(localize(text, sep()), sep());
        EXPECT_THROW(value.toFloat(), EOverflow);
    }
}

struct WriteCase {
    float value;
    const char* text;  // canonical separators
};

const WriteCase kWriteCases[] = {
    {0.0f, "0.00"},
    {-0.0f, "0.00"},
    {4333.3335f, "4,333.33"},
    {0.125f, "0.13"},  // ties go away from zero
    {-0.125f, "-0.13"},
    {-0.004f, "0.00"},
    {0.005f, "0.00"},  // the single lies just below 0.005
    {0.0051f, "0.01"},
    {999.995f, "999.99"},  // just below the tie as well
    {0.995f, "1.00"},      // just above it: carries into the integer part
    {1e-45f, "0.00"},
    {315.315f, "315.32"},
    {123456.789f, "123,456.80"},
    {100000.0f, "100,000.00"},
    {1234567.8f, "1,234,568.00"},
    {-1234567.0f, "-1,234,567.00"},
    {9999999.0f, "9,999,999.00"},
    {12345678.0f, "1.234568E7"},
    {10000000.0f, "1E7"},
    {99999999.0f, "1E8"},  // rounds up to eight integer digits
    {-5e10f, "-5E10"},
    {3.4028235e38f, "3.402823E38"},
};

TEST_P(NumberTextTest, WritesNumbersWithTwoDecimalsAndGrouping)
{
    for (const auto& c : kWriteCases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffNumber, 7, 2, sep()), localize(c.text, sep()));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, ::testing::Values(calc_test::kPolish, calc_test::kEnglish),
                         [](const auto& p) { return p.param.name; });

TEST(NumberText, PolishSettingsRejectTheFullStopAndGroupWithNoBreakSpace)
{
    const Separators polish = calc_test::kPolish.separators;
    EXPECT_THROW(StrToFloat("12.5", polish), EConvertError);
    EXPECT_EQ(StrToFloat("12,5", polish).toFloat(), 12.5f);
    EXPECT_THROW(StrToFloat("1\u00a0000", polish), EConvertError);
    EXPECT_EQ(FloatToStrF(4333.3335f, TFloatFormat::ffNumber, 7, 2, polish), "4\u00a0333,33");
}

TEST(NumberText, NoThousandsSeparatorWritesUngroupedDigits)
{
    const Separators none(U',', std::nullopt);
    EXPECT_EQ(FloatToStrF(1234567.8f, TFloatFormat::ffNumber, 7, 2, none), "1234568,00");
}

TEST(NumberText, MultiByteDecimalSeparatorReadsAndWrites)
{
    const Separators arabic(U'\u066b', U'\u066c');
    EXPECT_EQ(StrToFloat("12\u066b5", arabic).toFloat(), 12.5f);
    EXPECT_THROW(StrToFloat("12\xd9", arabic), EConvertError);  // a cut-off separator
    EXPECT_EQ(FloatToStrF(1234.5f, TFloatFormat::ffNumber, 7, 2, arabic), "1\u066c234\u066b50");
}

TEST(NumberText, ConversionErrorQuotesTheWholeText)
{
    const Separators s;
    for (const std::string text : {"", " 12x ", "abc", "zł\t"}) {
        try {
            StrToFloat(text, s);
            ADD_FAILURE() << "no error for [" << text << "]";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST(NumberText, VeryLongTextsReadOrFailCleanly)
{
    const Separators s;
    EXPECT_EQ(StrToFloat("0." + std::string(6000, '0') + "1", s).toFloat(), 0.0f);
    EXPECT_EQ(StrToFloat(std::string(4000, '0') + "25", s).toFloat(), 25.0f);
    // More digits than the working range holds.
    EXPECT_THROW(StrToFloat("1" + std::string(5000, '0'), s), EConvertError);
}

struct RoundCase {
    float value;
    float rounded;
};

TEST(NumberText, RoundToWholeUnitsTiesToEven)
{
    const RoundCase cases[] = {
        {201.5f, 202.0f},
        {318.5f, 318.0f},
        {-23.4f, -23.0f},
        {-0.5f, 0.0f},
        {2.5f, 2.0f},
        {0.49999997f, 0.0f},
        {-9.223372e18f, -9.223372e18f},  // -2^63 fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(bits(RoundTo(c.value, 0).toFloat()), bits(c.rounded));
    }
    EXPECT_EQ(FloatToStrF(RoundTo(-0.5f, 0).toFloat(), TFloatFormat::ffNumber, 7, 2, Separators()), "0.00");
}

TEST(NumberText, RoundToBeyondSigned64BitsIsAnInvalidOperation)
{
    EXPECT_THROW(RoundTo(9.223372e18f, 0), EInvalidOp);  // 2^63
    EXPECT_THROW(RoundTo(-1e19f, 0), EInvalidOp);
    EXPECT_THROW(RoundTo(3e38f, 0), EInvalidOp);
}

}  // namespace
