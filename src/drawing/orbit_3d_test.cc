#include "drawing/orbit_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/icons.h"

TEST(Orbit3d, LinesJoinOnlyPointsThatFollowOneAnotherOnTheScreen) {
  View3d view;
  view.rotation = {0, 0, 0};
  // Column x, row 7 - y.
  View3dState state = start_view_3d(view, Corners{0, 7, 7, 0, 0, 0}, 8, 8);
  state.lines = true;
  IndexPicture picture = blank_picture(8, 8);
  for (Point3 p : {Point3{0, 7, 0}, Point3{4, 5, 0}, Point3{20, 6, 0},
                   Point3{6, 2, 0}, Point3{6, 0, 0}}) {
    EXPECT_TRUE(plot_point_3d(state, p, 3, picture));
  }
  EXPECT_EQ(picture.at(0, 0), 3);
  EXPECT_EQ(picture.at(2, 1), 3);
  EXPECT_EQ(picture.at(4, 2), 3);
  EXPECT_EQ(picture.at(5, 3), 0);
  EXPECT_EQ(picture.at(5, 4), 0);
  EXPECT_EQ(picture.at(6, 6), 3);
  // Five pixels from (0, 0) to (4, 2) and three from (6, 5) to (6, 7).
  EXPECT_EQ(std::count(picture.indices.begin(), picture.indices.end(), 3), 8);
}

// The colour a point's number gives is the one the cycling colour comes to
// after as many points.
TEST(Orbit3d, TheCyclingColourFollowsFromThePointsNumber) {
  for (int start : {1, 2, 255}) {
    CyclingColor color{start, 0};
    for (int64_t calls = 1; calls <= 600000; ++calls) {
      ASSERT_EQ(cycling_color_at(start, calls), color.next())
          << start << " after " << calls;
    }
  }
}

// Orbits plotted in blocks on many threads give the picture of their points
// plotted one after the other: in colour or red and blue, with perspective
// and lines, across blocks, and ending where a point falls far off.
TEST(Orbit3d, ManyThreadsPlotAsOnePointAfterAnother) {
  const IconParams bow = {-2.34, 2.2, 0.4, 0.05, 0, 5};
  const Corners corners = {-2.27, 1.7, 2.27, -1.7, -2.27, -1.7};
  View3d stereo;
  stereo.rotation = {10, 20, 30};
  stereo.perspective = 180;
  stereo.stereo = 2;
  stereo.converge = -3;
  View3d plain;
  // Drifts so far off the screen after about 280000 points that the
  // drawing ends, and would come back after 350000; it keeps its count as
  // its own, as every step does.
  auto drift = [steps = int64_t{0}](double& x, double& y, double& z) mutable {
    x = -1.5 + 0.001 * static_cast<double>(++steps % 350000);
    y = std::sin(x * 300) * 0.8;
    z = std::cos(x * 200);
    return true;
  };
  for (const View3d& view : {stereo, plain}) {
    for (bool lines : {false, true}) {
      for (int kind = 0; kind < 2; ++kind) {
        IndexPicture pictures[2] = {blank_picture(160, 120),
                                    blank_picture(160, 120)};
        for (int t = 0; t < 2; ++t) {
          DrawControl control;
          control.threads = t == 0 ? 1 : 4;
          if (kind == 0) {
            plot_orbit_3d(view, corners, pictures[t], 700000, 2000,
                          {0.01, 0.003, 1}, IconStep(bow), lines, control);
          } else {
            plot_orbit_3d(view, corners, pictures[t], 3000000, 2000,
                          {-1.5, 0, 0}, drift, lines, control);
          }
        }
        int drawn = 0;
        for (uint8_t p : pictures[0].indices) drawn += p != 0;
        EXPECT_GT(drawn, 200) << kind << lines << view.stereo;
        EXPECT_EQ(pictures[1].indices, pictures[0].indices)
            << "kind " << kind << " lines " << lines << " stereo "
            << view.stereo;
      }
    }
  }
}
