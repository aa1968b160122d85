// The pension rules evaluated a second way, with the x87 unit's own long
// double and stores to float, over many random service records: every stored
// intermediate must match the portable arithmetic bit for bit.
#include "calc/errors.h"
#include "calc/pension_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>

#if (defined(__x86_64__) || defined(__i386__)) && !defined(_MSC_VER)
#define WIEKOLA_HAVE_X87 1
#endif

namespace {

struct Inputs {
    float g, r, h, yP, mP, yA, mA, yL, mL, yS, mS, yC, mC, yK, mK;
};

#ifdef WIEKOLA_HAVE_X87
struct Overflow {};
struct Invalid {};

float store(long double v)
{
    const auto f = static_cast<float>(v);
    if (std::isinf(f))
        throw Overflow{};
    return f;
}

// The rules exactly as written, one long double expression per stored step.
calc::PensionSteps x87Steps(const Inputs& in)
{
    const long double t = 1.0L / 12;
    using L = long double;
    calc::PensionSteps s;
    s.base = store(((L(in.g) + in.r) * 13) * t);
    s.policeMonths = store(((12 * L(in.yP)) + in.mP) - 180);
    s.policePercent = store(((t * s.policeMonths) * L(2.6)) + 40);
    s.diverMonths = store((12 * L(in.yA)) + in.mA);
    s.diverPercent = store((t * s.diverMonths) * 2);
    s.crewMonths = store((12 * L(in.yL)) + in.mL);
    s.crewPercent = store((t * s.crewMonths) * 1);
    s.harmfulMonths = store((12 * L(in.yS)) + in.mS);
    s.harmfulPercent = store((t * s.harmfulMonths) * L(0.5));
    s.servicePercent = store(((L(s.policePercent) + s.diverPercent) + s.crewPercent) + s.harmfulPercent);
    s.civilianMonths = store((12 * L(in.yC)) + in.mC);
    s.civilianHigherRate = s.civilianMonths > 36;
    s.civilianPercent = s.civilianHigherRate ? store((((L(s.civilianMonths) - 36) * t) * L(1.3)) + L(7.8))
                                             : store((t * s.civilianMonths) * L(2.6));
    s.schoolMonths = store((12 * L(in.yK)) + in.mK);
    s.schoolPercent = store((t * s.schoolMonths) * L(0.7));
    s.percentSum = store((L(s.servicePercent) + s.civilianPercent) + s.schoolPercent);
    s.percentCapped75 = s.percentSum > 75 ? 75 : s.percentSum;
    s.percentWithHealth = store(L(s.percentCapped75) + in.h);
    s.percent = s.percentWithHealth > 80 ? 80 : s.percentWithHealth;
    s.gross = store((L(s.base) * s.percent) * L(0.01));
    s.health = store(L(s.gross) * L(0.09));
    s.subtracted = store(L(s.gross) * L(0.0775));
    s.taxUnrounded = store(((L(s.gross) * L(0.19)) - L(47.71)) - s.subtracted);
    const double wide = s.taxUnrounded;
    if (std::fabs(wide) >= 0x1p63 && wide != -0x1p63)
        throw Invalid{};
    s.taxRounded = store(static_cast<L>(std::llrint(wide)));
    s.tax = s.taxRounded < 0 ? 0.0f : s.taxRounded;
    s.net = store((L(s.gross) - s.health) - s.tax);
    return s;
}
#endif

calc::PensionSteps portableSteps(const Inputs& in)
{
    calc::PensionRules rules;
    rules.base(in.g, in.r);
    rules.police(in.yP, in.mP);
    rules.diver(in.yA, in.mA);
    rules.crew(in.yL, in.mL);
    rules.harmful(in.yS, in.mS);
    rules.civilian(in.yC, in.mC);
    rules.school(in.yK, in.mK);
    rules.health(in.h);
    rules.amounts();
    return rules.steps();
}

std::string describe(const Inputs& in)
{
    std::ostringstream s;
    s.precision(9);
    s << "g=" << in.g << " r=" << in.r << " h=" << in.h << " P=" << in.yP << "/" << in.mP << " A=" << in.yA << "/"
      << in.mA << " L=" << in.yL << "/" << in.mL << " S=" << in.yS << "/" << in.mS << " C=" << in.yC << "/" << in.mC
      << " K=" << in.yK << "/" << in.mK;
    return s.str();
}

TEST(RulesAgainstX87, EveryStoredStepMatchesBitForBit)
{
#ifndef WIEKOLA_HAVE_X87
    GTEST_SKIP() << "needs the x87 unit's long double";
#else
    std::mt19937_64 rng(20080526);
    // Amounts with up to two decimals, whole or fractional years, a few wild values.
    const auto amount = [&](float max) {
        std::uniform_int_distribution<int> cents(0, static_cast<int>(max * 100));
        return static_cast<float>(cents(rng)) / 100.0f;
    };
    const auto years = [&] {
        switch (rng() % 8) {
        case 0:
            return static_cast<float>(std::uniform_real_distribution<double>(-5, 50)(rng));
        case 1:
            return 0.0f;
        default:
            return static_cast<float>(rng() % 41);
        }
    };
    const auto months = [&] { return rng() % 4 == 0 ? amount(30) : static_cast<float>(rng() % 12); };
    const auto wild = [&] { return std::bit_cast<float>(static_cast<uint32_t>(rng())); };

    int compared = 0, overflowed = 0;
    for (int i = 0; i < 300000; ++i) {
        Inputs in{amount(20000), amount(2000), amount(15) - 3, years(), months(), years(), months(), years(),
                  months(),      years(),      months(),       years(), months(), years(), months()};
        if (i % 16 == 0) {  // any finite single in one field
            float* fields = &in.g;
            float value = wild();
            while (!std::isfinite(value))
                value = wild();
            fields[rng() % 15] = value;
        }
        calc::PensionSteps expected;
        int expectedError = 0;  // 1 overflow, 2 invalid
        try {
            expected = x87Steps(in);
        } catch (const Overflow&) {
            expectedError = 1;
        } catch (const Invalid&) {
            expectedError = 2;
        }
        int error = 0;
        calc::PensionSteps actual;
        try {
            actual = portableSteps(in);
        } catch (const calc::EOverflow&) {
            error = 1;
        } catch (const calc::EInvalidOp&) {
            error = 2;
        }
        ASSERT_EQ(error, expectedError) << describe(in);
        if (error != 0) {
            ++overflowed;
            continue;
        }
        ++compared;
        const auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
        ASSERT_TRUE(
            same(actual.base, expected.base) && same(actual.policeMonths, expected.policeMonths)
            && same(actual.policePercent, expected.policePercent) && same(actual.diverPercent, expected.diverPercent)
            && same(actual.crewPercent, expected.crewPercent) && same(actual.harmfulPercent, expected.harmfulPercent)
            && same(actual.servicePercent, expected.servicePercent)
            && actual.civilianHigherRate == expected.civilianHigherRate
            && same(actual.civilianPercent, expected.civilianPercent)
            && same(actual.schoolPercent, expected.schoolPercent) && same(actual.percentSum, expected.percentSum)
            && same(actual.percent, expected.percent) && same(actual.gross, expected.gross)
            && same(actual.health, expected.health) && same(actual.subtracted, expected.subtracted)
            && same(actual.taxUnrounded, expected.taxUnrounded) && same(actual.tax, expected.tax)
            && same(actual.net, expected.net))
            << describe(in);
    }
    EXPECT_GT(compared, 250000);
    EXPECT_GT(overflowed, 0);
#endif
}

}  // namespace
