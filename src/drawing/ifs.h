// Attractors of iterated function systems, drawn by the chaos game as hit
// counts.
#ifndef VINTAREX_DRAWING_IFS_H_
#define VINTAREX_DRAWING_IFS_H_

#include <cstdint>
#include <vector>

#include "drawing/fractint_random.h"
#include "drawing/ifs_file.h"
#include "drawing/index_picture.h"
#include "fractint/corners.h"

/// What the picture depends on besides its view.
struct IfsRun {
  std::vector<IfsMap> maps;
  bool color_by_map = false;  // params= 1 not 0: the colour of the map used
  int32_t maxiter = 150;
  RandomState random;
};

/// The attractor at width x height.
IndexPicture draw_ifs(IfsRun run, const Corners& corners, int width,
                      int height);

#endif  // VINTAREX_DRAWING_IFS_H_
