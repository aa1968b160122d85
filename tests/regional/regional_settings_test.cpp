// Run once per locale by CTest: the locale comes in through LC_ALL and the
// separators it must give through EXPECTED_DECIMAL and EXPECTED_THOUSANDS.
#include "regional/regional_settings.h"

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A code point given in hexadecimal as UTF-8 text: the variables stay ASCII,
// which every system passes on unchanged (Wine recodes the others).
std::string utf8Of(const char* hex)
{
    return text::encodeUtf8(static_cast<char32_t>(std::strtoul(hex, nullptr, 16)));
}

}  // namespace

TEST(RegionalSettings, SeparatorsFollowTheEnvironmentLocale)
{
    const char* decimal = std::getenv("EXPECTED_DECIMAL");
    const char* thousands = std::getenv("EXPECTED_THOUSANDS");
    ASSERT_TRUE(decimal && thousands) << "run through CTest";
    const calc::Separators s = regional::systemSeparators();
    EXPECT_EQ(s.decimal(), utf8Of(decimal));
    EXPECT_EQ(s.thousands(), utf8Of(thousands));
}
