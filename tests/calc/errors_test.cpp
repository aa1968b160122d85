#include "calc/errors.h"
#include "calc/separators.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace calc;

namespace {

TEST(ErrorDisplayText, AppendsAFullStopAfterCharactersAboveIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'12a' is not a valid floating point value", "'12a' is not a valid floating point value."},
        {"", ""},
        {"ends.", "ends."},
        {"ends ", "ends "},
        {"ends,", "ends,"},
        {"ends)", "ends)"},
        {"ends-", "ends-"},   // 45
        {"ends/", "ends/."},  // 47
        {"ends'", "ends'"},   // 39
        {"zł", "zł."},        // a multi-byte letter
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(errorDisplayText(message), shown) << message;
}

TEST(Separators, FromUtf8AcceptsOneCharacterEach)
{
    const Separators polish = Separators::fromUtf8(",", "\u00a0");
    EXPECT_EQ(polish.decimal(), ",");
    EXPECT_EQ(polish.thousands(), "\u00a0");
    EXPECT_EQ(Separators::fromUtf8(".", "").thousands(), "");
    // A blank groups digits (the reader skips blanks only around a number).
    EXPECT_EQ(Separators::fromUtf8(",", " ").thousands(), " ");

    const std::pair<const char*, const char*> invalid[] = {
        {"", ","},   {"..", ","}, {"\xc3", ","}, {"\xc0\xae", ","},  // overlong '.'
        {",", "ab"}, {"5", ","},  {"-", ","},    {"e", ","},        {" ", ","},  {",", ","},        {",", "1"},
        {",", "E"},  {",", "-"},  {" ", "."},    {"\n", ""},        {",", "\t"}, {",", "\xc2\x85"},
    };
    for (const auto& [decimal, thousands] : invalid)
        EXPECT_THROW(Separators::fromUtf8(decimal, thousands), std::invalid_argument) << decimal << thousands;
}

}  // namespace
