/*
 * Checks that a point off the screen interrupts the line. The extent is never measured, so the
 * points keep their own coordinates.
 */
#include "drawing/orbit_3d.h"

#include <gtest/gtest.h>

#include <algorithm>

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
