#include "colormap/default_palette.h"

namespace {

// Colours in the VGA's 6-bit units, 0 to 63.
struct Vga {
  int r, g, b;
};

void set(Palette& palette, int row, Vga c) {
  palette[row] = {4.0f * static_cast<float>(c.r),
                  4.0f * static_cast<float>(c.g),
                  4.0f * static_cast<float>(c.b)};
}

// The 24 hues of one intensity and saturation, from blue through magenta,
// red, yellow, green and cyan back towards blue, on five levels from the
// lowest component (level 0) to the full intensity (level 4).
int hue_cycle(Palette& palette, int row, const int (&level)[5]) {
  const int lo = level[0], hi = level[4];
  for (int step = 0; step < 4; ++step)
    set(palette, row++, {level[step], lo, hi});
  for (int step = 4; step > 0; --step)
    set(palette, row++, {hi, lo, level[step]});
  for (int step = 0; step < 4; ++step)
    set(palette, row++, {hi, level[step], lo});
  for (int step = 4; step > 0; --step)
    set(palette, row++, {level[step], hi, lo});
  for (int step = 0; step < 4; ++step)
    set(palette, row++, {lo, hi, level[step]});
  for (int step = 4; step > 0; --step)
    set(palette, row++, {lo, level[step], hi});
  return row;
}

}  // namespace

Palette default_palette() {
  static const Vga kEga[16] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
      {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
      {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
  };
  static const int kGreys[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                 28, 32, 36, 40, 45, 50, 56, 63};
  // Levels per intensity (63, 28, 16), each at high, medium and low
  // saturation.
  static const int kLevels[9][5] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
  };
  Palette palette;
  int row = 0;
  for (const Vga& c : kEga) set(palette, row++, c);
  for (int grey : kGreys) set(palette, row++, {grey, grey, grey});
  for (const auto& level : kLevels) row = hue_cycle(palette, row, level);
  while (row < 256) set(palette, row++, {0, 0, 0});
  return palette;
}
