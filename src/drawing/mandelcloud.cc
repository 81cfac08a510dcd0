#include "drawing/mandelcloud.h"

#include "drawing/line.h"
#include "drawing/orbit_plot.h"
#include "drawing/pixel_grid.h"

namespace {

// The steps after which a cloud ends: 8 billion, a minute or so.
constexpr int64_t kMostSteps = int64_t{1} << 33;

}  // namespace

IndexPicture draw_mandelcloud(const MandelcloudRun& run, const Corners& corners,
                              int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const ScreenMap map = screen_map(corners, width, height);
  const PixelGrid grid(corners, width, height);
  const bool lines = run.grid < 0;
  const int n = run.grid == 0 ? 1 : lines ? -run.grid : run.grid;
  int color = run.start_color;
  auto paint = [&](int col, int row) {
    uint8_t& pixel = picture.indices[static_cast<size_t>(row) * width + col];
    if (!run.hits) {
      pixel = static_cast<uint8_t>(color);
    } else {
      pixel = static_cast<uint8_t>(pixel + 1 >= kColors ? 1 : pixel + 1);
    }
  };
  int64_t steps_left = kMostSteps;
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i < n && steps_left > 0; ++i) {
      steps_left -= run.maxiter;
      if (++color >= kColors) color = 1;
      double px = (width - 1) * (i + 0.5) / n;
      double py = (height - 1) * (j + 0.5) / n;
      double cx = grid.c.xtl + grid.col_x * px + grid.row_x * py;
      double cy = grid.c.ytl - grid.row_y * py - grid.col_y * px;
      double x = cx, y = cy;
      bool have_last = false;
      int last_col = 0, last_row = 0;
      for (int32_t k = 0; k < run.maxiter; ++k) {
        int32_t col = c_int(map.a * x + map.b * y + map.e);
        int32_t row = c_int(map.c * x + map.d * y + map.f);
        if (col >= 0 && col < width && row >= 0 && row < height &&
            k >= run.delay) {
          if (!lines) {
            paint(col, row);
          } else if (have_last) {
            draw_line(last_col, last_row, col, row, paint);
          }
          have_last = true;
          last_col = col;
          last_row = row;
        }
        double x2 = x * x, y2 = y * y;
        if (x2 + y2 > 2) break;
        double nx = x2 - y2 + cx;
        double ny = 2 * x * y + cy;
        x = nx;
        y = ny;
      }
    }
  }
  return picture;
}
