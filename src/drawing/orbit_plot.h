// How Fractint plots the points of an orbit on its screen: the point
// budget, the colour of each point and the loop that maps each one.
#ifndef VINTAREX_DRAWING_ORBIT_PLOT_H_
#define VINTAREX_DRAWING_ORBIT_PLOT_H_

#include <cstddef>
#include <cstdint>

#include "drawing/draw_control.h"
#include "drawing/index_picture.h"
#include "drawing/line.h"
#include "drawing/screen_map.h"

/// The colours of Fractint's screen.
constexpr int kColors = 256;

/// The points an orbit type plots for an iteration limit: 1024 for each
/// iteration, and one more; 2^31 - 1 where that would not fit a C long.
inline int64_t orbit_points(int32_t maxiter) {
  if (maxiter > 2097151) return INT32_MAX;
  return maxiter < 0 ? 0 : int64_t{maxiter} * 1024 + 1;
}

/// The colour of orbit types that do not count hits: it moves on by one
/// after the first 1000 points and then every 1001, from 255 back to 1.
struct CyclingColor {
  int color = 1;
  int count = 0;

  /// The colour of the next point.
  int next() {
    if (++count > 1000) {
      count = 0;
      if (++color >= kColors) color = 1;
    }
    return color % kColors;
  }
};

/// The colour the `calls`-th call of next() gives (from 1) of the cycling
/// colour that starts at `start` (1 to 255) with a count of 0.
inline int cycling_color_at(int start, int64_t calls) {
  return static_cast<int>((start - 1 + calls / 1001) % (kColors - 1)) + 1;
}

/// Paints with the cycling colour, each point over the one before.
struct CyclingPaint {
  CyclingColor color;
  void operator()(uint8_t* pixel) {
    int c = color.next();
    if (pixel) *pixel = static_cast<uint8_t>(c);
  }
};

/// Paints with the cycling colour, joining each point on the screen to the
/// one before it by a line when that one was on the screen too.
struct LinePaint {
  IndexPicture& picture;
  CyclingColor color;
  bool have_last = false;
  int last_col = 0, last_row = 0;

  void operator()(uint8_t* pixel) {
    const int c = color.next();
    if (!pixel) {
      have_last = false;
      return;
    }
    const std::ptrdiff_t at = pixel - picture.indices.data();
    const int col = static_cast<int>(at % picture.width);
    const int row = static_cast<int>(at / picture.width);
    plot(col, row, c);
  }

  /// Paints (col, row), on the screen, in colour `c`, or the line to it.
  void plot(int col, int row, int c) {
    uint8_t* pixels = picture.indices.data();
    const int width = picture.width;
    if (have_last) {
      draw_line(last_col, last_row, col, row, [&](int x, int y) {
        pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(c);
      });
    } else {
      pixels[static_cast<size_t>(row) * width + col] = static_cast<uint8_t>(c);
    }
    have_last = true;
    last_col = col;
    last_row = row;
  }
};

/// Counts hits: each point adds 1 to its pixel, up to 255.
struct HitPaint {
  void operator()(uint8_t* pixel) const {
    if (pixel && *pixel < kColors - 1) ++*pixel;
  }
};

/// Plots `points` points of the orbit that starts at (x, y) on `picture`:
/// each point is mapped by `map` and handed to `paint` (with its pixel, or
/// nullptr off the screen), then `step(x, y)` moves it on, returning false
/// where the orbit ends. A point far off the screen ends the drawing.
/// `progress` is told the part of the points plotted now and then.
template <typename Step, typename Paint>
void plot_orbit(const ScreenMap& map, IndexPicture& picture, int64_t points,
                double x, double y, Step&& step, Paint&& paint,
                const Progress& progress = Progress{}) {
  const int32_t width = picture.width, height = picture.height;
  uint8_t* pixels = picture.indices.data();
  for (int64_t k = 0; k < points; ++k) {
    if ((k & 0xfffff) == 0xfffff) {
      progress(static_cast<double>(k) / static_cast<double>(points));
    }
    int32_t col = c_int(map.a * x + map.b * y + map.e);
    int32_t row = c_int(map.c * x + map.d * y + map.f);
    if (col >= 0 && col < width && row >= 0 && row < height) {
      paint(pixels + static_cast<size_t>(row) * width + col);
    } else {
      paint(nullptr);
      if (sanity_stop(col, row)) return;
    }
    if (!step(x, y)) return;
  }
}

#endif  // VINTAREX_DRAWING_ORBIT_PLOT_H_
