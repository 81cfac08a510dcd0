// Straight lines between pixels, as Fractint draws them.
#ifndef VINTAREX_DRAWING_LINE_H_
#define VINTAREX_DRAWING_LINE_H_

#include <cstdint>
#include <cstdlib>

/// floor(num / den) for den > 0.
inline int64_t floor_div(int64_t num, int64_t den) {
  int64_t q = num / den;
  return (num % den != 0 && num < 0) ? q - 1 : q;
}

/// Calls `plot(col, row)` for each pixel of the line from (x1, y1) to
/// (x2, y2), both ends included: one pixel for each column of a line
/// wider than high (each row of a steeper one), the pixel nearest the exact
/// line, and where two are as near, the one further down (or right). So
/// the line is the same drawn either way.
template <typename Plot>
void draw_line(int x1, int y1, int x2, int y2, Plot&& plot) {
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  if (dx == 0 && dy == 0) {
    plot(x1, y1);
    return;
  }
  if (std::llabs(dx) >= std::llabs(dy)) {
    const int step = dx > 0 ? 1 : -1;
    const int64_t den = 2 * dx * step;
    for (int64_t t = 0;; t += step) {
      const int64_t num = (2 * t * dy + dx) * step;
      plot(static_cast<int>(x1 + t),
           static_cast<int>(y1 + floor_div(num, den)));
      if (x1 + t == x2) return;
    }
  }
  const int step = dy > 0 ? 1 : -1;
  const int64_t den = 2 * dy * step;
  for (int64_t t = 0;; t += step) {
    const int64_t num = (2 * t * dx + dy) * step;
    plot(static_cast<int>(x1 + floor_div(num, den)), static_cast<int>(y1 + t));
    if (y1 + t == y2) return;
  }
}

#endif  // VINTAREX_DRAWING_LINE_H_
