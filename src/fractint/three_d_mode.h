// Fractint's 3-D mode, which raises a picture by its colours into a
// surface: the items of an entry that shape the surface, with Fractint's
// defaults for those it does not give.
#ifndef VINTAREX_FRACTINT_THREE_D_MODE_H_
#define VINTAREX_FRACTINT_THREE_D_MODE_H_

#include <array>

#include "fractint/entry.h"

/// How Fractint's 3-D mode raises a picture: each pixel at the height of
/// its colour index, scaled by the roughness, on a plane scaled each way.
struct ThreeDMode {
  bool on = false;     // 3d=yes
  int x_scale = 90;    // scalexyz=, percent across
  int y_scale = 90;    // scalexyz=, percent down
  int roughness = 30;  // percent: the height of one colour index
  int waterline = 0;   // colours below it lie flat at it
  int filltype = 0;    // how the surface is drawn: points, lines, fill
  std::array<int, 3> rotation = {60, 30, 0};  // degrees, as it is seen
};

/// The entry's 3-D mode: its 3d=, scalexyz=, roughness=, waterline=,
/// filltype= and rotation=, Fractint's defaults where it gives none.
ThreeDMode read_three_d_mode(const fractint::Entry& entry);

#endif  // VINTAREX_FRACTINT_THREE_D_MODE_H_
