#include "drawing/kamtorus.h"

#include <cmath>

#include "drawing/orbit_plot.h"

IndexPicture draw_kamtorus(const KamtorusParams& params, int start_color,
                           const Corners& corners, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const double sin_a = std::sin(params.angle), cos_a = std::cos(params.angle);
  const double step = params.step <= 0 ? 0.01 : params.step;
  const long per_orbit = c_int(params.per_orbit);
  // The count begins full, so that the first step starts the first orbit.
  double radius = 0;
  long t = per_orbit;
  auto map = [&](double& x, double& y) {
    if (t++ >= per_orbit) {
      radius += step;
      x = y = radius / 3;
      t = 0;
      if (radius > params.stop) return false;
    }
    double s = y - x * x;
    y = x * sin_a + s * cos_a;
    x = x * cos_a - s * sin_a;
    return true;
  };
  plot_orbit(screen_map(corners, width, height), picture, INT32_MAX, 0, 0, map,
             CyclingPaint{CyclingColor{start_color, 0}});
  return picture;
}
