/*
 * Draws an icon by handing an IconStep and a blank picture to the shared orbit plotters, which
 * fill the picture in place, flat or through a 3-D view.
 */
#include "drawing/icons.h"

#include "drawing/orbit_plot.h"

namespace {

// Where every icon's orbit starts.
constexpr double kStartX = 0.01, kStartY = 0.003;

// Points of a 3-D icon's orbit that only measure its extent.
constexpr int kIconMeasuredPoints = 2000;

}  // namespace

IndexPicture draw_icon(const IconParams& params, const Corners& corners,
                       int32_t maxiter, int width, int height,
                       const Progress& progress) {
  IndexPicture picture = blank_picture(width, height);
  const IconStep step(params);
  // The step writes |z|^2 here and never reads it, so the flat picture needs it only as a place to
  // write.
  double w = 0;
  plot_orbit(
      screen_map(corners, width, height), picture, orbit_points(maxiter),
      kStartX, kStartY, [&](double& x, double& y) { return step(x, y, w); },
      HitPaint{}, progress);
  return picture;
}

IndexPicture draw_icon_3d(const IconParams& params, const View3d& view,
                          const Corners& corners, int32_t maxiter, int width,
                          int height, const DrawControl& control) {
  IndexPicture picture = blank_picture(width, height);
  // The starting 1 does not affect the orbit, since the first step overwrites the third
  // coordinate.
  plot_orbit_3d(view, corners, picture, orbit_points(maxiter),
                kIconMeasuredPoints, {kStartX, kStartY, 1}, IconStep(params),
                false, control);
  return picture;
}
