// The orbits of Fractint's built-in escape-time types whose formulas are
// known, as orbit programs: where a pixel starts, its step, and the bailout
// test that stops it.
#ifndef VINTAREX_FRACTINT_TYPE_ORBIT_H_
#define VINTAREX_FRACTINT_TYPE_ORBIT_H_

#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/fractal_type.h"

/// The orbit Fractint iterates for `type` under `rule`'s bailout and loop;
/// the Mandelbrot set's for a type whose formula is not known (which is
/// drawn as the Mandelbrot set), without its params=.
Orbit type_orbit(const FractalType& type, const ColorRule& rule);

#endif  // VINTAREX_FRACTINT_TYPE_ORBIT_H_
