#pragma once
// The law the tests pin their figures to, and a made-up 2027 file on top.

#include "law/law.h"

namespace current_rules {

// The law as it stood on 17 December 2026, with the life tables of 4 January 2027.
const Law& pinnedLaw();
// The same law with other life tables (a text in their format).
Law pinnedLawWith(std::string_view lifeTables);
// The made-up March 2027 figures (fixtures/prawo-2027-zmyslone.txt), as a text.
std::string_view law2027Text();

}  // namespace current_rules
