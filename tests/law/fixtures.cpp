#include "fixtures.h"

namespace current_rules {

std::string_view pinnedLawText();

const Law& pinnedLaw()
{
    static const Law law(readLawFile(pinnedLawText()));
    return law;
}

}  // namespace current_rules
