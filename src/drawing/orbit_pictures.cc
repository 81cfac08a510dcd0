#include "drawing/orbit_pictures.h"

#include <algorithm>
#include <cmath>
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
    if (run.color == OrbitColor::kPerPixel && ++color >= kColors) color = 1;
    if (run.color == OrbitColor::kByRow) color = (1 + row) % kColors;
    if (steps_left <= 0) return;
    steps_left -= run.maxiter;
    if (run.mandel) {
      mandel_orbit(*run.mandel, x, y);
      return;
    }
    if (run.popcorn) {
      popcorn_orbit(x, y);
      return;
    }
    eval.inputs[kPointX] = x;
    eval.inputs[kPointY] = y;
    eval.run();
    eval.set_state(run.orbit.start);
    for (int32_t k = 0; k < run.maxiter; ++k) {
      eval.run();
      eval.set_state(run.orbit.next);
      const double zx = eval.values[run.orbit.final_x];
      const double zy = eval.values[run.orbit.final_y];
      const bool escaped = eval.values[run.orbit.proceed] < 0.5;
      if (escaped) {
        // An escaped orbit moves no further: the type's step keeps the
        // point it started from and gives the escaped point again at every
        // step left. Checking periodicity leaves that point unplotted;
        // without, it is plotted at each of them.
        if (run.periodicity) return;
        for (int32_t step = k; step < run.maxiter; ++step) {
          if (step >= delay && step % run.interval == 0) plot(zx, zy, true);
        }
        return;
      }
      if (!point(k, escaped, zx, zy)) return;
    }
  }

  // The orbit of the pixel at (x, y) under z^2 + c. A step that escapes
  // keeps z, but its squares move on: the next step takes its real part
  // from the escaped point's squares and its imaginary part from z, and
  // so on until a step falls back within the bailout.
  void mandel_orbit(const MandelSteps& m, double x, double y) {
    const double cx = m.julia ? m.start_re : x, cy = m.julia ? m.start_im : y;
    double zx = m.julia ? x : x + m.start_re, zy = m.julia ? y : y + m.start_im;
    double xx = zx * zx, yy = zy * zy;
    for (int32_t k = 0; k < run.maxiter; ++k) {
      const double nx = xx - yy + cx;
      const double ny = 2 * zx * zy + cy;
      xx = nx * nx;
      yy = ny * ny;
      const bool escaped = xx + yy >= m.bailout;
      if (!escaped) {
        zx = nx;
        zy = ny;
      }
      if (!point(k, escaped, nx, ny)) return;
    }
  }

  // Popcorn's orbit of the pixel at (x, y): the general loop's maxiter - 1
  // steps, every point plotted, the escaped one the last.
  void popcorn_orbit(double x, double y) {
    const int32_t steps = run.maxiter - 1;
    if (run.old_popcorn) {
      const double h = run.old_popcorn->h;
      const double limit = std::sqrt(run.old_popcorn->bailout);
      for (int32_t k = 0; k < steps; ++k) {
        const double tx = std::sin(3 * x) / std::cos(3 * x) + x;
        const double ty = std::sin(3 * y) / std::cos(3 * y) + y;
        const double nx = x - h * std::sin(ty);
        y -= h * std::sin(tx);
        x = nx;
        plot(x, y, false);
        if (std::fabs(y) >= limit) return;
      }
      return;
    }
    eval.inputs[kPointX] = x;
    eval.inputs[kPointY] = y;
    eval.run();
    eval.set_state(run.orbit.start);
    for (int32_t k = 0; k < steps; ++k) {
      eval.run();
      eval.set_state(run.orbit.next);
      plot(eval.values[run.orbit.final_x], eval.values[run.orbit.final_y],
           false);
      if (eval.values[run.orbit.proceed] < 0.5) return;
    }
  }

  // Plots the point of step k; false where it ends the pixel's orbit.
  bool point(int32_t k, bool escaped, double zx, double zy) {
    if (escaped && run.periodicity) return true;
    if (k < delay || k % run.interval != 0) return true;
    return plot(zx, zy, true) || !run.periodicity;
  }

  // Plots the point (zx, zy), rounded to the nearest pixel or truncated;
  // false where it is off the screen.
  bool plot(double zx, double zy, bool rounded) {
    const double half = rounded ? 0.5 : 0.0;
    int32_t col = c_int(map.a * zx + map.b * zy + map.e + half);
    int32_t row = c_int(map.c * zx + map.d * zy + map.f + half);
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
