#pragma once
// What the fuzz targets share: the separator pairs they run under, and a
// failed property that stops the run with its inputs shown.

#include "calc/separators.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

struct SeparatorPair {
    calc::Separators core;
    std::string decimal;
    std::string thousands;
};

inline const std::array<SeparatorPair, 5>& separatorPairs()
{
    static const std::array<SeparatorPair, 5> pairs{{
        {calc::Separators(U',', U'\u00a0'), ",", "\u00a0"},  // Polish: a two-byte no-break space
        {calc::Separators(U'.', U','), ".", ","},
        {calc::Separators(U'.', std::nullopt), ".", ""},
        {calc::Separators(U',', U'.'), ",", "."},
        {calc::Separators(U'\u066b', U'\u066c'), "\u066b", "\u066c"},  // two-byte Arabic separators
    }};
    return pairs;
}

// Shows a text with its bytes visible.
inline std::string quoted(const std::string& text)
{
    std::string out = "[";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out + "]";
}

[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "PROPERTY FAILED: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
