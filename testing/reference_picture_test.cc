/*
 * Checks the corner parser, the pixel mapping and the comparison on inputs small enough to work
 * out by hand. The comparison test builds a four-pixel reference through centred_view and
 * reference_picture, then changes the rendered side only.
 */
#include "reference_picture.h"

#include <gtest/gtest.h>

TEST(ReferencePicture, ReadsFourAndSixCorners) {
  std::optional<ViewCorners> four = parse_corners("-2.5/1.5/-1.5/1.25");
  ASSERT_TRUE(four.has_value());
  EXPECT_EQ(four->bottom_left.x, -2.5);
  EXPECT_EQ(four->bottom_left.y, -1.5);
  EXPECT_EQ(four->bottom_right.x, 1.5);
  EXPECT_EQ(four->top_left.y, 1.25);

  std::optional<ViewCorners> six = parse_corners("-0.2/1.3/0.1/0.9/-0.7/-0.3");
  ASSERT_TRUE(six.has_value());
  EXPECT_EQ(six->bottom_left.x, -0.7);
  EXPECT_EQ(six->bottom_left.y, -0.3);
  EXPECT_EQ(six->bottom_right.y, 0.1);
  EXPECT_EQ(six->top_left.x, -0.2);

  // In turn: no items, too few, a count between four and six, an item that is no number, and an
  // empty item.
  for (const char* bad : {"", "1/2/3", "1/2/3/4/5", "1/2/x/4", "1//3/4"}) {
    EXPECT_FALSE(parse_corners(bad)) << bad;
  }
}

TEST(ReferencePicture, PixelCentresSpanTheParallelogram) {
  // Bottom edge along +y, left edge along -x: a view turned a quarter.
  ViewCorners view{{0, 0}, {0, 4}, {-2, 0}};
  // Here u = 0.5 / 4 = 0.125 and v = 1 - 1.5 / 2 = 0.25, so x = 0.25 * -2 and y = 0.125 * 4.
  Point bottom_left = pixel_point(view, 0, 1, 4, 2);
  EXPECT_DOUBLE_EQ(bottom_left.x, -0.5);
  EXPECT_DOUBLE_EQ(bottom_left.y, 0.5);
  Point top_right = pixel_point(view, 3, 0, 4, 2);
  EXPECT_DOUBLE_EQ(top_right.x, -1.5);
  EXPECT_DOUBLE_EQ(top_right.y, 3.5);

  ViewCorners centred = centred_view({1, 2}, 4, 3);
  EXPECT_DOUBLE_EQ(centred.bottom_left.x, -1);
  EXPECT_DOUBLE_EQ(centred.bottom_left.y, 0.5);
  EXPECT_DOUBLE_EQ(centred.top_left.y, 3.5);
  EXPECT_DOUBLE_EQ(centred.bottom_right.x, 3);
}

TEST(ReferencePicture, ComparisonLeavesOutBandEdges) {
  // Pixels at 0, 1, 2 and 3 of the plain Julia set, the unit disc: two
  // inside, two escaping at once, one band edge between them.
  ViewCorners view = centred_view({1.5, 0}, 4, 1);
  PigmentColoring coloring;
  coloring.color_map = {{0, {0, 0, 0}}, {1, {1, 1, 1}}};
  ReferencePicture ref =
      reference_picture(view, julia({0, 0}, 10), coloring, 4, 1);
  EXPECT_EQ(ref.counts, (std::vector<int>{10, 10, 0, 0}));
  EXPECT_DOUBLE_EQ(ref.colors[0].r, 1.0);

  // Pixel 1 is black where white is expected, but it is left out as an edge; pixel 3 is off by
  // exactly the tolerance.
  Picture rendered{4, 1, {{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {3, 3, 3}}};
  Agreement a = compare(ref, rendered, 3);
  EXPECT_EQ(a.compared, 2);  // pixels 1 and 2 sit at the edge
  EXPECT_EQ(a.agreeing, 2);
  // One channel beyond the tolerance is enough to lose the pixel, leaving 1 of 2.
  rendered.pixels[3].g = 4;
  EXPECT_DOUBLE_EQ(compare(ref, rendered, 3).share(), 0.5);
  EXPECT_DOUBLE_EQ(compare(ref, Picture{2, 1, {{}, {}}}, 3).share(), 0.0);
}
