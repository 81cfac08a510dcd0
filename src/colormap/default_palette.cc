#include "colormap/default_palette.h"

namespace {

// Colours in the VGA's 6-bit units, 0 to 63.
struct Rgb {
  int r, g, b;
};

void set(ColorTable& table, int row, Rgb c) {
  table.color[row][kMark] = 0.0f;
  table.color[row][kRed] = 4.0f * static_cast<float>(c.r);
  table.color[row][kGreen] = 4.0f * static_cast<float>(c.g);
  table.color[row][kBlue] = 4.0f * static_cast<float>(c.b);
}

// The 24 hues of one intensity and saturation, from blue through magenta,
// red, yellow, green and cyan back towards blue, on five levels from the
// lowest component (level 0) to the full intensity (level 4).
int hue_cycle(ColorTable& table, int row, const int (&level)[5]) {
  const int lo = level[0], hi = level[4];
  for (int step = 0; step < 4; ++step) set(table, row++, {level[step], lo, hi});
  for (int step = 4; step > 0; --step) set(table, row++, {hi, lo, level[step]});
  for (int step = 0; step < 4; ++step) set(table, row++, {hi, level[step], lo});
  for (int step = 4; step > 0; --step) set(table, row++, {level[step], hi, lo});
  for (int step = 0; step < 4; ++step) set(table, row++, {lo, hi, level[step]});
  for (int step = 4; step > 0; --step) set(table, row++, {lo, level[step], hi});
  return row;
}

}  // namespace

void load_default_palette(ColorTable& table) {
  static const Rgb kEga[16] = {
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
  int row = 0;
  for (const Rgb& c : kEga) set(table, row++, c);
  for (int grey : kGreys) set(table, row++, {grey, grey, grey});
  for (const auto& level : kLevels) row = hue_cycle(table, row, level);
  while (row < 256) set(table, row++, {0, 0, 0});
}
