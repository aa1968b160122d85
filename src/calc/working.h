#pragma once
// The arithmetic the rules compute in: the machine's own x87 unit where it is
// one, the portable Extended everywhere else. Both give the same bits; the
// tests hold the first to the second.

#include "extended.h"
#include "x87.h"

namespace calc {

// What a computation in `Arithmetic` needs set around it: nothing for the
// software one.
template <class Arithmetic>
struct ArithmeticScope {
    ArithmeticScope() {}  // NOLINT(modernize-use-equals-default): a scope, never "unused"
};

#ifdef WIEKOLA_X87
template <>
struct ArithmeticScope<X87> : X87Scope {};
using Working = X87;
#else
using Working = Extended;
#endif

}  // namespace calc
