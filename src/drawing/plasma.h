// Plasma clouds: random midpoint displacement over the screen.
#ifndef VINTAREX_DRAWING_PLASMA_H_
#define VINTAREX_DRAWING_PLASMA_H_

#include <vector>

#include "drawing/fractint_random.h"
#include "drawing/index_picture.h"

/// What the cloud depends on.
struct PlasmaRun {
  double graininess = 2;  // params= 1
  RandomState random;
};

/// The cloud at width x height.
IndexPicture draw_plasma(PlasmaRun run, int width, int height);

#endif  // VINTAREX_DRAWING_PLASMA_H_
