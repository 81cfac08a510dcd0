// Diffusion-limited aggregation: particles released one at a time walk at
// random until they touch the aggregate, and stick there.
#ifndef VINTAREX_DRAWING_DIFFUSION_H_
#define VINTAREX_DRAWING_DIFFUSION_H_

#include <cstdint>

#include "drawing/fractint_random.h"
#include "drawing/index_picture.h"

/// Where the aggregate grows from and where particles are released.
enum class DiffusionMode {
  kCentral,  // from the centre; released on a circle in a growing box
  kFalling,  // from the bottom row; released on a line that rises
  kCage,     // from the walls of a square; released on a shrinking circle
};

/// What the aggregate depends on.
struct DiffusionRun {
  int border = 10;  // params= 1: the release's distance from the aggregate
  DiffusionMode mode = DiffusionMode::kCentral;
  int color_shift = 0;  // params= 3: particles a colour; 0: random colours
  RandomState random;
  // Steps past which the walks end, to keep a drawing finite: a release
  // off the screen may never reach the aggregate.
  int64_t most_steps = int64_t{1} << 31;
};

/// The aggregate at width x height.
IndexPicture draw_diffusion(const DiffusionRun& run, int width, int height);

#endif  // VINTAREX_DRAWING_DIFFUSION_H_
