// Orbits of a Kolmogorov-Arnold-Moser area-preserving map from a series of
// starting radii.
#ifndef VINTAREX_DRAWING_KAMTORUS_H_
#define VINTAREX_DRAWING_KAMTORUS_H_

#include "drawing/index_picture.h"
#include "fractint/corners.h"

/// The parameters, params= 1 to 4.
struct KamtorusParams {
  double angle = 1.3;
  double step = 0.05;      // between starting radii; 0 or less: 0.01
  double stop = 1.5;       // the radius that ends the drawing
  double per_orbit = 150;  // points of each orbit
};

/// The picture at width x height, in the cycling colour from
/// `start_color`.
IndexPicture draw_kamtorus(const KamtorusParams& params, int start_color,
                           const Corners& corners, int width, int height);

#endif  // VINTAREX_DRAWING_KAMTORUS_H_
