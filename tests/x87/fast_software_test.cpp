// The click computed by the machine's x87 unit against the same click in the
// portable software arithmetic and in doubles where they decide (the road of
// the machines without the unit): a million generated clicks (WIEKOLA_CLICKS
// gives another count) with every stored intermediate, result text and error
// the same; and the unit's control word set for the click and given back,
// whatever the caller left in it.

#include "../cross/generated_clicks.h"
#include "calc/calculate.h"
#include "calc/x87.h"

#include <gtest/gtest.h>

#ifdef WIEKOLA_X87

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

long clickCount()
{
    const char* count = std::getenv("WIEKOLA_CLICKS");
    return count != nullptr ? std::strtol(count, nullptr, 10) : 1'000'000;
}

TEST(FastAgainstSoftware, GeneratedClicksGiveTheSameBitsTextsAndErrors)
{
    const long count = clickCount();
    generated::Sequence s;
    long differing = 0;
    for (long n = 0; n < count; ++n) {
        calc::WindowTexts fast;
        const calc::Separators& sep = generated::nextClick(s, n, fast);
        calc::WindowTexts portable = fast;
        calc::WindowTexts doubles = fast;
        const std::string a = generated::clickLine(n, fast, sep, calc::obliczeniaClick);
        const std::string b = generated::clickLine(n, portable, sep, calc::portableClick);
        const std::string c = generated::clickLine(n, doubles, sep, calc::doubleClick);
        if ((a != b || a != c) && ++differing <= 5)
            ADD_FAILURE() << "x87:      " << a << "\nsoftware: " << b << "\ndoubles:  " << c;
    }
    EXPECT_EQ(differing, 0) << "of " << count << " clicks";
}

uint16_t controlWord()
{
    uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// As a caller unmasking an exception does: the flags cleared first.
void setControlWord(uint16_t cw)
{
    asm volatile("fnclex\n\tfldcw %0" : : "m"(cw));
}

// A caller's control word: the precision, the rounding, an exception unmasked.
struct CallerWord {
    const char* what;
    uint16_t cw;
};

class ControlWord : public testing::TestWithParam<CallerWord> {};

TEST_P(ControlWord, IsSetForTheClickAndGivenBack)
{
    const uint16_t initial = controlWord();
    // Clicks whose last digits depend on the precision and the rounding, one
    // that overflows the single range, one under 15 years.
    const std::string clicks[][3] = {
        {"31", "4321,37", "0,7"}, {"17", "3333,33", "2,3"}, {"40", "3,4E38", "0"}, {"9", "1000", "0"}};
    for (const auto& [years, pay, health] : clicks) {
        calc::WindowTexts expected;
        expected.entry(calc::EntryField::lata_policja) = years;
        expected.entry(calc::EntryField::dochod_brutto) = pay;
        expected.entry(calc::EntryField::procenty_zdrowie) = health;
        calc::WindowTexts actual = expected;
        const std::string want = generated::clickLine(0, expected, generated::polish(), calc::portableClick);

        setControlWord(GetParam().cw);
        const std::string got = generated::clickLine(0, actual, generated::polish(), calc::obliczeniaClick);
        const uint16_t after = controlWord();
        // An exact operation: it traps if the click left a flag its caller unmasked.
        volatile long double one = 1;
        volatile long double two = one + one;
        setControlWord(initial);

        EXPECT_EQ(got, want) << GetParam().what;
        EXPECT_EQ(after, GetParam().cw) << GetParam().what;
        EXPECT_EQ(two, 2.0L);
    }
}

INSTANTIATE_TEST_SUITE_P(Callers, ControlWord,
                         testing::Values(CallerWord{"the default", 0x037F}, CallerWord{"53-bit precision", 0x027F},
                                         CallerWord{"24-bit precision, rounding up", 0x087F},
                                         CallerWord{"rounding toward zero", 0x0F7F},
                                         CallerWord{"inexact unmasked", 0x035F}),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

}  // namespace

#endif
