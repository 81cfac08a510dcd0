// A POV-Ray colour map: the few nodes that follow a palette.
#ifndef VINTAREX_COLORMAP_COLOR_MAP_H_
#define VINTAREX_COLORMAP_COLOR_MAP_H_

#include <vector>

#include "colormap/palette.h"

/// One node: where it stands on the map, from 0 to 1, and its colour.
struct ColorMapNode {
  float position;
  Rgb color;
};

/// The colour map the reduction found for a palette.
struct ColorMap {
  std::vector<ColorMapNode> nodes;  // by position; none when no pass ran
  float maxerr = 0.0f;  // the error bound under which the reduction ended
  bool fits = true;     // false: more nodes than the limit at every bound
};

#endif  // VINTAREX_COLORMAP_COLOR_MAP_H_
