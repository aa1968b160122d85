#pragma once
// A count with its noun in the Polish form the number takes: "1 rok",
// "3 lata", "5 lat", "22 lata", "12 lat".

#include <string>
#include <string_view>

namespace text {

struct PolishNoun {
    std::string_view one;   // 1
    std::string_view few;   // 2–4, 22–24, … (not 12–14)
    std::string_view many;  // 0, 5–21, 25–31, …
};

inline constexpr PolishNoun kYears{"rok", "lata", "lat"};
inline constexpr PolishNoun kFields{"pole", "pola", "pól"};
inline constexpr PolishNoun kCharacters{"znak", "znaki", "znaków"};
inline constexpr PolishNoun kLines{"wiersz", "wiersze", "wierszy"};

std::string_view pluralForm(long long count, const PolishNoun& noun);
// "3 lata"
std::string countText(long long count, const PolishNoun& noun);

}  // namespace text
