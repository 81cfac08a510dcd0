// Mandelbrot orbits started from a grid of points over the view, plotted as
// a cloud.
#ifndef VINTAREX_DRAWING_MANDELCLOUD_H_
#define VINTAREX_DRAWING_MANDELCLOUD_H_

#include <cstdint>

#include "drawing/index_picture.h"
#include "fractint/corners.h"

/// What the cloud depends on besides its view.
struct MandelcloudRun {
  int grid = 50;  // params= 1: starts a row; negative: orbits as lines
  int32_t maxiter = 150;
  int32_t delay = 0;    // orbitdelay=: steps not plotted
  bool hits = false;    // outside=summ: pixels count hits
  int start_color = 1;  // the first orbit's colour is one above it
};

/// The cloud at width x height.
IndexPicture draw_mandelcloud(const MandelcloudRun& run, const Corners& corners,
                              int width, int height);

#endif  // VINTAREX_DRAWING_MANDELCLOUD_H_
