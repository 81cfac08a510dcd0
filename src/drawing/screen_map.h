// Where Fractint puts a point of its plane on the screen, for the types that
// plot orbits point by point.
#ifndef VINTAREX_DRAWING_SCREEN_MAP_H_
#define VINTAREX_DRAWING_SCREEN_MAP_H_

#include <cstdint>

#include "fractint/corners.h"

/// The affine map from the plane to screen units: u = a x + b y + e,
/// v = c x + d y + f, with the top-left corner at (0, 0), the bottom-left
/// at (0, height - 1) and the bottom-right at (width - 1, height - 1).
struct ScreenMap {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

/// The map of a view on a screen of `width` x `height` pixels, computed as
/// Fractint computes it.
ScreenMap screen_map(const Corners& corners, int width, int height);

/// A double converted to a C int the way current processors do: toward 0,
/// and INT32_MIN for a value that is out of range or not a number.
inline int32_t c_int(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(value);
}

/// Whether a point off the screen at (col, row) ends the drawing: Fractint
/// gives up on an orbit once |col| + |row| passes 10000, in C ints.
inline bool sanity_stop(int32_t col, int32_t row) {
  auto c_abs = [](int32_t v) {
    return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
  };
  int32_t sum = static_cast<int32_t>(static_cast<uint32_t>(c_abs(col)) +
                                     static_cast<uint32_t>(c_abs(row)));
  return sum > 10000;
}

#endif  // VINTAREX_DRAWING_SCREEN_MAP_H_
