#include "drawing/lyapunov_orbit.h"

#include <gtest/gtest.h>

#include "drawing/pixel_grid.h"
#include "formula/orbit_eval.h"

namespace {

// Whether the drawing gives the pixel and its four neighbours one colour.
bool inside_band(const IndexPicture& picture, int col, int row) {
  if (col == 0 || row == 0 || col == picture.width - 1 ||
      row == picture.height - 1) {
    return false;
  }
  uint8_t c = picture.at(col, row);
  return picture.at(col - 1, row) == c && picture.at(col + 1, row) == c &&
         picture.at(col, row - 1) == c && picture.at(col, row + 1) == c;
}

}  // namespace

// The orbit, run as POV-Ray runs the functions written from it, colours
// the pixels off band boundaries as the drawing does.
TEST(LyapunovOrbit, ColoursAsTheDrawingDoes) {
  struct Case {
    LyapunovParams params;
    int32_t maxiter;
    int32_t release;
    bool log_map;
    Corners corners;
  } cases[] = {
      // Blob1 and Swallow: swapped letters of release 17.30.
      {{65, 0.05, 0},
       25,
       1730,
       false,
       {2.719, 3.604, 3.178, 3.26, 2.719, 3.26}},
      {{0, 0.5, 0},
       15,
       1730,
       false,
       {3.8066559, 3.8639221, 3.8798065, 3.809082, 3.8066559, 3.809082}},
      // A later release, a filter of its own, logmap=.
      {{5, 0.5, 7}, 40, 2004, true, {2, 4, 4, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    LyapunovRun run;
    run.params = c.params;
    run.maxiter = c.maxiter;
    run.release = c.release;
    run.log_map = c.log_map;
    run.chaotic_color = lyapunov_chaotic_color(1, c.release);
    const int w = 64, h = 48;
    IndexPicture drawn = draw_lyapunov(run, c.corners, w, h);
    Orbit orbit = lyapunov_orbit(run);
    ColorRule rule = lyapunov_rule(run);
    PixelGrid grid(c.corners, w, h);
    int compared = 0, equal = 0;
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        if (!inside_band(drawn, col, row)) continue;
        OrbitStop stop =
            run_orbit(orbit, grid.x(col, row), grid.y(col, row), rule.maxiter);
        ASSERT_TRUE(stop.stopped);
        ++compared;
        if (stop.count == drawn.at(col, row)) ++equal;
      }
    }
    EXPECT_GT(compared, w * h / 10);
    EXPECT_GE(equal, 0.99 * compared) << c.params.order;
  }
}
