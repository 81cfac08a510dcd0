/*
 * Iterates a map of the plane from a start point and paints the points it visits onto a blank
 * picture. draw_plane_map picks the start and the paint; plot_orbit then paints the current point
 * before it calls the step, so the start is drawn too. One PlaneStep serves a whole drawing and
 * keeps its precomputed terms and function registers between steps. The Lorenz flow goes through
 * SpaceStep instead, with a third coordinate held alongside.
 */
#include "drawing/plane_maps.h"

#include <cmath>
#include <vector>

#include "drawing/orbit_plot.h"
#include "drawing/space_maps.h"

namespace {

double sign(double x) {
  // The factor is 0 at x = 0, so hopalong takes (0, 0) to (0, a) and then to (a, a).
  return x < 0 ? -1.0 : x > 0 ? 1.0 : 0.0;
}
double sqr(double x) {
  return x * x;
}

// Each map as Fractint computes it; y' = a - x for the first five.
struct PlaneStep {
  const PlaneMapRun& run;
  double cos_b, sin_abc;
  // Shared by latoocarfian's four functions; apply_real reloads the registers when the function
  // changes.
  FunctionScratch scratch;

  explicit PlaneStep(const PlaneMapRun& r)
      : run(r),
        cos_b(std::cos(r.params[1])),
        sin_abc(std::sin(r.params[0] + r.params[1] + r.params[2])) {}

  bool operator()(double& x, double& y) {
    const double a = run.params[0], b = run.params[1], c = run.params[2],
                 d = run.params[3];
    double t;
    switch (run.map) {
      case PlaneMap::kChip:
        // The new x waits in t because y' still needs the old one.
        t = y - sign(x) * std::cos(sqr(std::log(std::fabs(b * x - c)))) *
                    std::atan(sqr(std::log(std::fabs(c * x - b))));
        y = a - x;
        x = t;
        break;
      case PlaneMap::kQuadruptwo:
        t = y - sign(x) * std::sin(std::log(std::fabs(b * x - c))) *
                    std::atan(sqr(std::log(std::fabs(c * x - b))));
        y = a - x;
        x = t;
        break;
      case PlaneMap::kThreeply:
        t = y - sign(x) * std::fabs(std::sin(x) * cos_b + c - x * sin_abc);
        y = a - x;
        x = t;
        break;
      case PlaneMap::kHopalong:
        t = y - sign(x) * std::sqrt(std::fabs(x * b - c));
        y = a - x;
        x = t;
        break;
      case PlaneMap::kMartin:
        t = y - std::sin(x);
        y = a - x;
        x = t;
        break;
      case PlaneMap::kGingerbread:
        t = 1 - y + std::fabs(x);
        y = x;
        x = t;
        break;
      case PlaneMap::kHenon:
        // With a = 1.4 and b = 0.3 the start (1, 1) goes to (0.6, 0.3).
        t = 1 + y - a * x * x;
        y = b * x;
        x = t;
        break;
      case PlaneMap::kLorenz:  // a flow in space, stepped by its own loop
        break;
      case PlaneMap::kLatoocarfian: {
        const auto& f = run.functions;
        // x is overwritten before y is worked out, so both sums read the saved point.
        double x_old = x, y_old = y;
        t = apply_real(f[0], y_old * b, scratch);
        x = c * apply_real(f[1], x_old * b, scratch) + t;
        t = apply_real(f[2], x_old * a, scratch);
        y = d * apply_real(f[3], y_old * a, scratch) + t;
        break;
      }
    }
    // No map ends its own orbit; plot_orbit stops at the point budget or far off the screen.
    return true;
  }
};

}  // namespace

void step_plane_map(const PlaneMapRun& run, double& x, double& y) {
  PlaneStep step(run);
  step(x, y);
}

IndexPicture draw_plane_map(const PlaneMapRun& run, const Corners& corners,
                            int width, int height, const Progress& progress) {
  IndexPicture picture = blank_picture(width, height);
  const ScreenMap map = screen_map(corners, width, height);
  const int64_t points = orbit_points(run.maxiter);
  if (run.map == PlaneMap::kLorenz) {
    // The flow moves in space from (1, 1, 1); its y is not shown.
    double y = 1;
    const SpaceStep flow{SpaceMap::kLorenz, run.params};
    // The plotted pair is x and z; y is captured by reference so that it carries over from step to
    // step.
    plot_orbit(
        map, picture, points, 1, 1,
        [&](double& x, double& z) { return flow(x, y, z); },
        LinePaint{picture, CyclingColor{run.start_color, 0}}, progress);
    return picture;
  }
  double x = 0, y = 0;
  if (run.map == PlaneMap::kGingerbread) {
    x = run.params[0];
    y = run.params[1];
  } else if (run.map == PlaneMap::kLatoocarfian ||
             run.map == PlaneMap::kHenon) {
    // Henon's map starts at (1, 1), where the flows start, their third
    // coordinate aside.
    x = 1;
    y = 1;
  }
  PlaneStep step(run);
  if (run.map == PlaneMap::kLatoocarfian) {
    plot_orbit(map, picture, points, x, y, step, HitPaint{}, progress);
  } else {
    plot_orbit(map, picture, points, x, y, step,
               CyclingPaint{CyclingColor{run.start_color, 0}}, progress);
  }
  return picture;
}
