#pragma once
// The arithmetic the rules compute in: the machine's own x87 unit where it is
// one, the double unit where it decides (Bounded, its undecided stores in
// the portable Extended) everywhere else. All give the same bits; the tests
// hold each to Extended.

#include "bounded.h"
#include "extended.h"
#include "x87.h"

#include <cfloat>

namespace calc {

// What a computation in `Arithmetic` needs set around it: nothing for the
// software one.
template <class Arithmetic>
struct ArithmeticScope {
    ArithmeticScope() {}  // NOLINT(modernize-use-equals-default): a scope, never "unused"
};

// The double road, where this thread's floating-point environment lets it
// decide: asked once for each step.
template <>
struct ArithmeticScope<Bounded> {
    bool decides() const { return decides_; }

private:
    bool decides_ = Bounded::decidesHere();
};

#ifdef WIEKOLA_X87
template <>
struct ArithmeticScope<X87> : X87Scope {};
using Working = X87;
#elif FLT_EVAL_METHOD == 0
using Working = Bounded;
#else
using Working = Extended;  // doubles are computed wider than doubles
#endif

}  // namespace calc
