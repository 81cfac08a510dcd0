#include "conversion/object_choice.h"

#include <gtest/gtest.h>

#include "entry_of.h"

// Fractint's 3-D mode in the cube: W x H pixels at the scales across and
// down, 255 colours of roughness percent of a pixel, the largest extent 1.
TEST(ReliefExtent, FractintsProportionsWithTheLargestExtentOne) {
  struct Case {
    const char* items;
    int columns, rows;
    CubeExtent expected;
  } cases[] = {
      // Fractint's defaults, 90/90 and 30: 460.8 by 345.6, 38.25 high.
      {"", 1024, 768, {1, 38.25 / 460.8, 0.75}},
      {"scalexyz=100/50 roughness=100", 320, 240, {1, 127.5 / 160, 60.0 / 160}},
      // The height the largest, and flat or upside down as tall as positive.
      {"roughness=400", 64, 48, {32 * 0.9 / 510, 1, 24 * 0.9 / 510}},
      {"roughness=-400", 64, 48, {32 * 0.9 / 510, 1, 24 * 0.9 / 510}},
      {"roughness=0", 64, 48, {1, 1e-3, 0.75}},
  };
  for (const Case& c : cases) {
    const CubeExtent e =
        relief_extent(read_three_d_mode(entry_of(c.items)), c.columns, c.rows);
    EXPECT_DOUBLE_EQ(e.x, c.expected.x) << c.items;
    EXPECT_DOUBLE_EQ(e.height, c.expected.height) << c.items;
    EXPECT_DOUBLE_EQ(e.depth, c.expected.depth) << c.items;
  }
}

// Only the Julia forms, and of hypercomplexj only function=sqr, are
// POV-Ray's julia_fractal; it takes the entry's c, slice and centre.
TEST(JuliaFractal, TheJuliaFormsWithTheEntrysParameters) {
  EXPECT_FALSE(julia_fractal(entry_of("type=quat corners=-2/1/-1.2/1.2"), 150));
  EXPECT_FALSE(julia_fractal(
      entry_of("type=hypercomplexj corners=-2/2/-1.5/1.5 function=conj"), 150));
  EXPECT_FALSE(
      julia_fractal(entry_of("type=julia corners=-2/2/-1.5/1.5"), 150));
  std::optional<JuliaFractal> j = julia_fractal(
      entry_of("type=quatjul corners=-1/3/-1/2 params=0.1/0.2/0.3/0.4/0.5/0.6"),
      100);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->algebra, FourAlgebra::kQuaternion);
  EXPECT_EQ(j->c, (std::array<double, 4>{0.1, 0.2, 0.3, 0.4}));
  EXPECT_EQ(j->centre_j, 0.5);
  EXPECT_EQ(j->slice_k, 0.6);
  EXPECT_EQ(j->centre_x, 1);
  EXPECT_EQ(j->centre_y, 0.5);
  EXPECT_EQ(j->scale, 0.5);
  EXPECT_EQ(j->half_depth, 0.75);
  EXPECT_EQ(j->max_iteration, 98);
  // Of hypercomplexj, z^2 + c alone: another function's orbits come back
  // from beyond POV-Ray's bailout.
  EXPECT_FALSE(julia_fractal(
      entry_of("type=hypercomplexj corners=-2/2/-1.5/1.5 function=sin"), 150));
  std::optional<JuliaFractal> h = julia_fractal(
      entry_of("type=hypercomplexj corners=-2/2/-1.5/1.5 function=sqr"), 150);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->algebra, FourAlgebra::kHypercomplex);
  EXPECT_EQ(h->function, "sqr");
  // The type's own parameters without params=.
  EXPECT_EQ(h->c, (std::array<double, 4>{-0.745, 0, 0.113, 0.05}));
}
