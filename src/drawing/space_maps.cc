#include "drawing/space_maps.h"

#include <cmath>

#include "drawing/orbit_plot.h"

namespace {

// Points that only measure the extent of the orbit: the Rossler flow takes
// longer to settle on its attractor.
int64_t measured_points(SpaceMap map) {
  return map == SpaceMap::kRossler ? 500 : 100;
}

}  // namespace

bool SpaceStep::operator()(double& x, double& y, double& z) const {
  const double x0 = x, y0 = y, z0 = z;
  switch (map) {
    case SpaceMap::kLorenz: {
      const double dt = params[0], a = params[1], b = params[2], c = params[3];
      x = x0 + a * (y0 - x0) * dt;
      y = y0 + (b * x0 - y0 - x0 * z0) * dt;
      z = z0 + (x0 * y0 - c * z0) * dt;
      break;
    }
    case SpaceMap::kRossler: {
      const double dt = params[0], a = params[1], b = params[2], c = params[3];
      x = x0 - (y0 + z0) * dt;
      y = y0 + (x0 + a * y0) * dt;
      z = z0 + (b + x0 * z0 - c * z0) * dt;
      break;
    }
    case SpaceMap::kPickover: {
      const double a = params[0], b = params[1], c = params[2], d = params[3];
      x = std::sin(a * y0) - z0 * std::cos(b * x0);
      y = z0 * std::sin(c * x0) - std::cos(d * y0);
      z = std::sin(x0);
      break;
    }
  }
  return true;
}

IndexPicture draw_space_map(const SpaceMapRun& run, const Corners& corners,
                            int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const bool lines = run.map != SpaceMap::kPickover;
  plot_orbit_3d(run.view, corners, picture, orbit_points(run.maxiter),
                measured_points(run.map), {1, 1, 1},
                SpaceStep{run.map, run.params}, lines);
  return picture;
}
