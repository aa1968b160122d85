#pragma once
#include "extended.h"

namespace calc {

// The largest n whose 10^n lies in the working range.
inline constexpr int kMaxPowerOfTen = 4932;

// 10^n rounded once (to nearest, ties to even) to the working precision,
// 0 <= n <= kMaxPowerOfTen.
Extended powerOfTen(int n);

}  // namespace calc
