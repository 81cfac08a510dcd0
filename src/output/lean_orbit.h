// An orbit rewritten into fewer operations for POV-Ray to evaluate, each
// value the same to the bit at every input: every operation costs POV-Ray's
// function machine about as much as a dozen machine instructions do many
// times over, and an orbit written out runs them for every step.
#ifndef VINTAREX_OUTPUT_LEAN_ORBIT_H_
#define VINTAREX_OUTPUT_LEAN_ORBIT_H_

#include "formula/orbit.h"

/// `orbit` with the same values, NaN, infinities and the sign of zero
/// included, in fewer operations: a choice by a choice of constants made
/// by one choice, x + 0 as x where x is never -0, |a| |a| and (-a) (-a) as
/// a a, the operands of a sum or a product in one order so that a b and
/// b a are one value, and n + n as 2 n.
Orbit lean_orbit(const Orbit& orbit);

#endif  // VINTAREX_OUTPUT_LEAN_ORBIT_H_
