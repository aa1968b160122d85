// The slow references on worked examples, so that the fuzz targets and the
// exhaustive check compare the core with something known to be right.

#include "reference/click_reference.h"
#include "reference/text_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

TEST(SlowReference, BigIntegersAndRounding)
{
    EXPECT_EQ((ref::BigInt(1) << 64).toDecimal(), "18446744073709551616");
    EXPECT_EQ(ref::BigInt::power(10, 30).toDecimal(), "1000000000000000000000000000000");
    EXPECT_EQ(((ref::BigInt(1) << 100) - ref::BigInt(1)).toDecimal(), "1267650600228229401496703205375");
    uint64_t rest = 0;
    EXPECT_EQ(ref::BigInt::power(10, 25).divide(7, rest).toDecimal(), "1428571428571428571428571");
    EXPECT_EQ(rest, 3u);

    // 2^24 + 1 is a tie between two singles: to the even one.
    EXPECT_EQ(ref::toSingle(ref::exactOf(int64_t{(1 << 24) + 1})), 16777216.0f);
    EXPECT_EQ(ref::toSingle(ref::exactOf(int64_t{(1 << 24) + 3})), 16777220.0f);
    // Beyond the single range; the largest single; the smallest subnormal's half rounds to zero.
    EXPECT_FALSE(ref::toSingle(ref::exactOf(3.5e38)));
    EXPECT_EQ(ref::toSingle(ref::exactOf(3.4028234663852886e38)), std::numeric_limits<float>::max());
    EXPECT_EQ(ref::toSingle(ref::exactOf(std::ldexp(1.0, -150))), 0.0f);
    EXPECT_EQ(ref::toSingle(ref::exactOf(std::ldexp(1.5, -150))), std::ldexp(1.0f, -149));

    // 1/12 in the working precision: 0xAAAAAAAAAAAAAAAB * 2^-67.
    const auto t = ref::div(ref::exactOf(int64_t{1}), ref::exactOf(int64_t{12}));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->mag.toU64(), 0xAAAAAAAAAAAAAAABu);
    EXPECT_EQ(t->exp, -67);

    EXPECT_EQ(ref::toInt64(ref::exactOf(201.5)), 202);
    EXPECT_EQ(ref::toInt64(ref::exactOf(318.5)), 318);
    EXPECT_EQ(ref::toInt64(ref::exactOf(-0.5)), 0);
    EXPECT_EQ(ref::toInt64(ref::exactOf(-9223372036854775808.0)), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(ref::toInt64(ref::exactOf(9223372036854775808.0)));
}

struct WriteCase {
    float value;
    const char* text;
};

TEST(SlowReference, WritesTheWorkedExamples)
{
    const WriteCase cases[] = {
        {0.0f, "0.00"},
        {-0.0f, "0.00"},
        {4333.3335f, "4,333.33"},
        {0.125f, "0.13"},
        {-0.004f, "0.00"},
        {123456.789f, "123,456.80"},
        {1234567.8f, "1,234,568.00"},
        {-1234567.0f, "-1,234,567.00"},
        {12345678.0f, "1.234568E7"},
        {10000000.0f, "1E7"},
        {0.005f, "0.00"},
        {-0.006f, "-0.01"},
        {99999999.0f, "1E8"},
        {315.315f, "315.32"},
        {9999999.0f, "9,999,999.00"},
        {0.995f, "1.00"},
        {3.4028235e38f, "3.402823E38"},
        {1e-45f, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ref::write(c.value, 7, 2, ".", ","), c.text) << c.value;
    EXPECT_EQ(ref::write(4333.3335f, 7, 2, ",", "\u00a0"), "4\u00a0333,33");
    EXPECT_EQ(ref::write(1234.5f, 18, 0, ".", ""), "1235.");
}

struct ReadCase {
    const char* text;
    std::optional<float> stored;  // nothing: a conversion error
};

TEST(SlowReference, ReadsTheWorkedExamples)
{
    const ReadCase cases[] = {
        {"12,5", 12.5f},
        {" 12,5 ", 12.5f},
        {"12.5", std::nullopt},
        {"", std::nullopt},
        {",", 0.0f},
        {"+7", 7.0f},
        {"- 7", std::nullopt},
        {"1e3", 1000.0f},
        {"1E+3", 1000.0f},
        {"5e", 5.0f},
        {"1 000", std::nullopt},
        {"1E500", std::nullopt},
        {"\t5", std::nullopt},
        {"1E-500", 0.0f},
        {"1E-5000", std::nullopt},
        {"14,9999999", 15.0f},
        {"0,1", 0.1f},
        {"3,4028235E38", 3.4028235e38f},
        {"123456789012345678901234567890", 1.2345679e29f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ref::read(c.text, ",");
        ASSERT_EQ(value.has_value(), c.stored.has_value());
        if (value) {
            EXPECT_EQ(std::bit_cast<uint32_t>(*ref::toSingle(*value)), std::bit_cast<uint32_t>(*c.stored));
        }
    }
    // The integer of the digits is rounded before it is scaled: a double rounding.
    const auto v = ref::read("1E499", ",");
    ASSERT_TRUE(v);
    EXPECT_FALSE(ref::toSingle(*v));
}

struct ClickRow {
    std::initializer_list<std::pair<ref::Entry, const char*>> inputs;
    std::array<const char*, ref::kBoxCount> boxes;
};

TEST(SlowReference, ClicksGiveTheWorkedRows)
{
    using namespace ref;
    const ClickRow rows[] = {
        {{{dochod_brutto, "4000"}, {lata_policja, "20"}},
         {"4,333.33", "53.00", "2,296.67", "206.70", "211.00", "1,878.97"}},
        {{{dochod_brutto, "3500"}, {podwyzka_brutto, "150"}, {lata_policja, "15"}},
         {"3,954.17", "40.00", "1,581.67", "142.35", "130.00", "1,309.32"}},
        {{{dochod_brutto, "5000"},
          {lata_policja, "30"},
          {lata_at, "5"},
          {lata_cywil, "5"},
          {lata_szkola, "5"},
          {procenty_zdrowie, "10"}},
         {"5,416.67", "80.00", "4,333.33", "390.00", "440.00", "3,503.33"}},
        {{{dochod_brutto, "5000"},
          {lata_policja, "25"},
          {miesiace_policja, "6"},
          {lata_lotnik, "2"},
          {lata_szkodliwe, "4"},
          {lata_cywil, "2"},
          {miesiace_cywil, "6"},
          {lata_szkola, "3"},
          {procenty_zdrowie, "3"}},
         {"5,416.67", "78.00", "4,225.00", "380.25", "428.00", "3,416.75"}},
        {{{dochod_brutto, "4200"},
          {lata_policja, "28"},
          {miesiace_policja, "3"},
          {lata_at, "3"},
          {miesiace_at, "4"},
          {procenty_zdrowie, "2"}},
         {"4,550.00", "77.00", "3,503.50", "315.32", "346.00", "2,842.19"}},
        // A tax of -23 counts as none (Wiekola's deliberate difference).
        {{{dochod_brutto, "500"}, {lata_policja, "15"}}, {"541.67", "40.00", "216.67", "19.50", "0.00", "197.17"}},
        {{{dochod_brutto, "4800"}, {lata_policja, "16"}},
         {"5,200.00", "42.60", "2,215.20", "199.37", "202.00", "1,813.83"}},
        {{{dochod_brutto, "7512"}, {lata_policja, "15"}},
         {"8,138.00", "40.00", "3,255.20", "292.97", "318.00", "2,644.23"}},
    };
    for (const auto& row : rows) {
        std::array<std::string, kEntryCount> entries;
        entries.fill("0");
        for (const auto& [entry, text] : row.inputs)
            entries[entry] = text;
        const ClickResult r = click(entries, {}, ".", ",");
        EXPECT_EQ(r.error, Error::none);
        for (size_t b = 0; b < kBoxCount; ++b)
            EXPECT_EQ(r.boxes[b], row.boxes[b]) << entries[dochod_brutto] << " box " << b;
    }
}

TEST(SlowReference, ClicksStopAtTheFirstError)
{
    using namespace ref;
    const std::array<std::string, kBoxCount> before{"p", "w", "gb", "kc", "pd", "wn"};
    std::array<std::string, kEntryCount> entries;
    entries.fill("0");

    EXPECT_EQ(click(entries, before, ",", " ").boxes,
              (std::array<std::string, kBoxCount>{"PRACUJ SOBIE JESZCZE", "NIE MASZ 15-STU LAT SŁUŻBY", "gb", "kc",
                                                  "pd", "wn"}));
    entries[lata_policja] = "20";
    entries[miesiace_at] = "x";
    entries[dochod_brutto] = "4000";
    ClickResult r = click(entries, before, ",", " ");
    EXPECT_EQ(r.error, Error::convert);
    EXPECT_EQ(r.message, "'x' is not a valid floating point value");
    EXPECT_EQ(r.boxes[podstawa], "4 333,33");
    EXPECT_EQ(r.boxes[wysluga], "w");

    entries[miesiace_at] = "0";
    entries[dochod_brutto] = "1E39";
    r = click(entries, before, ",", " ");
    EXPECT_EQ(r.error, Error::overflow);
    EXPECT_EQ(r.boxes, before);

    entries[dochod_brutto] = "2E20";
    r = click(entries, before, ",", " ");
    EXPECT_EQ(r.error, Error::invalidOp);
    EXPECT_EQ(r.message, "Invalid floating point operation");
    EXPECT_NE(r.boxes[podstawa], "p");
    EXPECT_EQ(r.boxes[wysluga], "w");
}

}  // namespace
