// Colour tables that show the reduction's behaviour, shared by its tests
// and its benchmark.
#ifndef VINTAREX_TESTING_PALETTES_H_
#define VINTAREX_TESTING_PALETTES_H_

#include <algorithm>
#include <functional>

#include "colormap/color_table.h"

/// A grey table: rows 1 to 256 get red = green = blue = grey(row).
inline ColorTable grey_table(const std::function<float(int)>& grey) {
  ColorTable table;
  for (int row = 1; row <= 256; ++row) {
    for (int k = kRed; k <= kBlue; ++k) table.color[row][k] = grey(row);
  }
  return table;
}

/// Up by 4 a row to 252 at row 64, down to 0 at row 127, then 0: one pass
/// at the bound 2 gives nodes 1, 64, 127, 256.
inline ColorTable tent_table() {
  return grey_table([](int row) {
    if (row <= 64) return 4.0f * (row - 1);
    if (row <= 127) return 4.0f * (127 - row);
    return 0.0f;
  });
}

/// A tent raised by 3 on every tenth row: two passes, nodes 1, 121, 129, 256
/// at the bound 3.
inline ColorTable raised_tent_table() {
  return grey_table([](int row) {
    float v = 2.0f * std::min(row - 1, 256 - row);
    return row % 10 == 0 ? v + 3.0f : v;
  });
}

/// Alternating black and white rows: no bound up to 20 gets below 20 nodes.
inline ColorTable striped_table() {
  return grey_table([](int row) { return row % 2 == 0 ? 252.0f : 0.0f; });
}

/// A smooth ramp with pseudo-random noise of up to `amplitude` in each
/// channel; the same `seed` gives the same table.
inline ColorTable noisy_table(unsigned seed, float amplitude) {
  ColorTable table;
  for (int row = 1; row <= 256; ++row) {
    for (int k = kRed; k <= kBlue; ++k) {
      seed = seed * 1103515245u + 12345u;
      float noise = static_cast<float>((seed >> 16) % 1000) / 1000.0f;
      table.color[row][k] =
          static_cast<float>(row % 128) * k + noise * amplitude;
    }
  }
  return table;
}

#endif  // VINTAREX_TESTING_PALETTES_H_
