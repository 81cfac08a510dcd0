/*
 * Checks how text becomes a palette: single characters, encoded colours with their runs and end
 * marks, the lines of a palette file, and the choice among several paths. Tests of full palettes
 * pad their text with plain_colors() and pass it through decoded(), which insists on 256 defined
 * colours; decoding stops there, so surplus padding does no harm. greys() then reduces grey
 * colours to one number each for comparison.
 */
#include "colormap/palette_loader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The grey values of colours `first` onwards, after checking that green and
// blue agree with red.
std::vector<float> greys(const Palette& palette, int first, int count) {
  std::vector<float> values;
  for (int c = first; c < first + count; ++c) {
    EXPECT_EQ(palette[c].green, palette[c].red) << c;
    EXPECT_EQ(palette[c].blue, palette[c].red) << c;
    values.push_back(palette[c].red);
  }
  return values;
}

// Each colour takes three characters and decodes to 40, 4, 252. It is not grey, so tests look only
// at its red, 40, and do not pass it to greys().
std::string plain_colors(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "A1z";
  return text;
}

Palette decoded(const std::string& text) {
  Result<DecodedColors> colors = decode_colors(text);
  EXPECT_TRUE(colors.ok()) << text;
  // An ASSERT cannot be used in a function that returns a value, so a failed decode yields a black
  // palette instead of reaching value().
  if (!colors.ok()) return Palette{};
  EXPECT_EQ(colors.value().count, 256) << text;
  return colors.value().palette;
}

}  // namespace

TEST(DecodeColor, CoversTheAlphabetAndNothingElse) {
  // The cases sit at the edges of the ranges: '/' and ':' enclose the digits, '@' and '[' the
  // capitals, and '{' follows 'z'. A NUL must fail too, as it stops the decoder at the end of a
  // text.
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

TEST(DecodeColors, RunsInterpolateAndRoundHalfwayUp) {
  struct Case {
    std::string text;
    std::vector<float> colors_from_0;
  } cases[] = {
      {"000<3>zzz", {0, 64, 128, 188, 252}},
      {"AAA<1>BBB", {40, 44, 44}},
      {"zzz<0>AAA888", {252, 40, 32}},
      {"000<30>zzz", {0, 8, 16, 24}},
  };
  for (const Case& c : cases) {
    Palette palette = decoded(c.text + plain_colors(256));
    EXPECT_EQ(greys(palette, 0, c.colors_from_0.size()), c.colors_from_0)
        << c.text;
  }
  // A count of 30 fills 31 colours, 1 to 31, because the end colour comes on top of the count.
  Palette palette = decoded("000<30>zzz" + plain_colors(256));
  EXPECT_EQ(palette[31].red, 252.0f);
  EXPECT_EQ(palette[32].red, 40.0f);  // the first colour after the run
}

TEST(DecodeColors, StopsAfterColour255) {
  Palette palette = decoded("000<254>zzz[[[ more text");
  EXPECT_EQ(palette[255].red, 252.0f);
  // A run that reaches past colour 255 is clipped: it never gets far from
  // its start.
  palette = decoded(plain_colors(250) + "<9223372036854775807>zzz");
  // The count is the largest 64-bit long, so adding 1 to it would overflow; the run is cut to
  // colours 250 to 255 first. With so many steps, each of them still rounds to the starting 40.
  EXPECT_EQ(palette[255].red, 40.0f);
}

TEST(DecodeColors, ShortColoursEndInFractintsGrey) {
  struct Case {
    std::string text;
    int count;
  } cases[] = {
      {plain_colors(151) + "\n  }", 151},
      {plain_colors(16) + " maxiter=9", 16},
      {plain_colors(16) + "\tmaxiter=9", 16},
      {plain_colors(16) + "}", 16},
      {plain_colors(16), 16},
      {plain_colors(16) + std::string(1, '\0') + plain_colors(256), 16},
      {"000<30>zzz\n", 32},
      {plain_colors(255), 255},
      {"", 0},
      {" A1z", 0},
  };
  for (const Case& c : cases) {
    Result<DecodedColors> colors = decode_colors(c.text);
    ASSERT_TRUE(colors.ok()) << c.text;
    EXPECT_EQ(colors.value().count, c.count) << c.text;
    const Palette& palette = colors.value().palette;
    // With no colour defined, the index would be -1.
    if (c.count > 0) {
      EXPECT_EQ(palette[c.count - 1].red, c.text[0] == 'A' ? 40.0f : 252.0f)
          << c.text;
    }
    if (c.count < 256) {
      EXPECT_EQ(greys(palette, c.count, 256 - c.count),
                std::vector<float>(256 - c.count, 160.0f))
          << c.text;
    }
  }
}

TEST(DecodeColors, RefusesWhatCannotBeDecoded) {
  // An end mark counts only where a colour would begin: after "A1" or straight after a run's '>'
  // it is an error. The first item is spelled as a std::string because a braced list in a
  // range-for needs a single type.
  for (const std::string& text :
       {std::string("<3>zzz"), plain_colors(10) + "<-2>zzz",
        plain_colors(10) + "<", plain_colors(10) + "<5>z",
        plain_colors(10) + "<5>", plain_colors(10) + "<5> zzz",
        plain_colors(16) + "A1", plain_colors(16) + "A1 ",
        plain_colors(16) + "A}", plain_colors(16) + "[[[",
        plain_colors(16) + "A1\n" + plain_colors(256)}) {
    Result<DecodedColors> colors = decode_colors(text);
    ASSERT_FALSE(colors.ok()) << text;
    EXPECT_EQ(colors.error().failure, Failure::kBadColors);
    EXPECT_EQ(colors.error().message,
              "\nUnknown character in encoded color map.\n");
  }
}

TEST(ReadPalette, ReadsThreeNumbersALineAsWritten) {
  // Reading stops after three numbers, so the colour name is ignored. In "4,,5" one comma is
  // skipped after the 4, the next gives no number and so 0, and 5 lands in blue. The empty line
  // still defines a colour, black rather than the grey that follows the last line.
  DecodedColors colors = read_palette(
      "0 128 255 a colour name\n"
      "1, 2,  3\n"
      "4,,5\n"
      "7\n"
      "\n"
      "  8.5\t9e1 -1");
  float expected[][3] = {{0, 128, 255}, {1, 2, 3}, {4, 0, 5},
                         {7, 0, 0},     {0, 0, 0}, {8.5, 90, -1}};
  const Palette& palette = colors.palette;
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(palette[c].red, expected[c][0]) << c;
    EXPECT_EQ(palette[c].green, expected[c][1]) << c;
    EXPECT_EQ(palette[c].blue, expected[c][2]) << c;
  }
  // Fractint's grey after the last line.
  EXPECT_EQ(colors.count, 6);
  EXPECT_EQ(greys(palette, 6, 250), std::vector<float>(250, 160.0f));
}

TEST(ReadPalette, CountsTheLinesUpTo256) {
  // A final line feed ends its line without starting another, while a second one adds an empty
  // line that counts.
  struct Case {
    std::string text;
    int count;
  } cases[] = {
      {"", 0},
      {"1 2 3", 1},
      {"1 2 3\n", 1},
      {"1 2 3\n\n", 2},
      {std::string(300, '\n'), 256},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read_palette(c.text).count, c.count) << c.text.size();
  }
}

TEST(LoadPaletteFile, ReadsTheFirstFileThatCanBeReadOrNamesThemAll) {
  // Stands in for the disk with two files of different reds, so the red of colour 0 tells which
  // path was read.
  FileReader read = [](const std::string& path) -> std::optional<std::string> {
    if (path == "fr/ten.map") return "9 0 0\n";
    if (path == "par/ten.map") return "7 0 0\n";
    return std::nullopt;
  };
  struct Case {
    std::vector<std::string> paths;
    float red;  // 0: none can be read
    const char* missing;
  } cases[] = {
      {{"fr/ten.map"}, 9, nullptr},
      {{"par/ten.map", "fr/ten.map"}, 7, nullptr},
      {{"no/ten.map", "fr/ten.map"}, 9, nullptr},
      {{"fr/blues.map"}, 0, "fr/blues.map"},
      {{"par/blues.map", "fr/blues.map"}, 0, "par/blues.map or fr/blues.map"},
  };
  for (const Case& c : cases) {
    Result<DecodedColors> palette = load_palette_file(c.paths, read);
    // Stopping here on a mismatch keeps the lines below from asking for a value or an error that
    // the result does not hold.
    ASSERT_EQ(palette.ok(), c.missing == nullptr) << c.paths[0];
    if (palette.ok()) {
      EXPECT_EQ(palette.value().palette[0].red, c.red) << c.paths[0];
      continue;
    }
    EXPECT_EQ(palette.error().failure, Failure::kInputMissing);
    EXPECT_EQ(palette.error().message,
              "\nThere was an error opening the color map file " +
                  std::string(c.missing) + "\n");
  }
}
