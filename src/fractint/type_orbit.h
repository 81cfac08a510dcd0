// The orbits of Fractint's built-in escape-time types: each type's formula
// of the table, read and turned into an orbit program.
#ifndef VINTAREX_FRACTINT_TYPE_ORBIT_H_
#define VINTAREX_FRACTINT_TYPE_ORBIT_H_

#include "base/error.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/type_formula.h"

/// The orbit of `formula` (written for its colour rule's loop), or the
/// error of a type whose orbit cannot be written out.
Result<Orbit> type_orbit(const TypeFormula& formula);

#endif  // VINTAREX_FRACTINT_TYPE_ORBIT_H_
