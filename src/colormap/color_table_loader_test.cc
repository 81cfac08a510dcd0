/*
 * Tests loading from single characters up to whole tables: decode_color, then decode_colors and
 * read_palette on text in memory, then get_colormap, which picks the source and fills row 256. A
 * ColorTable starts zeroed, so rows the input does not reach are expected at 0. Encoded texts
 * meant to succeed must define all of colours 0 to 255.
 */
#include "colormap/color_table_loader.h"

#include <gtest/gtest.h>

#include <vector>

#include "captured_output.h"
#include "sandbox.h"

namespace {

// The grey values of rows `first` onwards, taken from the red column after
// checking that green and blue agree.
std::vector<float> greys(const ColorTable& table, int first, int count) {
  std::vector<float> values;
  for (int row = first; row < first + count; ++row) {
    EXPECT_EQ(table.color[row][kGreen], table.color[row][kRed]) << row;
    EXPECT_EQ(table.color[row][kBlue], table.color[row][kRed]) << row;
    values.push_back(table.color[row][kRed]);
  }
  return values;
}

// Three characters make one colour: A1z gives red 40, green 4 and blue 252.
std::string plain_colors(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "A1z";
  return text;
}

}  // namespace

// The refused characters include the neighbours of each range: / and : around the digits, @ and [
// around the capitals, { after z.
TEST(DecodeColor, CoversTheAlphabetAndNothingElse) {
  struct Case {
    char c;
    std::optional<float> value;
  } cases[] = {
      {'0', 0.0f},         {'9', 36.0f},        {'A', 40.0f},
      {'Z', 140.0f},       {'_', 144.0f},       {'`', 148.0f},
      {'a', 152.0f},       {'z', 252.0f},       {'[', std::nullopt},
      {' ', std::nullopt}, {'{', std::nullopt}, {'\0', std::nullopt},
      {'/', std::nullopt}, {':', std::nullopt}, {'@', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_color(c.c), c.value) << c.c;
}

// A run <n> puts n rows between the colour before it and the one after. For 000<3>zzz the step is
// 252 / 4 = 63, and 63, 126, 189 round to 64, 128, 188; 126 is halfway and goes up.
TEST(DecodeColors, RunsInterpolateAndRoundHalfwayUp) {
  struct Case {
    std::string text;
    std::vector<float> rows_from_0;
  } cases[] = {
      {"000<3>zzz", {0, 64, 128, 188, 252}},
      {"AAA<1>BBB", {40, 44, 44}},
      {"zzz<0>AAA888", {252, 40, 32}},
      {"000<30>zzz", {0, 8, 16, 24}},
  };
  for (const Case& c : cases) {
    ColorTable table;
    decode_colors((c.text + plain_colors(256)).c_str(), table);
    EXPECT_EQ(greys(table, 0, c.rows_from_0.size()), c.rows_from_0) << c.text;
  }
  ColorTable table;
  decode_colors(("000<30>zzz" + plain_colors(256)).c_str(), table);
  EXPECT_EQ(table.color[31][kRed], 252.0f);
  EXPECT_EQ(table.color[32][kRed], 40.0f);  // the first colour after the run
}

// Row 0, 254 run rows and the end colour make 256 colours, so the [ is never decoded. Row 256
// stays 0 because only get_colormap fills it.
TEST(DecodeColors, StopsAfterColour255) {
  ColorTable table;
  std::string text =
      "000<254>zzz"
      "[[[ more text";
  EXPECT_EQ(decode_colors(text.c_str(), table), kColormapLoaded);
  EXPECT_EQ(table.color[255][kRed], 252.0f);
  EXPECT_EQ(table.color[256][kRed], 0.0f);
}

// The inputs fail on a run with no colour before it, a negative count, a missing or cut-off end
// colour, a space, and text that ends too early.
TEST(DecodeColors, RefusesWhatCannotBeDecoded) {
  for (const std::string& text :
       {std::string("<3>zzz"), plain_colors(10) + "<-2>zzz",
        plain_colors(10) + "<", plain_colors(10) + "<5>z",
        plain_colors(16) + " maxiter=9", plain_colors(16), std::string("")}) {
    ColorTable table;
    EXPECT_EQ(decode_colors(text.c_str(), table), kColormapBadCharacter)
        << text;
  }
}

// The count is the largest 64-bit value, so adding 1 to it could overflow. The run stops at row
// 255, and the -7 would reveal a write to row 257.
TEST(DecodeColors, ClipsARunThatReachesPastColour255) {
  ColorTable table;
  table.color[257][kRed] = -7.0f;
  std::string text = plain_colors(250) + "<9223372036854775807>zzz";
  EXPECT_EQ(decode_colors(text.c_str(), table), kColormapLoaded);
  EXPECT_EQ(table.color[256][kRed], 0.0f);
  EXPECT_EQ(table.color[257][kRed], -7.0f);
}

// One character is skipped after each number, so in 4,,5 the second comma stands where a number is
// due and reads as 0, as missing numbers do.
TEST(ReadPalette, ReadsThreeNumbersALineAsWritten) {
  ColorTable table;
  read_palette(
      "0 128 255 a colour name\n"
      "1, 2,  3\n"
      "4,,5\n"
      "7\n"
      "\n"
      "  8.5\t9e1 -1",
      table);
  float expected[][3] = {{0, 128, 255}, {1, 2, 3}, {4, 0, 5},
                         {7, 0, 0},     {0, 0, 0}, {8.5, 90, -1}};
  for (int row = 0; row < 6; ++row) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(table.color[row][kRed + k], expected[row][k]) << row;
    }
  }
  EXPECT_EQ(table.color[6][kRed], 0.0f);
}

TEST(GetColormap, FillsRow256FromRow1) {
  Sandbox box;
  std::string lines;
  for (int k = 0; k < 10; ++k) lines += std::to_string(k) + " 0 0\n";
  box.write("ten.map", lines);
  Entry entry;
  entry.colormap_file = box.dir() + "/ten.map";
  ColorTable table;
  CapturedOutput out;
  EXPECT_EQ(get_colormap(kPaletteFile, entry, table, out.file()),
            kColormapLoaded);
  EXPECT_EQ(table.color[9][kRed], 9.0f);
  EXPECT_EQ(table.color[10][kRed], 0.0f);
  EXPECT_EQ(table.color[256][kRed], 1.0f);

  entry.parameter_text =
      "x colors=" + plain_colors(1) + "0zA" + plain_colors(254);
  // Points at the c of colors=, from where the loader skips 7 characters to the first colour.
  entry.colors_ptr = 2;
  EXPECT_EQ(get_colormap(kEncodedColors, entry, table, out.file()),
            kColormapLoaded);
  EXPECT_EQ(table.color[256][kGreen], 252.0f);
  EXPECT_EQ(table.color[256][kBlue], 40.0f);
  EXPECT_EQ(out.text(), "");
}

// Colour 0 decodes from 000, and the [ at colour 1 is refused.
TEST(GetColormap, ReportsWhatEndsTheRun) {
  Entry entry;
  entry.colormap_file = "/nonexistent/blues.map";
  entry.parameter_text = "colors=000[";
  entry.colors_ptr = 0;
  ColorTable table;
  CapturedOutput out;
  EXPECT_EQ(get_colormap(kPaletteFile, entry, table, out.file()),
            kColormapFileNotOpened);
  EXPECT_EQ(get_colormap(kEncodedColors, entry, table, out.file()),
            kColormapBadCharacter);
  EXPECT_EQ(out.text(),
            "\nThere was an error opening the color map file "
            "/nonexistent/blues.map\n"
            "\nUnknown character in encoded color map.\n");
}
