// Run once per locale by CTest: the locale comes in through LC_ALL and the
// separators it must give through EXPECTED_DECIMAL and EXPECTED_THOUSANDS.
#include "regional/regional_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A code point given in hexadecimal as UTF-8 text: the variables stay ASCII,
// which every system passes on unchanged (Wine recodes the others).
std::string utf8Of(const char* hex)
{
    const auto c = static_cast<unsigned>(std::strtoul(hex, nullptr, 16));
    std::string out;
    if (c < 0x80u) {
        out += static_cast<char>(c);
    } else if (c < 0x800u) {
        out += static_cast<char>(0xC0u | (c >> 6));
        out += static_cast<char>(0x80u | (c & 0x3Fu));
    } else {
        out += static_cast<char>(0xE0u | (c >> 12));
        out += static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (c & 0x3Fu));
    }
    return out;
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
