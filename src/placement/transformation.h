// The placement of a view given by its corners: any parallelogram, rotated,
// skewed or plain.
#ifndef VINTAREX_PLACEMENT_TRANSFORMATION_H_
#define VINTAREX_PLACEMENT_TRANSFORMATION_H_

#include <cstdio>
#include <optional>

#include "fractint/entry.h"
#include "placement/placement.h"
#include "settings/settings.h"

/// Results of computing a placement.
enum PlacementResult : int {
  kPlaced = 0,
  kEdgeDirectionUnknown = 2,  // the bottom edge's corners coincide
  kLeftEdgeEmpty = 10,        // the left edge has length 0
};

/// The direction in radians, from -pi/2 up to 3pi/2, of the vector from
/// (x1, y1) to (x2, y2); nothing when the two points coincide.
std::optional<double> arctan(double x2, double y2, double x1, double y1);

/// Computes the placement and frequency from the corners, which are left
/// transformed. Prints the arctangent message on kEdgeDirectionUnknown.
int calculate_transformation(Corners& corners, const Settings& settings,
                             Placement& placement, std::FILE* out);

#endif  // VINTAREX_PLACEMENT_TRANSFORMATION_H_
