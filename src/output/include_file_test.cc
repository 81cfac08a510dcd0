#include "output/include_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "captured_output.h"
#include "colormap/node_reduction.h"
#include "palettes.h"
#include "sandbox.h"

namespace {

void set_row(ColorTable& table, int row, float r, float g, float b) {
  table.color[row][kMark] = kNode;
  table.color[row][kRed] = r;
  table.color[row][kGreen] = g;
  table.color[row][kBlue] = b;
}

// The made-up run of the format's worked example: entry vtx01 of vtx.par,
// encoded colours, five nodes at the bound 4, a rotated view.
Record worked_example() {
  Record r;
  Settings& s = r.settings;
  s.texture_include_filename = "vtx01.inc";
  s.pov_texture_name = "vtx01";
  s.pov_colormap_name = "c_vtx01";
  s.maxiter = 150;
  r.colormap_filename_ret = kEncodedColors;
  r.date_time_string = "Thu Nov 21 15:09:26 1991\n";
  r.colors.maxerr = 4;
  set_row(r.colors, 1, 0, 0, 168);
  set_row(r.colors, 64, 252, 252, 252);
  set_row(r.colors, 128, 252, 168, 0);
  set_row(r.colors, 192, 84, 0, 84);
  set_row(r.colors, 256, 0, 0, 168);
  r.colors.color[100][kMark] = kDropped;
  Placement& p = r.placement;
  p.frequency = 151.0 / 255;
  p.xtranslate = 0.75;
  p.ytranslate = -0.125;
  p.ztheta_unskew = 12.5;
  p.xscale_unskew = 1.02;
  p.ztheta = -30;
  p.xscale = 0.8;
  p.yscale = 0.6;
  return r;
}

std::string text_of(const Record& r) {
  std::string non_finite;
  std::string text = include_text(r, &non_finite);
  EXPECT_EQ(non_finite, "");
  return text;
}

std::string golden(const char* name) {
  return read_source_file(std::string("src/output/testdata/") + name);
}

}  // namespace

TEST(IncludeText, WorkedExample) {
  EXPECT_EQ(text_of(worked_example()), golden("worked_example.inc"));
}

TEST(IncludeText, WorkedExampleWithSeparateColourMap) {
  Record r = worked_example();
  r.settings.ce_flag = 0;
  EXPECT_EQ(text_of(r), golden("worked_example_separate_map.inc"));
}

TEST(IncludeText, ManualViewHeader) {
  Record r = worked_example();
  r.settings.xcenter = -0.75;
  r.settings.ycenter = 0.1;
  r.settings.width = 2.5;
  r.settings.colormap_filename = "blues.map";
  r.colormap_filename_ret = kPaletteFile;
  r.colors.maxerr = 3;
  std::string expected = golden("worked_example.inc");
  expected.replace(expected.find("//      converted from"),
                   expected.find("//\n//      updated") -
                       expected.find("//      converted from"),
                   "//      Converted from the manual input parameters:\n"
                   "//      xc=-0.75 , yc=0.1 , width=2.5\n"
                   "//      Color Map converted from \"blues.map\"\n"
                   "//      Maximum error in conversion = 3\n");
  EXPECT_EQ(text_of(r), expected);

  r.settings.magnification = 4;
  EXPECT_NE(text_of(r).find("//      xc=-0.75 , yc=0.1 , magnification=4\n"),
            std::string::npos);
}

TEST(IncludeText, OptionalRows) {
  Record r = worked_example();
  r.settings.ih_flag = 0;
  r.settings.frequency_factor = 2;
  r.settings.phase = 0.1f;
  r.placement.ztheta_unskew = 0;
  r.placement.xscale_unskew = 1.0000000000000002;
  r.placement.ztheta = 1e-15;
  std::string text = text_of(r);
  EXPECT_EQ(text.substr(0, 26), "\n#declare vtx01 =\n     pig");
  EXPECT_NE(
      text.find("frequency 0.592156862745098*2 phase 0.100000001490116\n"),
      std::string::npos);
  EXPECT_EQ(text.find("rotate < 0, 0, 12.5 >"), std::string::npos);
  EXPECT_NE(text.find("               scale < 1, 1, 1 >\n"), std::string::npos);
  EXPECT_NE(text.find("               rotate < 0, 0, 1e-15 >\n"),
            std::string::npos);
}

TEST(IncludeText, EmptyColourMapNameWritesNoMap) {
  Record r = worked_example();
  r.settings.pov_colormap_name.clear();
  r.colors.maxerr = 21;
  EXPECT_EQ(text_of(r).find("color_map"), std::string::npos);
  r.settings.ce_flag = 0;
  std::string text = text_of(r);
  EXPECT_NE(text.find("Texture name \"vtx01\"  Color Map name \"\"\n"),
            std::string::npos);
  EXPECT_EQ(text.find("color_map"), std::string::npos);
}

TEST(IncludeText, AMapWithoutNodesIsNotWritten) {
  Record r = worked_example();
  for (int row = 0; row < 258; ++row) r.colors.color[row][kMark] = 0.0f;
  EXPECT_EQ(text_of(r).find("color_map"), std::string::npos);
  r.settings.ce_flag = 0;
  EXPECT_EQ(text_of(r).find("color_map"), std::string::npos);
}

TEST(WriteColormap, NoMarkedRowGivesAnEmptyBlock) {
  ColorTable table;
  EXPECT_EQ(write_colormap(table), "     color_map {  }\n");
  set_row(table, 1, 255, 0, 0);
  EXPECT_EQ(write_colormap(table),
            "     color_map {\n          [ 0 color rgbf < 1.011905, 0, 0, 0 > "
            "]  }\n");
}

TEST(IncludeText, NamesTheFirstValueThatIsNotFinite) {
  Record r = worked_example();
  r.placement.xscale = INFINITY;
  r.placement.yscale = NAN;
  std::string non_finite;
  include_text(r, &non_finite);
  EXPECT_EQ(non_finite, "the x scale");
  r = worked_example();
  r.colors.color[64][kGreen] = NAN;
  include_text(r, &non_finite);
  EXPECT_EQ(non_finite, "a palette colour");
}

TEST(WriteIncludeFile, ReplacesOrAppends) {
  Sandbox box;
  Record r = worked_example();
  r.settings.texture_file = box.dir() + "/vtx01.inc";
  CapturedOutput out;
  r.out = out.file();
  box.write("vtx01.inc", "old\n");
  EXPECT_EQ(write_include_file(r), kOutputWritten);
  EXPECT_EQ(box.read("vtx01.inc"), golden("worked_example.inc"));
  r.settings.ti_mode = "a";
  EXPECT_EQ(write_include_file(r), kOutputWritten);
  EXPECT_EQ(box.read("vtx01.inc"),
            golden("worked_example.inc") + golden("worked_example.inc"));
  EXPECT_EQ(box.files(), std::vector<std::string>{"vtx01.inc"});
  EXPECT_EQ(out.text(), "");
}

TEST(WriteIncludeFile, ReportsFailuresAndWritesNothing) {
  Sandbox box;
  box.write("plain", "x");
  Record r = worked_example();
  CapturedOutput out;
  r.out = out.file();
  r.settings.texture_file = box.dir() + "/plain/vtx01.inc";
  EXPECT_EQ(write_include_file(r), kOutputFailed);
  r.settings.texture_file = box.dir() + "/vtx01.inc";
  r.placement.xtranslate = NAN;
  EXPECT_EQ(write_include_file(r), kOutputNotFinite);
  EXPECT_EQ(out.text(), "\nThere was an error opening the include file " +
                            box.dir() +
                            "/plain/vtx01.inc for output\n"
                            "\nThe include file " +
                            box.dir() +
                            "/vtx01.inc was not written: the x translation is "
                            "not a finite number\n");
  EXPECT_EQ(box.files(), std::vector<std::string>{"plain"});
}

TEST(WriteColormap, AllNodesFromABoundOfZeroReproduceThePalette) {
  ColorTable table = noisy_table(11, 40.0f);
  table.color[256][kRed] = table.color[1][kRed];
  Settings s;
  s.node_limit = 256;
  s.maxerrmin = 0;
  s.pov_colormap_name = "c_noise";
  CapturedOutput out;
  make_colormap(table, s, out.file());
  ASSERT_FALSE(s.pov_colormap_name.empty());

  // Read the nodes back as POV-Ray would and interpolate at every row.
  std::vector<std::array<double, 4>> nodes;  // position, red, green, blue
  std::istringstream lines(write_colormap(table));
  for (std::string line; std::getline(lines, line);) {
    std::array<double, 4> n;
    if (std::sscanf(line.c_str(), " [ %lf color rgbf < %lf, %lf, %lf", &n[0],
                    &n[1], &n[2], &n[3]) == 4) {
      nodes.push_back(n);
    }
  }
  ASSERT_GE(nodes.size(), 2u);
  for (int row = 1; row <= 256; ++row) {
    double at = (row - 1) / 255.0;
    size_t k = 1;
    while (k + 1 < nodes.size() && nodes[k][0] < at) ++k;
    double t = (at - nodes[k - 1][0]) / (nodes[k][0] - nodes[k - 1][0]);
    for (int c = 1; c <= 3; ++c) {
      double value = nodes[k - 1][c] + t * (nodes[k][c] - nodes[k - 1][c]);
      EXPECT_NEAR(value, table.color[row][c] / 252.0, 2e-5) << row;
    }
  }
}
