#include "fixtures.h"

namespace current_rules {

std::string_view pinnedLawText();
std::string_view pinnedLifeTablesText();

const Law& pinnedLaw()
{
    static const Law law(readLawFile(pinnedLawText()), readLifeTables(pinnedLifeTablesText()));
    return law;
}

Law pinnedLawWith(std::string_view lifeTables)
{
    return Law(readLawFile(pinnedLawText()), readLifeTables(lifeTables));
}

}  // namespace current_rules
