#include "drawing/kamtorus.h"

#include <cmath>

#include "drawing/orbit_plot.h"

namespace {

// Points of a 3-D orbit that only measure its extent.
constexpr int64_t kMeasuredPoints = 100;

}  // namespace

// t_ can copy per_orbit_ because the class declares it later, and members are initialised in that
// order.
KamtorusStep::KamtorusStep(const KamtorusParams& params)
    : sin_a_(std::sin(params.angle)),
      cos_a_(std::cos(params.angle)),
      step_(params.step <= 0 ? 0.01 : params.step),
      stop_(params.stop),
      per_orbit_(c_int(params.per_orbit)),
      t_(per_orbit_) {}

bool KamtorusStep::operator()(double& x, double& y, double& z) {
  // With per_orbit_ 3, the opening call resets t_ to 0, three more calls see 0, 1 and 2, and the
  // next sees 3 and opens a new orbit: four points each.
  if (t_++ >= per_orbit_) {
    radius_ += step_;
    x = y = radius_ / 3;
    z = radius_;
    t_ = 0;
    if (radius_ > stop_) return false;
  }
  // Both new coordinates need the old x, so s is saved first and x is written last.
  double s = y - x * x;
  y = x * sin_a_ + s * cos_a_;
  x = x * cos_a_ - s * sin_a_;
  return true;
}

IndexPicture draw_kamtorus(const KamtorusParams& params, int start_color,
                           const Corners& corners, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  KamtorusStep step(params);
  double z = 0;
  auto map = [&](double& x, double& y) { return step(x, y, z); };
  plot_orbit(screen_map(corners, width, height), picture, INT32_MAX, 0, 0, map,
             CyclingPaint{CyclingColor{start_color, 0}});
  return picture;
}

IndexPicture draw_kamtorus_3d(const KamtorusParams& params, const View3d& view,
                              const Corners& corners, int width, int height,
                              const PointSink* plotted) {
  IndexPicture picture = blank_picture(width, height);
  // In 3-D the orbits go on past the stop value, each radius larger than
  // the last, until a point falls far off the screen. That is the only way
  // the drawing ends, and points plotted on other threads would all be
  // plotted again to end there, so it is drawn on the caller's thread.
  plot_orbit_3d(
      view, corners, picture, INT32_MAX, kMeasuredPoints, {0, 0, 0},
      [step = KamtorusStep(params)](double& x, double& y, double& z) mutable {
        step(x, y, z);
        return true;
      },
      false, DrawControl{1, Progress{}, plotted});
  return picture;
}
