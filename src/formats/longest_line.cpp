#include "formats/longest_line.h"

#include <string>

namespace formats {
namespace {

std::string tooLong(long line)
{
    return "wiersz " + std::to_string(line) + " jest dłuższy niż 131 068 bajtów (najdłuższa komórka arkusza: "
        + "32 767 znaków); dalszej części wejścia nie czytam";
}

}  // namespace

LineTooLong::LineTooLong(long line) : std::runtime_error(tooLong(line)), line_(line) {}

static_assert(kLongestLine == 131'068, "the message names the length");

}  // namespace formats
