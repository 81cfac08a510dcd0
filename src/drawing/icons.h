// Field and Golubitsky's symmetric icons: the attractor of a plane map with
// the symmetry of a regular polygon, drawn as hit counts, in the plane or
// seen in 3-D.
#ifndef VINTAREX_DRAWING_ICONS_H_
#define VINTAREX_DRAWING_ICONS_H_

#include <cstdint>

#include "drawing/draw_control.h"
#include "drawing/index_picture.h"
#include "drawing/orbit_3d.h"
#include "fractint/corners.h"

/// The map's parameters, params= 1 to 6.
struct IconParams {
  double lambda = -2.34;
  double alpha = 2;
  double beta = 0.2;
  double gamma = 0.1;
  double omega = 0;
  double degree = 3;  // the symmetry; a fraction acts as its whole part
};

/// One step of the icon map, as Fractint computes it: z = x + iy moves on,
/// and `w` becomes |z|^2 of the point before, the third coordinate of the
/// 3-D view.
struct IconStep {
  IconParams p;
  int turns;  // the multiplications that make z^(degree - 1) from z

  explicit IconStep(const IconParams& params) : p(params), turns(0) {
    // Fractint's loop runs while its counter is at most degree - 2.
    while (turns + 1 <= p.degree - 2 && turns < 1000) ++turns;
  }

  bool operator()(double& x, double& y, double& w) const {
    const double old_x = x, old_y = y;
    const double zzbar = old_x * old_x + old_y * old_y;
    double re = old_x, im = old_y;
    for (int i = 0; i < turns; ++i) {
      double a = re * old_x - im * old_y;
      double b = im * old_x + re * old_y;
      re = a;
      im = b;
    }
    const double zn = old_x * re - old_y * im;
    const double q = p.lambda + p.alpha * zzbar + p.beta * zn;
    x = q * old_x + p.gamma * re - p.omega * old_y;
    y = q * old_y - p.gamma * im + p.omega * old_x;
    w = zzbar;
    return true;
  }
};

/// The icon of `params` in the view `corners` at `maxiter` on a screen of
/// width x height: every point of the orbit adds a hit to its pixel.
IndexPicture draw_icon(const IconParams& params, const Corners& corners,
                       int32_t maxiter, int width, int height,
                       const Progress& progress = Progress{});

/// The icon seen in 3-D through `view`: the cycling colour, or red and
/// blue images for glasses.
IndexPicture draw_icon_3d(const IconParams& params, const View3d& view,
                          const Corners& corners, int32_t maxiter, int width,
                          int height,
                          const DrawControl& control = DrawControl{});

#endif  // VINTAREX_DRAWING_ICONS_H_
