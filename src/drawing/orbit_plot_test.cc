#include "drawing/orbit_plot.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(OrbitPlot, LinesJoinOnlyPointsThatFollowOneAnotherOnTheScreen) {
  IndexPicture picture = blank_picture(8, 8);
  const double points[][2] = {{0, 0}, {4, 2}, {20, 1}, {6, 5}, {6, 7}};
  int next = 1;
  plot_orbit(
      ScreenMap{1, 0, 0, 1, 0, 0}, picture, 5, 0, 0,
      [&](double& x, double& y) {
        // The engine may step once more after its last point.
        const int k = std::min(next++, 4);
        x = points[k][0];
        y = points[k][1];
        return true;
      },
      LinePaint{picture, CyclingColor{2, 0}});
  // From (0, 0) to (4, 2); (6, 5) alone, after the point off the screen;
  // then on to (6, 7).
  EXPECT_EQ(picture.at(0, 0), 2);
  EXPECT_EQ(picture.at(2, 1), 2);
  EXPECT_EQ(picture.at(4, 2), 2);
  EXPECT_EQ(picture.at(5, 3), 0);
  EXPECT_EQ(picture.at(5, 4), 0);
  EXPECT_EQ(picture.at(6, 5), 2);
  EXPECT_EQ(picture.at(6, 6), 2);
  EXPECT_EQ(picture.at(6, 7), 2);
  EXPECT_EQ(std::count(picture.indices.begin(), picture.indices.end(), 2), 8);
}
