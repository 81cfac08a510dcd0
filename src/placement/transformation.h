// The placement of a view given by its corners: any parallelogram, rotated,
// skewed or plain.
#ifndef VINTAREX_PLACEMENT_TRANSFORMATION_H_
#define VINTAREX_PLACEMENT_TRANSFORMATION_H_

#include <cstdint>
#include <optional>

#include "base/error.h"
#include "fractint/corners.h"
#include "placement/placement.h"

/// The direction in radians, from -pi/2 up to 3pi/2, of the vector from
/// (x1, y1) to (x2, y2); nothing when the two points coincide.
std::optional<double> arctan(double x2, double y2, double x1, double y1);

/// The window a view is placed on: `xw` by `yw`, centred at the origin.
struct Window {
  float width = 2.0f;
  float height = 1.5f;
};

/// The placement that takes the view onto `window`, and the frequency for
/// `maxiter`; or the error of a view whose bottom edge (with the arctangent
/// message) or left edge (without a message) has length 0.
Result<Placement> calculate_transformation(Corners corners,
                                           const Window& window,
                                           int32_t maxiter);

/// `placement` with the frequency and phase that give a Julia set's counts
/// their own colours. POV-Ray's julia pattern counts a point one step lower
/// than Fractint does, and a point escaping at its first step counts as
/// Fractint's first: the slope stays half a step per `maxiter` below one row
/// per count, so every count up to `maxiter` lands in its row, wrapping
/// included. A `maxiter` of 0 leaves `placement` as it is.
Placement for_julia_counts(Placement placement, int32_t maxiter);

#endif  // VINTAREX_PLACEMENT_TRANSFORMATION_H_
