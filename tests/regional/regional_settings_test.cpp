// Run once per locale by CTest: the locale comes in through LC_ALL and the
// separators it must give through EXPECTED_DECIMAL and EXPECTED_THOUSANDS.
#include "regional/regional_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(RegionalSettings, SeparatorsFollowTheEnvironmentLocale)
{
    const char* decimal = std::getenv("EXPECTED_DECIMAL");
    const char* thousands = std::getenv("EXPECTED_THOUSANDS");
    ASSERT_TRUE(decimal && thousands) << "run through CTest";
    const calc::Separators s = regional::systemSeparators();
    EXPECT_EQ(s.decimal(), decimal);
    EXPECT_EQ(s.thousands(), thousands);
}
