#include "fractint/color_index.h"

#include <gtest/gtest.h>

TEST(WrapColorIndex, KeepsZeroForWhatAsksForIt) {
  const std::pair<int64_t, int> cases[] = {
      {-3, 0},  {0, 0},     {1, 1},   {255, 255},       {256, 1},
      {257, 2}, {510, 255}, {511, 1}, {INT32_MAX, 127}, {INT64_MAX, 127},
  };
  for (auto [index, wrapped] : cases) {
    EXPECT_EQ(wrap_color_index(index), wrapped) << index;
  }
}

TEST(ColorRule, InsideColours) {
  struct Case {
    InsideRule inside;
    int32_t logmap;
    int32_t release;
    int32_t maxiter;
    int index;
  } cases[] = {
      {{}, 0, 2004, 150, 1},  // no inside=
      {{InsideRule::Kind::kNumber, 0, ""}, 0, 2004, 150, 0},
      {{InsideRule::Kind::kNumber, 300, ""}, 0, 2004, 150, 45},
      // A logmap does not touch inside=N.
      {{InsideRule::Kind::kNumber, 255, ""}, 75, 1730, 5000, 255},
      {{InsideRule::Kind::kMaxiter, 0, ""}, 0, 2004, 150, 150},
      {{InsideRule::Kind::kMaxiter, 0, ""}, 0, 2004, 1000, 235},
      // inside=maxiter goes through the log map: the legacy table's last
      // entry is 255, the formula's 256 wraps to 1.
      {{InsideRule::Kind::kMaxiter, 0, ""}, 1, 1730, 1000, 255},
      {{InsideRule::Kind::kMaxiter, 0, ""}, 1, 2004, 1000, 1},
      {{InsideRule::Kind::kMode, 0, "bof60"}, 0, 2004, 150, 1},
  };
  for (const Case& c : cases) {
    ColoringOptions options;
    options.inside = c.inside;
    options.logmap = c.logmap;
    options.release = c.release;
    EXPECT_EQ(color_rule(options, c.maxiter).inside_index, c.index)
        << static_cast<int>(c.inside.kind) << " " << c.inside.number
        << " logmap " << c.logmap << " maxiter " << c.maxiter;
  }
}

TEST(ColorRule, EscapeCountsThroughLogMapThenWrap) {
  ColoringOptions plain;
  plain.release = 2004;
  ColorRule rule = color_rule(plain, 5000);
  EXPECT_EQ(escape_color_index(rule, 1), 1);
  EXPECT_EQ(escape_color_index(rule, 255), 255);
  EXPECT_EQ(escape_color_index(rule, 256), 1);
  EXPECT_EQ(escape_color_index(rule, 4999), 154);

  ColoringOptions logmap = plain;
  logmap.logmap = 100;
  rule = color_rule(logmap, 5000);
  EXPECT_EQ(escape_color_index(rule, 101), 1);
  EXPECT_EQ(escape_color_index(rule, 102), 2);
  EXPECT_EQ(escape_color_index(rule, 4999), 254);
}
