// Attractors of iterated function systems, drawn by the chaos game as hit
// counts, in the plane or seen in 3-D as the icons are.
#ifndef VINTAREX_DRAWING_IFS_H_
#define VINTAREX_DRAWING_IFS_H_

#include <cstdint>
#include <vector>

#include "drawing/draw_control.h"
#include "drawing/fractint_random.h"
#include "drawing/ifs_file.h"
#include "drawing/index_picture.h"
#include "drawing/orbit_3d.h"
#include "fractint/corners.h"

/// What the picture depends on besides its view.
struct IfsRun {
  std::vector<IfsMap> maps;
  std::vector<IfsMap3d> maps_3d;  // maps of space, drawn in 3-D instead
  View3d view_3d;
  bool color_by_map = false;  // params= 1 not 0: the colour of the map used
  int32_t maxiter = 150;
  RandomState random;
};

/// The attractor at width x height; the points a 3-D one plots are told to
/// `plotted`, where given.
IndexPicture draw_ifs(IfsRun run, const Corners& corners, int width, int height,
                      const Progress& progress = Progress{},
                      const PointSink* plotted = nullptr);

#endif  // VINTAREX_DRAWING_IFS_H_
