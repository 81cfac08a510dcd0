// Langton's ant and its kin: ants that turn on the colour of the pixel they
// stand on, and step that colour on.
#ifndef VINTAREX_DRAWING_ANT_H_
#define VINTAREX_DRAWING_ANT_H_

#include <cstdint>
#include <string>

#include "drawing/fractint_random.h"
#include "drawing/index_picture.h"

/// What the picture depends on.
struct AntRun {
  std::string rule = "1100";  // '1' turns one way, any other digit the other
  double steps = 1e9;         // params= 2: moves of each ant
  int ants = 1;               // 1 to 256
  bool wrap = true;           // ants leaving one edge come in at the other
  // Whether the ants start at random pixels, facing random ways.
  bool random_starts = false;
  RandomState random;
  int64_t most_moves = 0;  // moves after which the drawing ends
};

/// The ants' picture at width x height.
IndexPicture draw_ant(AntRun run, int width, int height);

#endif  // VINTAREX_DRAWING_ANT_H_
