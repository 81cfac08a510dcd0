#include "drawing/mandelcloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/orbit_plot.h"

namespace {

const Corners kView = {-2, 2, 1.5, -1.5, -2, -1.5};

size_t drawn(const IndexPicture& picture) {
  return picture.indices.size() -
         std::count(picture.indices.begin(), picture.indices.end(), 0);
}

}  // namespace

// A cloud of one step a start shows only the starts: the Mandelbrot set's
// leaves them out, a flow's plots them, one pixel for each start on the
// screen (the last row of starts lies below it).
TEST(Mandelcloud, OnlyAFlowsCloudPlotsItsStarts) {
  MandelcloudRun run;
  run.grid = 4;
  run.maxiter = 1;
  EXPECT_EQ(drawn(draw_mandelcloud(run, kView, 40, 30)), 0u);
  run.flow = DynamicFlow{0.1, 1, 3, real_function(Function::kSin, 2004)};
  EXPECT_EQ(drawn(draw_mandelcloud(run, kView, 40, 30)), 16u);
  run.maxiter = 20;
  run.flow.reset();
  EXPECT_GT(drawn(draw_mandelcloud(run, kView, 40, 30)), 16u);
}

// The flow moves y from the point before; x from the y before, or with a
// negative step from the new y.
TEST(Mandelcloud, TheFlowStepsXFromTheOldOrTheNewY) {
  FunctionScratch scratch;
  DynamicFlow flow{0.1, 1, 3, real_function(Function::kSin, 2004)};
  const double x0 = 0.5, y0 = -1.25;
  const double y1 = y0 + 0.1 * std::sin(x0 + std::sin(3 * x0));
  for (double dt : {0.1, -0.1}) {
    flow.dt = dt;
    double x = x0, y = y0;
    step_flow(flow, x, y, scratch);
    const double from = dt > 0 ? y0 : y1;
    EXPECT_NEAR(y, y1, 1e-15);
    EXPECT_NEAR(x, x0 - 0.1 * std::sin(from + std::sin(3 * from)), 1e-15);
  }
}
