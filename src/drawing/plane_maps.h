// Orbits of maps of the plane, plotted point by point: the chip, quadruptwo,
// threeply, hopalong and Martin maps, the gingerbread man, latoocarfian's
// attractor and Henon's map; and the Lorenz flow seen in its x-z plane.
#ifndef VINTAREX_DRAWING_PLANE_MAPS_H_
#define VINTAREX_DRAWING_PLANE_MAPS_H_

#include <array>
#include <cstdint>

#include "drawing/draw_control.h"
#include "drawing/index_picture.h"
#include "drawing/real_function.h"
#include "fractint/corners.h"

/// The maps, with a, b, c, d params= 1 to 4; y' = a - x for the first
/// five.
enum class PlaneMap {
  kChip,          // x' = y - sgn x cos(ln|bx - c|^2) atan(ln|cx - b|^2)
  kQuadruptwo,    // x' = y - sgn x sin(ln|bx - c|) atan(ln|cx - b|^2)
  kThreeply,      // x' = y - sgn x |sin x cos b + c - x sin(a + b + c)|
  kHopalong,      // x' = y - sgn x sqrt|bx - c|
  kMartin,        // x' = y - sin x
  kGingerbread,   // x' = 1 - y + |x|, y' = x, from (a, b)
  kLatoocarfian,  // x' = fn1(by) + c fn2(bx), y' = fn3(ax) + d fn4(ay)
  kHenon,         // x' = 1 + y - ax^2, y' = bx, from (1, 1)
  kLorenz,        // the Lorenz flow, dt and a, b, c, its x and z joined
};

/// What an orbit picture depends on besides its view.
struct PlaneMapRun {
  PlaneMap map = PlaneMap::kChip;
  std::array<double, 4> params = {0, 0, 0, 0};
  std::array<RealFunction, 4> functions;  // latoocarfian's
  int32_t maxiter = 150;
  int start_color = 1;  // of the cycling colour; latoocarfian counts hits
};

/// Moves (x, y) on by one step of the run's map (not the Lorenz flow's).
void step_plane_map(const PlaneMapRun& run, double& x, double& y);

/// The orbit's picture at width x height.
IndexPicture draw_plane_map(const PlaneMapRun& run, const Corners& corners,
                            int width, int height,
                            const Progress& progress = Progress{});

#endif  // VINTAREX_DRAWING_PLANE_MAPS_H_
