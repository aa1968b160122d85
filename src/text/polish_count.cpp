#include "text/polish_count.h"

namespace text {

std::string_view pluralForm(long long count, const PolishNoun& noun)
{
    const long long n = count < 0 ? -count : count;
    const long long last = n % 10;
    const long long lastTwo = n % 100;
    if (n == 1)
        return noun.one;
    return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? noun.few : noun.many;
}

std::string countText(long long count, const PolishNoun& noun)
{
    return std::to_string(count) + " " + std::string(pluralForm(count, noun));
}

}  // namespace text
