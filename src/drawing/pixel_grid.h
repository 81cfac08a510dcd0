// Where the pixels of Fractint's screen lie in its plane: the centres of
// the corner pixels on the view's corners.
#ifndef VINTAREX_DRAWING_PIXEL_GRID_H_
#define VINTAREX_DRAWING_PIXEL_GRID_H_

#include "fractint/corners.h"

/// The steps from pixel to pixel along a row and down a column, as Fractint
/// takes them from the corners.
struct PixelGrid {
  Corners c;
  double col_x = 0, col_y = 0, row_x = 0, row_y = 0;

  PixelGrid(const Corners& corners, int width, int height) : c(corners) {
    col_x = (c.xbr - c.xbl) / (width - 1);
    col_y = (c.ybl - c.ybr) / (width - 1);
    row_x = (c.xbl - c.xtl) / (height - 1);
    row_y = (c.ytl - c.ybl) / (height - 1);
  }

  /// The point of the pixel in column `col` of row `row`.
  double x(int col, int row) const { return c.xtl + col * col_x + row * row_x; }
  double y(int col, int row) const { return c.ytl - row * row_y - col * col_y; }
};

#endif  // VINTAREX_DRAWING_PIXEL_GRID_H_
