/*
 * Runs the orbit of each visited pixel and plots its points into one shared picture.
 * draw_orbit_picture chooses the pixels and hands them to Plotter, which steps the orbit either
 * directly, for the Mandelbrot set, or through Evaluator's node program. Each new point goes to
 * point, which decides whether it is plotted and whether the orbit goes on. The colour, the
 * evaluator's state and the step budget carry over from pixel to pixel, so the order of visits
 * matters.
 */
#include "drawing/orbit_pictures.h"

#include <algorithm>
#include <vector>

#include "drawing/line.h"
#include "drawing/orbit_plot.h"
#include "drawing/pixel_grid.h"
#include "formula/orbit_eval.h"

namespace {

// The steps after which a picture ends: 8 billion, a minute or so.
constexpr int64_t kMostSteps = int64_t{1} << 33;

// Evaluates an orbit's nodes for one state.
struct Evaluator {
  const Orbit& orbit;
  std::vector<double> inputs, values;

  explicit Evaluator(const Orbit& o)
      : orbit(o), inputs(kFirstState + o.start.size(), 0.0) {}

  void run() { evaluate_nodes(orbit.nodes, inputs, values); }

  // Moves the state on from the values of the last run.
  void set_state(const std::vector<int>& from) {
    // Reads only `values` and writes only `inputs`, so state entries may depend on one another,
    // and results of the last run stay readable afterwards.
    for (size_t i = 0; i < from.size(); ++i) {
      inputs[kFirstState + i] = values[from[i]];
    }
  }
};

struct Plotter {
  const OrbitPictureRun& run;
  const ScreenMap map;
  IndexPicture& picture;
  Evaluator eval;
  int color;
  int32_t delay;
  int64_t steps_left = kMostSteps;

  // Plots the orbit of the pixel at (x, y), in row `row`.
  void pixel(double x, double y, int row) {
    // Moves on before plotting, so the first pixel's orbit has colour 2.
    if (run.color == OrbitColor::kPerPixel && ++color >= kColors) color = 1;
    if (run.color == OrbitColor::kByRow) color = (1 + row) % kColors;
    if (steps_left <= 0) return;
    // Charges the full maxiter, however soon the orbit ends.
    steps_left -= run.maxiter;
    if (run.mandel) {
      const MandelSteps& m = *run.mandel;
      double zx = x + m.start_re, zy = y + m.start_im;
      for (int32_t k = 0; k < run.maxiter; ++k) {
        double nx = zx * zx - zy * zy + x;
        double ny = 2 * zx * zy + y;
        zx = nx;
        zy = ny;
        bool escaped = zx * zx + zy * zy >= m.bailout;
        if (!point(k, escaped, zx, zy)) return;
      }
      return;
    }
    eval.inputs[kPointX] = x;
    eval.inputs[kPointY] = y;
    // This run only yields the start nodes' values for the pixel; the steps begin in the loop.
    eval.run();
    eval.set_state(run.orbit.start);
    for (int32_t k = 0; k < run.maxiter; ++k) {
      eval.run();
      eval.set_state(run.orbit.next);
      bool escaped = eval.values[run.orbit.proceed] < 0.5;
      if (!point(k, escaped, eval.values[run.orbit.final_x],
                 eval.values[run.orbit.final_y])) {
        return;
      }
    }
  }

  // Plots the point of step k; false where it ends the pixel's orbit.
  bool point(int32_t k, bool escaped, double zx, double zy) {
    // Delay, interval and the screen's edge play no part here: only the escape ends the orbit.
    if (run.ends_at_escape) {
      plot(zx, zy);
      return !escaped;
    }
    // The escaped point is skipped, but the orbit goes on.
    if (escaped && run.periodicity) return true;
    // Counted from step 0, not from the delay: delay 10 and interval 4 plot step 12 first. A
    // skipped point cannot end the orbit by lying off the screen.
    if (k < delay || k % run.interval != 0) return true;
    return plot(zx, zy) || !run.periodicity;
  }

  // Plots the point (zx, zy); false where it is off the screen.
  bool plot(double zx, double zy) {
    int32_t col = c_int(map.a * zx + map.b * zy + map.e + 0.5);
    int32_t row = c_int(map.c * zx + map.d * zy + map.f + 0.5);
    if (col < 0 || col >= picture.width || row < 0 || row >= picture.height) {
      return false;
    }
    uint8_t& p =
        picture.indices[static_cast<size_t>(row) * picture.width + col];
    if (run.color == OrbitColor::kHits) {
      p = static_cast<uint8_t>(p + 1 >= kColors ? 1 : p + 1);
    } else {
      p = static_cast<uint8_t>(color);
    }
    return true;
  }
};

}  // namespace

IndexPicture draw_orbit_picture(const OrbitPictureRun& run,
                                const Corners& corners, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const PixelGrid grid(corners, width, height);
  // The delay is held below maxiter: 500 with maxiter 150 becomes 149, which leaves the last step
  // to plot when the interval is 1.
  Plotter plot{run,
               screen_map(run.orbit_corners.value_or(corners), width, height),
               picture,
               Evaluator(run.orbit),
               run.color == OrbitColor::kFixed ? run.fixed_color : 1,
               static_cast<int32_t>(
                   std::min<int64_t>(run.delay, int64_t{run.maxiter} - 1))};
  auto visit = [&](int col, int row) {
    plot.pixel(grid.x(col, row), grid.y(col, row), row);
  };
  if (run.line) {
    draw_line(0, 0, width - 1, height - 1, visit);
  } else {
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) visit(col, row);
    }
  }
  return picture;
}
