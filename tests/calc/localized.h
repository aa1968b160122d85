#pragma once
// Test texts are written with '.' as the decimal separator and ',' between
// thousands; localize() puts in the separators under test.

#include "calc/separators.h"

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace calc_test {

struct SeparatorCase {
    const char* name;
    calc::Separators separators;
};

// Keeps the parameter's printout (and so the test's name in CTest) short.
inline void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << c.name;
}

inline const SeparatorCase kPolish{"Polish", calc::Separators(U',', U'\u00a0')};
inline const SeparatorCase kEnglish{"English", calc::Separators(U'.', U',')};

inline std::string localize(std::string_view canonical, const calc::Separators& s)
{
    std::string out;
    for (char c : canonical) {
        if (c == '.')
            out += s.decimal();
        else if (c == ',')
            out += s.thousands();
        else
            out += c;
    }
    return out;
}

}  // namespace calc_test
