#include "drawing/mandelcloud.h"

#include <cmath>

#include "drawing/line.h"
#include "drawing/orbit_plot.h"

namespace {

// The steps after which a cloud ends: 8 billion, a minute or so.
constexpr int64_t kMostSteps = int64_t{1} << 33;

// The orbit of one start: a step of the Mandelbrot set's, false once it
// escapes, or of the flow, which never ends.
struct CloudStep {
  const MandelcloudRun& run;
  FunctionScratch scratch;
  double cx = 0, cy = 0;

  bool operator()(double& x, double& y) {
    if (run.flow) {
      step_flow(*run.flow, x, y, scratch);
      return true;
    }
    double x2 = x * x, y2 = y * y;
    // Tested before the step: the point that fails was already offered for plotting and is the
    // orbit's last.
    if (x2 + y2 > 2) return false;
    double nx = x2 - y2 + cx;
    y = 2 * x * y + cy;
    x = nx;
    return true;
  }
};

}  // namespace

void step_flow(const DynamicFlow& flow, double& x, double& y,
               FunctionScratch& scratch) {
  const double dt = std::fabs(flow.dt);
  // Needs the old x, so it is worked out before x moves; y itself changes early only for a
  // negative dt.
  const double new_y =
      y + dt * std::sin(x + flow.a *
                                apply_real(flow.function, flow.b * x, scratch));
  if (flow.dt < 0) y = new_y;
  x -= dt *
       std::sin(y + flow.a * apply_real(flow.function, flow.b * y, scratch));
  y = new_y;
}

IndexPicture draw_mandelcloud(const MandelcloudRun& run, const Corners& corners,
                              int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const ScreenMap map = screen_map(corners, width, height);
  // The starts lie between pixels. Fractint places them in long double,
  // from steps between pixels kept in long double; in double a start can
  // differ in its last bit, which its orbit can carry over a pixel's edge.
  const Corners& c = corners;
  const long double col_x =
      (c.xbr - c.xbl) / static_cast<long double>(width - 1);
  const long double col_y =
      (c.ybl - c.ybr) / static_cast<long double>(width - 1);
  const long double row_x =
      (c.xbl - c.xtl) / static_cast<long double>(height - 1);
  const long double row_y =
      (c.ytl - c.ybl) / static_cast<long double>(height - 1);
  const bool lines = run.grid < 0;
  const int n = run.grid == 0 ? 1 : lines ? -run.grid : run.grid;
  // The Mandelbrot set's cloud leaves out the grid points themselves.
  const int32_t first_point = run.flow ? 0 : 1;
  int color = run.start_color;
  auto paint = [&](int col, int row) {
    uint8_t& pixel = picture.indices[static_cast<size_t>(row) * width + col];
    if (!run.hits) {
      pixel = static_cast<uint8_t>(color);
    } else {
      pixel = static_cast<uint8_t>(pixel + 1 >= kColors ? 1 : pixel + 1);
    }
  };
  CloudStep step{run, {}, 0, 0};
  int64_t steps_left = kMostSteps;
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i < n && steps_left > 0; ++i) {
      steps_left -= run.maxiter;
      if (++color >= kColors) color = 1;
      const long double px = (width - 1) * (i + 0.5L) / n;
      const long double py = (height - 1) * (j + 0.5L) / n;
      step.cx = static_cast<double>((c.xtl + col_x * px) + row_x * py);
      step.cy = static_cast<double>((c.ytl - row_y * py) - col_y * px);
      double x = step.cx, y = step.cy;
      bool have_last = false;
      int last_col = 0, last_row = 0;
      for (int32_t k = 0; k < run.maxiter; ++k) {
        int32_t col = c_int(map.a * x + map.b * y + map.e);
        int32_t row = c_int(map.c * x + map.d * y + map.f);
        if (col >= 0 && col < width && row >= 0 && row < height) {
          if (k >= run.delay) {
            if (lines && have_last) {
              draw_line(last_col, last_row, col, row, paint);
            } else if (k >= first_point) {
              paint(col, row);
            }
          }
          // A line joins the point before on the screen, plotted or not.
          have_last = true;
          last_col = col;
          last_row = row;
        } else if (sanity_stop(col, row)) {
          // A point far off the screen ends the whole cloud, as it ends
          // every orbit picture.
          return picture;
        } else {
          // The next point on the screen starts a new line.
          have_last = false;
        }
        if (!step(x, y)) break;
      }
    }
  }
  return picture;
}
