#include "drawing/orbit_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/line.h"
#include "drawing/orbit_plot.h"
#include "drawing/pixel_grid.h"
#include "drawing/screen_map.h"
#include "entry_of.h"
#include "formula/orbit_eval.h"
#include "fractint/color_index.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"

// Where no orbit escapes (the view lies in the set's main cardioid), the
// Mandelbrot set's steps give the picture its orbit program gives, for each
// way of colouring and with or without periodicity checking. (After an
// escape the two go on as Fractint's types do, each its own way.)
TEST(OrbitPicture, MandelStepsDrawAsTheOrbitProgram) {
  const std::string mandel = "type=mandel params=0.01/0";
  ColorRule rule;
  const Corners view = {-0.4, 0.3, 0.1, -0.3, -0.4, -0.3};
  const Orbit orbit =
      type_orbit(type_formula(
                     read_type_entry(entry_of(mandel),
                                     read_fractal_type(entry_of(mandel)), view),
                     rule))
          .value();
  for (OrbitColor color :
       {OrbitColor::kFixed, OrbitColor::kPerPixel, OrbitColor::kHits}) {
    for (bool periodicity : {true, false}) {
      OrbitPictureRun run;
      run.orbit = orbit;
      run.maxiter = 60;
      run.delay = 3;
      run.interval = 2;
      run.periodicity = periodicity;
      run.color = color;
      IndexPicture program = draw_orbit_picture(run, view, 64, 48);
      run.mandel = MandelSteps{0.01, 0, 4};
      IndexPicture steps = draw_orbit_picture(run, view, 64, 48);
      EXPECT_EQ(program.indices, steps.indices);
      int drawn = 0;
      for (uint8_t c : steps.indices) drawn += c != 0;
      EXPECT_GT(drawn, 100);
    }
  }
}

namespace {

// The picture as Fractint plots it: pixel after pixel, each orbit run to
// its end, node by node or by the Mandelbrot set's or old popcorn's own
// steps, every point plotted onto the screen as it comes.
IndexPicture plotted_in_order(const OrbitPictureRun& run,
                              const Corners& corners, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const PixelGrid grid(corners, width, height);
  const ScreenMap map =
      screen_map(run.orbit_corners.value_or(corners), width, height);
  const int32_t delay = std::min(run.delay, run.maxiter - 1);
  int color = run.color == OrbitColor::kFixed ? run.fixed_color : 1;
  // Plots z, rounded or truncated; false where it is off the screen.
  auto plot = [&](double zx, double zy, double half) {
    int32_t col = c_int(map.a * zx + map.b * zy + map.e + half);
    int32_t row = c_int(map.c * zx + map.d * zy + map.f + half);
    if (col < 0 || col >= width || row < 0 || row >= height) return false;
    uint8_t& p = picture.indices[static_cast<size_t>(row) * width + col];
    if (run.color == OrbitColor::kHits) {
      p = static_cast<uint8_t>(p + 1 >= kColors ? 1 : p + 1);
    } else {
      p = static_cast<uint8_t>(color);
    }
    return true;
  };
  // Plots the point of step k; false where it ends the orbit.
  auto point = [&](int32_t k, bool escaped, double zx, double zy) {
    if (escaped && run.periodicity) return true;
    if (k < delay || k % run.interval != 0) return true;
    return plot(zx, zy, 0.5) || !run.periodicity;
  };
  // z^2 + c goes on after an escape from the escaped point's squares.
  auto mandel = [&](const MandelSteps& m, double x, double y) {
    const double cx = m.julia ? m.start_re : x, cy = m.julia ? m.start_im : y;
    double zx = m.julia ? x : x + m.start_re, zy = m.julia ? y : y + m.start_im;
    double xx = zx * zx, yy = zy * zy;
    for (int32_t k = 0; k < run.maxiter; ++k) {
      const double nx = xx - yy + cx, ny = 2 * zx * zy + cy;
      xx = nx * nx;
      yy = ny * ny;
      const bool escaped = xx + yy >= m.bailout;
      if (!escaped) {
        zx = nx;
        zy = ny;
      }
      if (!point(k, escaped, nx, ny)) return;
    }
  };
  auto old_popcorn = [&](const OldPopcorn& o, double x, double y) {
    for (int32_t k = 0; k < run.maxiter - 1; ++k) {
      const double tx = std::sin(3 * x) / std::cos(3 * x) + x;
      const double ty = std::sin(3 * y) / std::cos(3 * y) + y;
      const double nx = x - o.h * std::sin(ty);
      y -= o.h * std::sin(tx);
      x = nx;
      plot(x, y, 0.0);
      if (std::fabs(y) >= std::sqrt(o.bailout)) return;
    }
  };
  auto pixel = [&](int col, int row) {
    if (run.color == OrbitColor::kPerPixel && ++color >= kColors) color = 1;
    if (run.color == OrbitColor::kByRow) color = (1 + row) % kColors;
    const double x = grid.x(col, row), y = grid.y(col, row);
    if (run.mandel) return mandel(*run.mandel, x, y);
    if (run.popcorn && run.old_popcorn) {
      return old_popcorn(*run.old_popcorn, x, y);
    }
    const Orbit& o = run.orbit;
    std::vector<double> inputs(kFirstState + o.start.size(), 0.0), values;
    inputs[kPointX] = x;
    inputs[kPointY] = y;
    evaluate_nodes(o.nodes, inputs, values);
    for (size_t i = 0; i < o.start.size(); ++i) {
      inputs[kFirstState + i] = values[o.start[i]];
    }
    const int32_t steps = run.popcorn ? run.maxiter - 1 : run.maxiter;
    for (int32_t k = 0; k < steps; ++k) {
      evaluate_nodes(o.nodes, inputs, values);
      for (size_t i = 0; i < o.next.size(); ++i) {
        inputs[kFirstState + i] = values[o.next[i]];
      }
      const bool escaped = values[o.proceed] < 0.5;
      const double zx = values[o.final_x], zy = values[o.final_y];
      if (run.popcorn) {
        plot(zx, zy, 0.0);
        if (escaped) return;
        continue;
      }
      if (escaped) {
        // The escaped point stays for every step left.
        if (run.periodicity) return;
        for (int32_t later = k; later < steps; ++later) {
          if (later >= delay && later % run.interval == 0) plot(zx, zy, 0.5);
        }
        return;
      }
      if (!point(k, false, zx, zy)) return;
    }
  };
  if (run.line) {
    draw_line(0, 0, width - 1, height - 1, pixel);
  } else {
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) pixel(col, row);
    }
  }
  return picture;
}

Orbit orbit_of(const std::string& items, const Corners& view) {
  ColorRule rule;
  return type_orbit(type_formula(read_type_entry(
                                     entry_of(items),
                                     read_fractal_type(entry_of(items)), view),
                                 rule))
      .value();
}

}  // namespace

// Orbits run on many threads, and those that come back to a state they held
// counted instead of run to their end, plot the picture the orbits plotted
// one after the other give, hit for hit, whatever the colouring, delay,
// interval, drawing mode, steps and number of threads.
TEST(OrbitPicture, ThreadsAndRepeatingOrbitsPlotAsOrbitsInOrder) {
  const Corners view = {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5};
  // The orbit program's steps, or the ones of their own.
  enum class Steps { kProgram, kMandel, kJulia, kPopcorn, kOldPopcorn };
  struct Case {
    const char* items;
    OrbitColor color;
    int32_t maxiter, delay, interval;
    bool periodicity;
    Steps steps;
    bool line;
  } cases[] = {
      {"type=mandel", OrbitColor::kHits, 300, 0, 1, true, Steps::kProgram,
       false},
      {"type=mandel", OrbitColor::kHits, 300, 20, 3, true, Steps::kProgram,
       false},
      {"type=mandel", OrbitColor::kHits, 900, 7, 5, false, Steps::kProgram,
       false},
      {"type=mandel", OrbitColor::kPerPixel, 300, 5, 2, true, Steps::kProgram,
       false},
      {"type=mandel", OrbitColor::kFixed, 300, 0, 1, false, Steps::kProgram,
       true},
      {"type=mandel", OrbitColor::kHits, 300, 0, 1, true, Steps::kMandel,
       false},
      {"type=mandel", OrbitColor::kHits, 900, 7, 5, false, Steps::kMandel,
       false},
      {"type=mandel", OrbitColor::kPerPixel, 300, 5, 2, false, Steps::kMandel,
       true},
      {"type=julia params=-0.8/0.156", OrbitColor::kHits, 600, 3, 2, false,
       Steps::kJulia, false},
      {"type=mandelfn function=sin", OrbitColor::kHits, 400, 40, 1, true,
       Steps::kProgram, false},
      {"type=fn(z)+fn(pix) function=recip/sqr params=0/0/1", OrbitColor::kHits,
       400, 50, 7, true, Steps::kProgram, false},
      {"type=popcornjul", OrbitColor::kByRow, 200, 0, 1, true, Steps::kPopcorn,
       false},
      {"type=popcornjul", OrbitColor::kHits, 500, 0, 1, true, Steps::kPopcorn,
       false},
      {"type=popcornjul", OrbitColor::kByRow, 200, 0, 1, true,
       Steps::kOldPopcorn, false},
      {"type=popcornjul", OrbitColor::kHits, 500, 0, 1, true,
       Steps::kOldPopcorn, false},
  };
  for (const Case& c : cases) {
    OrbitPictureRun run;
    run.orbit = orbit_of(c.items, view);
    run.color = c.color;
    run.maxiter = c.maxiter;
    run.delay = c.delay;
    run.interval = c.interval;
    run.periodicity = c.periodicity;
    if (c.steps == Steps::kMandel) run.mandel = MandelSteps{0, 0, 4, false};
    if (c.steps == Steps::kJulia) {
      run.mandel = MandelSteps{-0.8, 0.156, 4, true};
    }
    run.popcorn = c.steps == Steps::kPopcorn || c.steps == Steps::kOldPopcorn;
    if (c.steps == Steps::kOldPopcorn) run.old_popcorn = OldPopcorn{0.05, 4};
    run.line = c.line;
    const IndexPicture want = plotted_in_order(run, view, 64, 48);
    int drawn = 0;
    for (uint8_t p : want.indices) drawn += p != 0;
    EXPECT_GT(drawn, 20) << c.items;
    for (int threads : {1, 3}) {
      DrawControl control;
      control.threads = threads;
      EXPECT_EQ(draw_orbit_picture(run, view, 64, 48, control).indices,
                want.indices)
          << c.items << " steps " << static_cast<int>(c.steps) << " on "
          << threads << " threads";
    }
  }
}
