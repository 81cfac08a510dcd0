/*
 * Checks the reading of pigments from two sample texts, and the colours worked out from a map
 * built by hand. The samples differ in where the colour map stands: inside the pigment, or
 * declared separately and named.
 */
#include "pigment_coloring.h"

#include <gtest/gtest.h>

namespace {

// The opening comment mentions a pigment `other`, which a test below looks up and must not find.
const char* kInline = R"(// a comment naming #declare other = pigment
#declare view =
     pigment { mandel 150 frequency 0.4*2 phase 0.25
     color_map {
          [ 0 color rgbf < 0, 0, 0, 0 > ]
          [ 0.5 color rgbf < 1, 0.5, 0.25, 0 > ]  }
               translate < 0.5, -0, 0 >
               scale < 0.5, -0.5, 1 >
             }
)";

// The two declarations of `view` differ in frequency and map, so the values read show which one
// was used.
const char* kNamedAndAppended = R"(
#declare view =
     pigment { mandel 10 frequency 9 phase 0 color_map { [ 0 color rgb < 1, 1, 1 > ] } }
#declare fire =
     color_map {
          [ 0.25 color rgbf < 1, 0, 0, 0 > ]
          [ 1 color rgbf < 0, 0, 1, 0 > ]  }
#declare view =
     pigment { mandel 99 frequency 2 phase 0.1
               color_map { fire }
               scale < 1, 1, 1 >
             }
)";

}  // namespace

TEST(PigmentColoring, ReadsFrequencyPhaseAndAnInlineMap) {
  std::optional<PigmentColoring> c = read_pigment_coloring(kInline, "view");
  ASSERT_TRUE(c.has_value());
  // The product 0.4*2, worked out while reading.
  EXPECT_DOUBLE_EQ(c->frequency, 0.8);
  EXPECT_DOUBLE_EQ(c->phase, 0.25);
  ASSERT_EQ(c->color_map.size(), 2u);
  EXPECT_DOUBLE_EQ(c->color_map[1].value, 0.5);
  EXPECT_DOUBLE_EQ(c->color_map[1].color.b, 0.25);
}

TEST(PigmentColoring, TheLastDeclarationAndANamedMapCount) {
  std::optional<PigmentColoring> c =
      read_pigment_coloring(kNamedAndAppended, "view");
  ASSERT_TRUE(c.has_value());
  EXPECT_DOUBLE_EQ(c->frequency, 2);
  ASSERT_EQ(c->color_map.size(), 2u);
  // 0.25 is the first value of `fire`; the earlier `view` has a map starting at 0.
  EXPECT_DOUBLE_EQ(c->color_map[0].value, 0.25);
}

TEST(PigmentColoring, MissingPigmentOrMapReadsAsNothing) {
  EXPECT_FALSE(read_pigment_coloring(kInline, "other"));
  // The pigment is there but has no colour map at all; in the next check it names a map that is
  // not declared.
  EXPECT_FALSE(read_pigment_coloring(
      "#declare view = pigment { mandel 9 frequency 1 phase 0 }", "view"));
  EXPECT_FALSE(read_pigment_coloring(
      "#declare view = pigment { mandel 9 color_map { absent } }", "view"));
}

TEST(PigmentColoring, ColorsFollowFrequencyPhaseAndTheMap) {
  PigmentColoring c;
  // Two entries at 0.5 make a sharp step from green to blue.
  c.color_map = {
      {0.25, {1, 0, 0}}, {0.5, {0, 1, 0}}, {0.5, {0, 0, 1}}, {0.75, {1, 1, 1}}};
  // Each row gives a frequency, a phase, a pattern value and the colour expected. In the last,
  // 0.25 * 0.5 + 0.25 = 0.375, halfway between red at 0.25 and green at 0.5. For 0.625 the blend
  // starts from the second entry at 0.5, so it runs from blue to white.
  struct Case {
    double frequency, phase, value;
    Color color;
  } cases[] = {
      {1, 0, 0.0, {1, 0, 0}},            // below the first entry
      {1, 0, 0.375, {0.5, 0.5, 0}},      // halfway between two entries
      {1, 0, 0.5, {0, 1, 0}},            // at a step, its lower side
      {1, 0, 0.625, {0.5, 0.5, 1}},      // halfway after the step
      {1, 0, 0.9, {1, 1, 1}},            // above the last entry
      {2, 0, 1.0, {1, 1, 1}},            // 2 wraps to 0.99998, not to 0
      {1, -0.5, 0.0, {0, 1, 0}},         // -0.5 wraps to 0.5
      {0.5, 0.25, 0.25, {0.5, 0.5, 0}},  // 0.375
  };
  for (const Case& k : cases) {
    c.frequency = k.frequency;
    c.phase = k.phase;
    Color got = color_at(c, k.value);
    EXPECT_NEAR(got.r, k.color.r, 1e-4) << k.value << " " << k.frequency;
    EXPECT_NEAR(got.g, k.color.g, 1e-4) << k.value << " " << k.frequency;
    EXPECT_NEAR(got.b, k.color.b, 1e-4) << k.value << " " << k.frequency;
  }
}
