/*
 * Compares chosen rows of the default palette, scaled back to 6-bit units, with the expected VGA
 * colours, and checks that the grey ramp rises.
 */
#include "colormap/default_palette.h"

#include <gtest/gtest.h>

namespace {

// A colour in the VGA's 6-bit units.
std::array<float, 3> vga(const Palette& palette, int index) {
  const Rgb& c = palette[index];
  return {c.red / 4, c.green / 4, c.blue / 4};
}

}  // namespace

TEST(DefaultPalette, MatchesTheVgaPalette) {
  Palette t = default_palette();
  using C = std::array<float, 3>;
  // The nine hue cycles take 24 rows each from row 32, so they begin at 32, 56, 80 and so on, and
  // black starts at 32 + 9 * 24 = 248.
  struct Case {
    int row;
    C colour;
  } cases[] = {
      {0, {0, 0, 0}},      {1, {0, 0, 42}},     {6, {42, 21, 0}},
      {9, {21, 21, 63}},   {15, {63, 63, 63}},  {16, {0, 0, 0}},
      {17, {5, 5, 5}},     {24, {28, 28, 28}},  {31, {63, 63, 63}},
      {32, {0, 0, 63}},    {33, {16, 0, 63}},   {36, {63, 0, 63}},
      {40, {63, 0, 0}},    {44, {63, 63, 0}},   {48, {0, 63, 0}},
      {52, {0, 63, 63}},   {55, {0, 16, 63}},   {56, {31, 31, 63}},
      {80, {45, 45, 63}},  {104, {0, 0, 28}},   {128, {14, 14, 28}},
      {152, {20, 20, 28}}, {176, {0, 0, 16}},   {200, {8, 8, 16}},
      {224, {11, 11, 16}}, {247, {11, 12, 16}}, {248, {0, 0, 0}},
      {255, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(vga(t, c.row), c.colour) << c.row;
  // Row 16 is the first grey, so comparing starts at 17.
  for (int row = 17; row < 32; ++row) {
    EXPECT_GT(vga(t, row)[0], vga(t, row - 1)[0]) << "grey ramp " << row;
  }
}
