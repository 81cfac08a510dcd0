#include "fractint/color_index.h"

#include <gtest/gtest.h>

#include "entry_of.h"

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

TEST(ColorRule, EscapedPointsByPotentialElseOutsideAndDecomp) {
  // Escaped at count 12 with z = 3 + 0.5i, maxiter 150.
  struct Case {
    const char* items;
    int index;
  } cases[] = {
      {"", 12},
      {"outside=real", 12 + 3 + 7},
      {"outside=300", 45},  // wrapped
      // decomp replaces outside=; sector 1 of 4.
      {"outside=real decomp=4", 1},
      // potential replaces both: 255 - sqrt(ln 9.25 / 2^14) * 400 - 1.
      {"outside=real decomp=4 potential=255/400/0", 249},
      // The log map applies to outside= rules, not to outside=N.
      {"reset=2004 logmap=10 outside=real", 12},
      {"reset=2004 logmap=10 outside=30", 30},
  };
  for (const Case& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), 150);
    EXPECT_EQ(escaped_color_index(rule, 12, 3, 0.5), c.index) << c.items;
  }
}

TEST(ColorRule, BailoutLoopAndInsideOfThePotential) {
  struct Case {
    const char* items;
    double bailout;
    bool general_loop;
    int inside;
  } cases[] = {
      {"", 4, false, 1},
      {"bailout=16", 16, false, 1},
      {"bailoutest=real", 4, true, 1},
      {"decomp=2", 4, true, 1},
      {"inside=bof60", 4, true, 1},
      {"biomorph=2", 100, true, 1},
      // The potential's bailout; inside=N capped at 255, else its level.
      {"bailout=16 potential=255/400/100", 100, false, 1},
      {"potential=255/400/0 inside=300", 4, false, 255},
      {"potential=200/400/0 inside=maxiter", 4, false, 200},
  };
  for (const Case& c : cases) {
    ColorRule rule =
        color_rule(read_coloring_options(entry_of(c.items)).value(), 150);
    EXPECT_EQ(rule.bailout.value, c.bailout) << c.items;
    EXPECT_EQ(rule.general_loop, c.general_loop) << c.items;
    EXPECT_EQ(rule.inside_index, c.inside) << c.items;
    EXPECT_EQ(
        colours_by_count(rule),
        c.items == std::string() || c.items == std::string("inside=bof60"))
        << c.items;
  }
}
