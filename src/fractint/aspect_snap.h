// Fractint's correction of a view whose shape is nearly, but not quite, that
// of its 4:3 screen.
#ifndef VINTAREX_FRACTINT_ASPECT_SNAP_H_
#define VINTAREX_FRACTINT_ASPECT_SNAP_H_

#include "fractint/corners.h"

/// The corners Fractint draws for a view. When the view's x-magnification
/// factor is within 2% of 1 (or of -1, mirrored) but not exactly that, the
/// factor becomes 1 (-1): the centre, height, rotation and skew stay and
/// the width becomes the height / 0.75. Other views come back unchanged.
Corners snap_aspect(const Corners& corners);

#endif  // VINTAREX_FRACTINT_ASPECT_SNAP_H_
