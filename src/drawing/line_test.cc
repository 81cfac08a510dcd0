#include "drawing/line.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, int>> line(int x1, int y1, int x2, int y2) {
  std::vector<std::pair<int, int>> pixels;
  draw_line(x1, y1, x2, y2, [&](int x, int y) { pixels.push_back({x, y}); });
  return pixels;
}

}  // namespace

// Of two pixels as near the exact line, the one further down (or right):
// the line is the same whichever end it is drawn from.
TEST(DrawLine, TakesTheNearestPixelAndOfTwoTheLowerOne) {
  using Pixels = std::vector<std::pair<int, int>>;
  EXPECT_EQ(line(0, 0, 4, 1), (Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(line(4, 1, 0, 0), (Pixels{{4, 1}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}));
  EXPECT_EQ(line(0, 1, 4, 0), (Pixels{{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}));
  EXPECT_EQ(line(1, 0, 0, 4), (Pixels{{1, 0}, {1, 1}, {1, 2}, {0, 3}, {0, 4}}));
  EXPECT_EQ(line(2, 3, 2, 3), (Pixels{{2, 3}}));
  EXPECT_EQ(line(0, 0, -2, -2), (Pixels{{0, 0}, {-1, -1}, {-2, -2}}));
}
