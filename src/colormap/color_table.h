// The colour table: the 256-colour palette, its node marks, and the bound
// under which it was reduced.
#ifndef VINTAREX_COLORMAP_COLOR_TABLE_H_
#define VINTAREX_COLORMAP_COLOR_TABLE_H_

#include <cstdint>

/// Column indexes of a colour-table row.
enum ColorColumn { kMark = 0, kRed = 1, kGreen = 2, kBlue = 3 };

/// Marks of a row after the reduction.
constexpr float kNode = 1.0f;
constexpr float kDropped = -1.0f;

/// Rows 0 to 255 hold palette colours 0 to 255; row 256 repeats row 1 so the
/// map runs through colours 1 to 255 and back to 1; row 257 is unused.
struct ColorTable {
  float color[258][4] = {};
  float maxerr = 0.0f;  // bound under which the reduction ended
  int16_t nodes = 0;    // node count of the latest reduction pass
};

#endif  // VINTAREX_COLORMAP_COLOR_TABLE_H_
