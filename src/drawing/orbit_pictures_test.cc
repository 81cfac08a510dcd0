#include "drawing/orbit_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The Mandelbrot set's steps give the picture its orbit program gives, for
// each way of colouring and with or without periodicity checking.
TEST(OrbitPicture, MandelStepsDrawAsTheOrbitProgram) {
  const std::string mandel = "type=mandel params=0.01/0";
  ColorRule rule;
  const Corners view = {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5};
  const Orbit orbit =
      type_orbit(type_formula(
                     read_type_entry(entry_of(mandel),
                                     read_fractal_type(entry_of(mandel)), view),
                     rule),
                 rule)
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

// The picture as Fractint plots it: pixel after pixel, each orbit run node
// by node to its end, every point plotted onto the screen as it comes.
IndexPicture plotted_in_order(const OrbitPictureRun& run,
                              const Corners& corners, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const PixelGrid grid(corners, width, height);
  const ScreenMap map =
      screen_map(run.orbit_corners.value_or(corners), width, height);
  const int32_t delay = std::min(run.delay, run.maxiter - 1);
  int color = run.color == OrbitColor::kFixed ? run.fixed_color : 1;
  // Plots z; false where it is off the screen.
  auto plot = [&](double zx, double zy) {
    int32_t col = c_int(map.a * zx + map.b * zy + map.e + 0.5);
    int32_t row = c_int(map.c * zx + map.d * zy + map.f + 0.5);
    if (col < 0 || col >= width || row < 0 || row >= height) return false;
    uint8_t& p = picture.indices[static_cast<size_t>(row) * width + col];
    if (run.color == OrbitColor::kHits) {
      p = static_cast<uint8_t>(p + 1 >= kColors ? 1 : p + 1);
    } else {
      p = static_cast<uint8_t>(color);
    }
    return true;
  };
  auto pixel = [&](int col, int row) {
    if (run.color == OrbitColor::kPerPixel && ++color >= kColors) color = 1;
    if (run.color == OrbitColor::kByRow) color = (1 + row) % kColors;
    const Orbit& o = run.orbit;
    std::vector<double> inputs(kFirstState + o.start.size(), 0.0), values;
    inputs[kPointX] = grid.x(col, row);
    inputs[kPointY] = grid.y(col, row);
    evaluate_nodes(o.nodes, inputs, values);
    for (size_t i = 0; i < o.start.size(); ++i) {
      inputs[kFirstState + i] = values[o.start[i]];
    }
    for (int32_t k = 0; k < run.maxiter; ++k) {
      evaluate_nodes(o.nodes, inputs, values);
      for (size_t i = 0; i < o.next.size(); ++i) {
        inputs[kFirstState + i] = values[o.next[i]];
      }
      const bool escaped = values[o.proceed] < 0.5;
      const double zx = values[o.final_x], zy = values[o.final_y];
      if (run.ends_at_escape) {
        plot(zx, zy);
        if (escaped) return;
        continue;
      }
      if (escaped && run.periodicity) continue;
      if (k < delay || k % run.interval != 0) continue;
      if (!plot(zx, zy) && run.periodicity) return;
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
                                 rule),
                    rule)
      .value();
}

}  // namespace

// Orbits run on many threads, and those that come back to a state they held
// counted instead of run to their end, plot the picture the orbits plotted
// one after the other give, hit for hit, whatever the colouring, delay,
// interval, drawing mode and number of threads.
TEST(OrbitPicture, ThreadsAndRepeatingOrbitsPlotAsOrbitsInOrder) {
  const Corners view = {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5};
  struct Case {
    const char* items;
    OrbitColor color;
    int32_t maxiter, delay, interval;
    bool periodicity, ends_at_escape, line;
  } cases[] = {
      {"type=mandel", OrbitColor::kHits, 300, 0, 1, true, false, false},
      {"type=mandel", OrbitColor::kHits, 300, 20, 3, true, false, false},
      {"type=mandel", OrbitColor::kHits, 900, 7, 5, false, false, false},
      {"type=mandel", OrbitColor::kPerPixel, 300, 5, 2, true, false, false},
      {"type=mandel", OrbitColor::kFixed, 300, 0, 1, false, false, true},
      {"type=mandelfn function=sin", OrbitColor::kHits, 400, 40, 1, true, false,
       false},
      {"type=fn(z)+fn(pix) function=recip/sqr params=0/0/1", OrbitColor::kHits,
       400, 50, 7, true, false, false},
      {"type=popcornjul", OrbitColor::kByRow, 200, 0, 1, true, true, false},
  };
  for (const Case& c : cases) {
    OrbitPictureRun run;
    run.orbit = orbit_of(c.items, view);
    run.color = c.color;
    run.maxiter = c.maxiter;
    run.delay = c.delay;
    run.interval = c.interval;
    run.periodicity = c.periodicity;
    run.ends_at_escape = c.ends_at_escape;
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
          << c.items << " on " << threads << " threads";
    }
  }
}
