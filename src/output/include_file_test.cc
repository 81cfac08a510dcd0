/*
 * Checks the include file's text, mostly by changing a few fields of one worked example and
 * looking for the lines that should appear or vanish. Two tests compare the whole text with stored
 * files, and the manual view's test patches one of those. The colour-map block is also tested
 * alone, once by reading its numbers back and interpolating between the nodes as a renderer would.
 */
#include "output/include_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "colormap/node_reduction.h"
#include "colormap/test_palettes.h"
#include "sandbox.h"

namespace {

// Rows 1 to 256 spread over positions 0 to 1, so row 64 lies at 63 / 255, about 0.247. Channels
// are on the scale where 252 is written as 1.
ColorMapNode node(int row, float r, float g, float b) {
  return ColorMapNode{static_cast<float>((row - 1) / 255.0), Rgb{r, g, b}};
}

// A made-up run: entry vtx01 of vtx.par,
// encoded colours, five nodes at the bound 4, a rotated view.
IncludeFile worked_example() {
  IncludeFile file;
  file.path = "vtx01.inc";
  file.names = {"vtx01.inc", "vtx01"};
  file.colormap_name = "c_vtx01";
  EntryOrigin origin;
  origin.entry = "vtx01";
  origin.file = "vtx.par";
  file.origin = origin;
  file.pigment = ClassicPigment{PovPattern{false, 0, 0, 2, 150}};
  file.colors = EncodedColors{"000"};
  // The line feed is part of the value: the header appends its closing comment line straight after
  // it.
  file.start_time = "Thu Nov 21 15:09:26 1991\n";
  file.color_map.maxerr = 4;
  file.color_map.nodes = {node(1, 0, 0, 168), node(64, 252, 252, 252),
                          node(128, 252, 168, 0), node(192, 84, 0, 84),
                          node(256, 0, 0, 168)};
  // Both rotations are nonzero and the unskew scale is not 1, so all three optional transform
  // lines are written. The frequency 151 / 255 prints as 0.592156862745098.
  Placement& p = file.placement;
  p.frequency = 151.0 / 255;
  p.xtranslate = 0.75;
  p.ytranslate = -0.125;
  p.ztheta_unskew = 12.5;
  p.xscale_unskew = 1.02;
  p.ztheta = -30;
  p.xscale = 0.8;
  p.yscale = 0.6;
  return file;
}

std::string text_of(const IncludeFile& file, const IncludeStyle& s = {}) {
  Result<std::string> text = include_text(file, s);
  EXPECT_TRUE(text.ok()) << text.error().message;
  // A failed EXPECT does not end the test, so an error yields an empty string here instead of a
  // call to value().
  return text.ok() ? text.value() : "";
}

// The error of a text with a number that is not finite.
Error error_of(const IncludeFile& file, const IncludeStyle& s = {}) {
  Result<std::string> text = include_text(file, s);
  EXPECT_FALSE(text.ok());
  return text.ok() ? Error{} : text.error();
}

std::string golden(const char* name) {
  return read_source_file(std::string("src/output/testdata/") + name);
}

IncludeStyle separate_map() {
  IncludeStyle s;
  s.colormap_inside = false;
  return s;
}

}  // namespace

TEST(IncludeText, WorkedExample) {
  EXPECT_EQ(text_of(worked_example()), golden("worked_example.inc"));
}

TEST(IncludeText, WorkedExampleWithSeparateColourMap) {
  EXPECT_EQ(text_of(worked_example(), separate_map()),
            golden("worked_example_separate_map.inc"));
}

TEST(IncludeText, ManualViewHeader) {
  IncludeFile file = worked_example();
  file.origin = ManualView{-0.75, 0.1, 2.5, 0};
  file.colors = PaletteFile{"blues.map", {"fr/blues.map"}};
  file.color_map.maxerr = 3;
  std::string expected = golden("worked_example.inc");
  // Only the span from the origin line up to the "updated" lines is replaced; the rest of the
  // stored text must still match, which shows that the origin does not affect the pigment.
  expected.replace(expected.find("//      converted from"),
                   expected.find("//\n//      updated") -
                       expected.find("//      converted from"),
                   "//      Converted from the manual input parameters:\n"
                   "//      xc=-0.75 , yc=0.1 , width=2.5\n"
                   "//      Color Map converted from \"blues.map\"\n"
                   "//      Maximum error in conversion = 3\n");
  EXPECT_EQ(text_of(file), expected);

  // The width stays 2.5, but it is shown only while the magnification is 0, so now the
  // magnification is printed.
  std::get<ManualView>(file.origin).magnification = 4;
  EXPECT_NE(text_of(file).find("//      xc=-0.75 , yc=0.1 , magnification=4\n"),
            std::string::npos);
}

TEST(IncludeText, OptionalRows) {
  IncludeFile file = worked_example();
  IncludeStyle s;
  s.header = false;
  s.frequency_factor = 2;
  // As a double, 0.1f is 0.100000001490116 to 15 digits, which is the text expected below.
  s.phase = 0.1f;
  file.placement.ztheta_unskew = 0;
  // The optional rows are decided by the exact number, not by its printed form. This double just
  // above 1 keeps its row although it prints as 1, and the rotation of 1e-15 is kept too, while
  // the exact 0 drops its row.
  file.placement.xscale_unskew = 1.0000000000000002;
  file.placement.ztheta = 1e-15;
  std::string text = text_of(file, s);
  EXPECT_EQ(text.substr(0, 26), "\n#declare vtx01 =\n     pig");
  EXPECT_NE(
      text.find("frequency 0.592156862745098*2 phase 0.100000001490116\n"),
      std::string::npos);
  EXPECT_EQ(text.find("rotate < 0, 0, 12.5 >"), std::string::npos);
  EXPECT_NE(text.find("               scale < 1, 1, 1 >\n"), std::string::npos);
  EXPECT_NE(text.find("               rotate < 0, 0, 1e-15 >\n"),
            std::string::npos);
}

TEST(IncludeText, AMapBeyondTheNodeLimitIsNotWritten) {
  IncludeFile file = worked_example();
  file.color_map.fits = false;
  file.color_map.maxerr = 21;
  // The header spells it "Color Map", so this search can only match the map's block or a reference
  // to it.
  EXPECT_EQ(text_of(file).find("color_map"), std::string::npos);
  std::string text = text_of(file, separate_map());
  EXPECT_NE(text.find("Texture name \"vtx01\"  Color Map name \"\"\n"),
            std::string::npos);
  EXPECT_EQ(text.find("color_map"), std::string::npos);
}

TEST(IncludeText, AMapWithoutNodesIsNotWritten) {
  IncludeFile file = worked_example();
  file.color_map.nodes.clear();
  EXPECT_EQ(text_of(file).find("color_map"), std::string::npos);
  std::string text = text_of(file, separate_map());
  EXPECT_EQ(text.find("color_map"), std::string::npos);
  // Unlike a map beyond the limit, an empty one still counts as fitting, so the header keeps its
  // name though no declaration follows.
  EXPECT_NE(text.find("Color Map name \"c_vtx01\""), std::string::npos);
}

TEST(WriteColormap, NoNodeGivesAnEmptyBlock) {
  ColorMap map;
  EXPECT_EQ(write_colormap(map), "     color_map {  }\n");
  map.nodes = {node(1, 255, 0, 0)};
  // Channels are divided by 252 and not clamped, so 255 becomes 1.011905.
  EXPECT_EQ(write_colormap(map),
            "     color_map {\n          [ 0 color rgbf < 1.011905, 0, 0, 0 > "
            "]  }\n");
}

TEST(IncludeText, NamesTheFirstValueThatIsNotFinite) {
  IncludeFile file = worked_example();
  file.path = "pov/vtx01.inc";
  // Both scales are unusable, but the x scale is formatted first and only the first bad number is
  // remembered.
  file.placement.xscale = INFINITY;
  file.placement.yscale = NAN;
  Error error = error_of(file);
  EXPECT_EQ(error.failure, Failure::kUnusableValue);
  EXPECT_EQ(error.message,
            "\nThe include file pov/vtx01.inc was not written: the x scale is "
            "not a finite number\n");
  // A fresh example is needed: the placement is formatted before the map inside the pigment, so
  // the infinite scale would be named again.
  file = worked_example();
  file.color_map.nodes[1].color.green = NAN;
  EXPECT_NE(error_of(file).message.find(": a palette colour is not"),
            std::string::npos);
}

TEST(WriteColormap, AllNodesFromABoundOfZeroReproduceThePalette) {
  Palette palette = noisy_palette(11, 40.0f);
  Settings s;
  // There are 256 rows, so this limit leaves room for a node at each of them.
  s.node_limit = 256;
  s.maxerrmin = 0;
  Messages messages;
  ColorMap map = make_colormap(palette, s, messages);
  ASSERT_TRUE(map.fits);

  // Read the nodes back as POV-Ray would and interpolate at every row.
  std::vector<std::array<double, 4>> nodes;  // position, red, green, blue
  std::istringstream lines(write_colormap(map));
  for (std::string line; std::getline(lines, line);) {
    std::array<double, 4> n;
    // The opening line yields no numbers and is skipped. The last node's line also carries the
    // closing brace, but its four numbers come first and are still read.
    if (std::sscanf(line.c_str(), " [ %lf color rgbf < %lf, %lf, %lf", &n[0],
                    &n[1], &n[2], &n[3]) == 4) {
      nodes.push_back(n);
    }
  }
  // The interpolation reads nodes k - 1 and k, starting at k = 1, so fewer than two would run past
  // the end.
  ASSERT_GE(nodes.size(), 2u);
  MapRows rows = map_rows(palette);
  for (int row = 1; row <= 256; ++row) {
    double at = (row - 1) / 255.0;
    // Finds the first node at or after the row's position, or the last node. With nodes at 0, 0.25
    // and 1, a position of 0.5 gives k = 2 and t = 1/3.
    size_t k = 1;
    while (k + 1 < nodes.size() && nodes[k][0] < at) ++k;
    double t = (at - nodes[k - 1][0]) / (nodes[k][0] - nodes[k - 1][0]);
    for (int c = 0; c < 3; ++c) {
      double value =
          nodes[k - 1][c + 1] + t * (nodes[k][c + 1] - nodes[k - 1][c + 1]);
      // The tolerance leaves room for the rounding of the printed numbers.
      EXPECT_NEAR(value, rows[row].*kChannels[c] / 252.0, 2e-5) << row;
    }
  }
}
