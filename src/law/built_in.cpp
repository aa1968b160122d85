#include "law.h"

namespace current_rules {

// The law files' text, joined by the build (law_text.cpp).
std::string_view builtInLawText();
// The life tables' text, joined the same way (life_tables_text.cpp).
std::string_view builtInLifeTablesText();

const Law& Law::builtIn()
{
    // Read once, on first use: a thread-safe start, and a program that asks
    // no question of today's rules never reads them.
    static const Law law(readLawFile(builtInLawText()), readLifeTables(builtInLifeTablesText()));
    return law;
}

}  // namespace current_rules
