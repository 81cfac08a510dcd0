// Straight lines between pixels, as Fractint draws them.
#ifndef VINTAREX_DRAWING_LINE_H_
#define VINTAREX_DRAWING_LINE_H_

#include <cstdlib>

/// Calls `plot(col, row)` for each pixel of the line from (x1, y1) to
/// (x2, y2), both ends included, stepping along the longer axis.
template <typename Plot>
void draw_line(int x1, int y1, int x2, int y2, Plot&& plot) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

#endif  // VINTAREX_DRAWING_LINE_H_
