/*
 * Feeds short entry texts through read_drawn_entry and checks what comes back: parameters,
 * corners, palette colours, warnings, or the error for refused values. Most tests go through one
 * helper that finds the type from the text first, since the reader takes the type separately. What
 * the text does not say, such as the view or the inside colour, is handed over in a DrawnContext.
 * Nothing is drawn here.
 */
#include "drawing/drawn_entry.h"

#include <gtest/gtest.h>

#include "entry_of.h"
#include "fractint/type_registry.h"

namespace {

// Unwraps the result, so it suits only texts expected to be accepted; the test of refused
// parameters calls read_drawn_entry itself.
DrawnEntry read(const std::string& text, DrawnContext context = {}) {
  std::optional<DrawnType> type = entry_drawn_type(entry_of(text));
  EXPECT_TRUE(type) << text;
  Result<DrawnEntry> entry = read_drawn_entry(entry_of(text), *type, context);
  EXPECT_TRUE(entry.ok()) << text;
  return entry.value();
}

}  // namespace

TEST(DrawnEntry, ParamsAreTheTypesOwnUnlessGivenAndThenZeroAfterThem) {
  IconParams own = std::get<IconRun>(read("type=icons").run).params;
  EXPECT_EQ(own.lambda, -2.34);
  EXPECT_EQ(own.degree, 3);
  // Three given values reach as far as beta; the rest become 0, so degree is 0 here and not the
  // type's 3.
  IconParams given =
      std::get<IconRun>(read("type=icons params=1/2/3").run).params;
  EXPECT_EQ(given.beta, 3);
  EXPECT_EQ(given.gamma, 0);
  EXPECT_EQ(given.degree, 0);
}

TEST(DrawnEntry, AViewWindowMakesThePictureSmaller) {
  struct Case {
    const char* window;
    int width, height;  // on a 320x240 screen
  } cases[] = {
      {"4.2/0.75/yes/0/0", 76, 57},   {"12/0.75/yes/0/0", 27, 20},
      {"16/0.75/yes/0/0", 20, 15},    {"1/1/yes/0/0", 240, 240},
      {"2/0.75/yes/100/50", 100, 50}, {"", 320, 240},
  };
  // 320/4.2 rounds to 76, and 76 x 0.75 gives 57. An explicit 100/50 overrides the reduction of 2,
  // and 1/1 is held to the screen's height of 240.
  for (const Case& c : cases) {
    std::string text = "type=chip";
    if (*c.window) text += std::string(" viewwindows=") + c.window;
    EXPECT_EQ(drawn_size(read(text), 320, 240),
              std::make_pair(c.width, c.height))
        << c.window;
  }
}

// Fractint's descendant draws kamtorus in floating point with float=y or
// without; IFS alone in fixed point, unsnapped.
TEST(DrawnEntry, OnlyFloatingPointTypesAreSnappedToTheScreensShape) {
  DrawnContext context;
  // 4 wide by 3.04 high is a ratio of 0.76, close to a 4:3 screen's 0.75, so snapping shows as a
  // moved xbr.
  context.corners = Corners{-2, 1.52, 2, -1.52, -2, -1.52};
  EXPECT_NE(read("type=kamtorus float=y", context).corners.xbr, 2);
  EXPECT_NE(read("type=kamtorus", context).corners.xbr, 2);
  EXPECT_EQ(read("type=ifs", context).corners.xbr, 2);
  // Without corners, the type's own window, in single precision.
  Corners own = read("type=bifstewart").corners;
  EXPECT_EQ(own.xtl, 0.7f);
  EXPECT_EQ(own.ybr, -1.1f);
}

TEST(DrawnEntry, WarnsOfWhatItCannotReproduce) {
  struct Case {
    const char* text;
    std::vector<std::string> warnings;
  } cases[] = {
      {"type=cellular params=0/1010/21",
       {"its random cells depend on a random seed the entry does not give "
        "(no rseed=)"}},
      {"type=cellular params=0/1010/21 rseed=7", {}},
      {"type=plasma rseed=7", {}},
      {"type=plasma params=2/0/9", {}},
      {"type=biflambda", {}},
      {"type=icons3d stereo=1", {"stereo=1 drawn as one image"}},
      {"type=bifurcation float=y params=1e9",
       {"params= 1 drawn as 100000, "
        "not 1000000000"}},
      {"type=julia_inverse float=y miim=walk",
       {"miim=walk drawn breadth first",
        "points off the screen follow Fractint's random generator, whose "
        "state is not known"}},
  };
  for (const Case& c : cases) {
    // Whole lists are compared, so an extra warning or another order fails too.
    EXPECT_EQ(read(c.text).warnings, c.warnings) << c.text;
  }
  // The cycling colour starts at 2 whatever the inside colour.
  for (int inside : {0, 1, 5}) {
    DrawnContext context;
    context.inside_index = inside;
    const DrawnEntry chip = read("type=chip", context);
    EXPECT_TRUE(chip.warnings.empty()) << inside;
    EXPECT_EQ(std::get<PlaneMapRun>(chip.run).start_color, 2) << inside;
  }
}

TEST(DrawnEntry, CellularPicturesShowTheirStatesInFractintsColours) {
  // map= leaves the six state colours in place; colors= in either form, or palette_given, drops
  // them.
  EXPECT_EQ(read("type=cellular").palette_colors.size(), 6u);
  EXPECT_EQ(read("type=cellular map=x.map").palette_colors.size(), 6u);
  EXPECT_TRUE(read("type=cellular colors=000zzz").palette_colors.empty());
  EXPECT_TRUE(read("type=cellular colors=@x.map").palette_colors.empty());
  DrawnContext given;
  given.palette_given = true;
  EXPECT_TRUE(read("type=cellular", given).palette_colors.empty());
}

TEST(DrawnEntry, CellularParametersFractintRefusesAreErrors) {
  // Each case changes one value of 11/3311100320/41.
  for (const char* params : {"11/3311100320/43", "11/33111003201/41",
                             "19/3311100320/41", "11.5/3311100320/41"}) {
    Result<DrawnEntry> entry = read_drawn_entry(
        entry_of(std::string("type=cellular params=") + params),
        DrawnType::kCellular, DrawnContext{});
    ASSERT_FALSE(entry.ok()) << params;
    EXPECT_EQ(entry.error().failure, Failure::kUnusableValue);
  }
}
