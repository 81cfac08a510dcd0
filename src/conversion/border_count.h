// The least escape count on the border of Fractint's picture of a view,
// where logmap=2 starts its log map.
#ifndef VINTAREX_CONVERSION_BORDER_COUNT_H_
#define VINTAREX_CONVERSION_BORDER_COUNT_H_

#include <cstdint>

#include "formula/orbit.h"
#include "fractint/corners.h"

/// The least count with which `orbit` stops (within maxiter - 1
/// iterations) at the centres of the pixels of the first and last rows and
/// columns of a width x height picture (both at least 2) of the view with
/// `corners`; 0 where it stops at none.
int64_t least_border_count(const Orbit& orbit, const Corners& corners,
                           int width, int height, int32_t maxiter);

#endif  // VINTAREX_CONVERSION_BORDER_COUNT_H_
