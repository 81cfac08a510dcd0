// Julia sets of z^2 + c by inverse iteration: preimages are refined
// breadth- or depth-first, and a pixel stops spawning them once it has been
// hit often enough.
#ifndef VINTAREX_DRAWING_INVERSE_JULIA_H_
#define VINTAREX_DRAWING_INVERSE_JULIA_H_

#include <cstdint>

#include "drawing/fractint_random.h"
#include "drawing/index_picture.h"
#include "fractint/corners.h"

/// The order preimages are refined in (miim=).
enum class InverseOrder { kBreadth, kDepthLeft, kDepthRight };

/// What the picture depends on besides its view.
struct InverseJuliaRun {
  double c_re = -0.11, c_im = 0.6557;  // params= 1 and 2
  int most_hits = 4;                   // params= 3, 1 to 255
  InverseOrder order = InverseOrder::kBreadth;
  RandomState random;  // picks a preimage of points off the screen
  // Steps after which the drawing ends: a view that misses the set would
  // otherwise never empty its queue.
  int64_t most_steps = 0;
};

/// The Julia set at width x height; colours 1 up to the most hits.
IndexPicture draw_inverse_julia(InverseJuliaRun run, const Corners& corners,
                                int width, int height);

#endif  // VINTAREX_DRAWING_INVERSE_JULIA_H_
