// Orbits started from a grid of points over the view, plotted as a cloud:
// the Mandelbrot set's orbits, or those of a flow of the plane (type
// dynamic).
#ifndef VINTAREX_DRAWING_MANDELCLOUD_H_
#define VINTAREX_DRAWING_MANDELCLOUD_H_

#include <cstdint>
#include <optional>

#include "drawing/index_picture.h"
#include "drawing/real_function.h"
#include "fractint/corners.h"

/// The flow of type dynamic, params= 2 to 4 and fn1:
/// x' = x - dt sin(y + a fn1(b y)), y' = y + dt sin(x + a fn1(b x)).
struct DynamicFlow {
  double dt = 0.1;  // a negative step moves x from the new y
  double a = 1, b = 3;
  RealFunction function;  // fn1, sin unless function= names another
};

/// One step of the flow from (x, y).
void step_flow(const DynamicFlow& flow, double& x, double& y,
               FunctionScratch& scratch);

/// What the cloud depends on besides its view.
struct MandelcloudRun {
  int grid = 50;  // params= 1: starts a row; negative: orbits as lines
  int32_t maxiter = 150;
  int32_t delay = 0;                // orbitdelay=: steps not plotted
  bool hits = false;                // outside=summ: pixels count hits
  int start_color = 1;              // the first orbit's colour is one above it
  std::optional<DynamicFlow> flow;  // none: the Mandelbrot set's orbits
};

/// The cloud at width x height.
IndexPicture draw_mandelcloud(const MandelcloudRun& run, const Corners& corners,
                              int width, int height);

#endif  // VINTAREX_DRAWING_MANDELCLOUD_H_
