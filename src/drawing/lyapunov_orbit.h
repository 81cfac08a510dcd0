// A Lyapunov picture as an orbit program, which the include file writes out
// as POV-Ray functions: each iteration runs the whole sequence once, and
// the stop's count is the pixel's colour.
#ifndef VINTAREX_DRAWING_LYAPUNOV_ORBIT_H_
#define VINTAREX_DRAWING_LYAPUNOV_ORBIT_H_

#include "drawing/lyapunov.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"

/// The orbit of `run`'s pictures, whose every pixel starts from the same
/// population (lyapunov_per_pixel): it stops at the latest after the
/// sequences filtered and counted, and counts the pixel's colour index.
/// The exponent is summed as logarithms of each sequence's product, which
/// equals Fractint's rescaled product up to rounding.
Orbit lyapunov_orbit(const LyapunovRun& run);

/// The colour rule the orbit is written out under: one count for each
/// sequence run, the colour index counted as it is.
ColorRule lyapunov_rule(const LyapunovRun& run);

#endif  // VINTAREX_DRAWING_LYAPUNOV_ORBIT_H_
