// Orbits of a Kolmogorov-Arnold-Moser area-preserving map from a series of
// starting radii, in the plane or seen in 3-D with the radius for height.
#ifndef VINTAREX_DRAWING_KAMTORUS_H_
#define VINTAREX_DRAWING_KAMTORUS_H_

#include "drawing/index_picture.h"
#include "drawing/orbit_3d.h"
#include "fractint/corners.h"

/// The parameters, params= 1 to 4.
struct KamtorusParams {
  double angle = 1.3;
  double step = 0.05;      // between starting radii; 0 or less: 0.01
  double stop = 1.5;       // the radius that ends the drawing in the plane
  double per_orbit = 150;  // points of each orbit
};

/// The map and its series of orbits: each call moves the point on, or
/// starts the next orbit from (r/3, r/3) with the radius r as its height.
class KamtorusStep {
 public:
  explicit KamtorusStep(const KamtorusParams& params);

  /// False once the radius passes the stop.
  bool operator()(double& x, double& y, double& z);

 private:
  double sin_a_, cos_a_, step_, stop_;
  long per_orbit_;
  double radius_ = 0;
  long t_;  // steps of the current orbit; begins full, so that the first
            // step starts the first orbit
};

/// The picture at width x height, in the cycling colour from
/// `start_color`.
IndexPicture draw_kamtorus(const KamtorusParams& params, int start_color,
                           const Corners& corners, int width, int height);

/// The orbits seen in 3-D through `view`, each at the height of its radius;
/// each point plotted told to `plotted`, where given.
IndexPicture draw_kamtorus_3d(const KamtorusParams& params, const View3d& view,
                              const Corners& corners, int width, int height,
                              const PointSink* plotted = nullptr);

#endif  // VINTAREX_DRAWING_KAMTORUS_H_
