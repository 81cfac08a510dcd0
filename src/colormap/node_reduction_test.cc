#include "colormap/node_reduction.h"

#include <gtest/gtest.h>

#include <vector>

#include "captured_output.h"
#include "palettes.h"

namespace {

std::vector<int> node_rows(const ColorTable& table) {
  std::vector<int> rows;
  for (int row = 1; row <= 256; ++row) {
    if (table.color[row][kMark] == kNode) rows.push_back(row);
  }
  return rows;
}

struct Reduction {
  ColorTable table;
  Settings settings;
  std::string messages;
};

Reduction reduce(const ColorTable& palette, Settings settings = {}) {
  Reduction r{palette, settings, ""};
  r.settings.pov_colormap_name = "c_vtx01";
  CapturedOutput out;
  EXPECT_EQ(make_colormap(r.table, r.settings, out.file()), 0);
  r.messages = out.text();
  return r;
}

std::string messages(const std::string& dots, const char* bound) {
  return "\nDecoding Fractint color map." + dots +
         "\nMaximum error used in color map conversion = " + bound + "\n";
}

}  // namespace

TEST(TestInterval, SlopeIsRoundedToFloatBeforeUse) {
  // Row 13 lies exactly 2 off the line in exact arithmetic, but the slope
  // -22/6 held as a float puts it 2.0000002 off.
  ColorTable table;
  const float reds[] = {40, 36, 33, 31, 25, 22, 18};
  for (int k = 0; k < 7; ++k) table.color[10 + k][kRed] = reds[k];
  CapturedOutput out;
  EXPECT_EQ(test_interval(table, 10, 16, 2.0f, 6, 0, out.file()), 0);
  EXPECT_EQ(test_interval(table, 10, 16, 3.0f, 6, 0, out.file()), 1);
  EXPECT_EQ(test_interval(table, 10, 11, 0.0f, 1, 0, out.file()), 1);
}

TEST(TestInterval, PrintsEachTestedRowUpToTheFirstFailure) {
  ColorTable table;
  const float reds[] = {0, 4, 20, 12, 16};
  for (int k = 0; k < 5; ++k) table.color[1 + k][kRed] = reds[k];
  CapturedOutput out;
  EXPECT_EQ(test_interval(table, 1, 5, 2.0f, 4, 1, out.file()), 0);
  EXPECT_EQ(out.text(),
            "\ntest interval start=1 , end=5\n"
            "\n4    0      , 0      , 0      "
            "\n4    12     , 0      , 0      ");
}

TEST(MakeColormap, OnePassOnATent) {
  Reduction r = reduce(tent_table());
  EXPECT_EQ(node_rows(r.table), (std::vector<int>{1, 64, 127, 256}));
  EXPECT_EQ(r.table.maxerr, 2.0f);
  EXPECT_EQ(r.messages, messages(".", "2"));
  EXPECT_EQ(r.table.color[100][kMark], kDropped);
}

TEST(MakeColormap, TwoPassesOnARaisedTent) {
  Reduction r = reduce(raised_tent_table());
  EXPECT_EQ(node_rows(r.table), (std::vector<int>{1, 121, 129, 256}));
  EXPECT_EQ(r.table.maxerr, 3.0f);
  EXPECT_EQ(r.messages, messages("..", "3"));
}

TEST(MakeColormap, OneColourGivesTwoNodes) {
  Reduction r = reduce(grey_table([](int) { return 100.0f; }));
  EXPECT_EQ(node_rows(r.table), (std::vector<int>{1, 256}));
  EXPECT_EQ(r.messages, messages(".", "2"));
}

TEST(MakeColormap, FailsAfterEveryBoundUpTo20) {
  Reduction r = reduce(striped_table());
  EXPECT_EQ(r.table.maxerr, 21.0f);
  EXPECT_GT(r.table.nodes, 20);
  EXPECT_EQ(r.settings.pov_colormap_name, "");
  EXPECT_EQ(r.messages,
            "\nDecoding Fractint color map." + std::string(19, '.') +
                "\nToo many nodes for POV-Ray. Try another color map.\n"
                "POV-Ray 3.5 and later take colour maps of up to 256 nodes: "
                "try nd=64, or nd=256 for the exact palette.\n"
                "\nMaximum error used in color map conversion = 21\n");
}

TEST(MakeColormap, SettingsShapeThePasses) {
  Settings no_pass;
  no_pass.maxerrmin = 25.0f;
  Reduction r = reduce(tent_table(), no_pass);
  EXPECT_EQ(node_rows(r.table), std::vector<int>{});
  EXPECT_EQ(r.settings.pov_colormap_name, "c_vtx01");
  EXPECT_EQ(r.messages,
            "\nDecoding Fractint color map."
            "\nMaximum error used in color map conversion = 25\n");

  Settings fractional;
  fractional.maxerrmin = 2.5f;
  EXPECT_EQ(reduce(striped_table(), fractional).table.maxerr, 20.5f);

  Settings no_span;
  no_span.top = 0;
  r = reduce(tent_table(), no_span);
  EXPECT_EQ(node_rows(r.table), (std::vector<int>{1, 256}));

  Settings short_spans;
  short_spans.top = 13;
  r = reduce(grey_table([](int) { return 0.0f; }), short_spans);
  EXPECT_EQ(r.table.maxerr, 21.0f);
  EXPECT_EQ(r.settings.pov_colormap_name, "");

  Settings long_spans;
  long_spans.top = 1000;
  EXPECT_EQ(node_rows(reduce(tent_table(), long_spans).table),
            (std::vector<int>{1, 64, 127, 256}));
}

TEST(MakeColormap, DiagnosticLinesWithCc) {
  ColorTable palette = grey_table([](int) { return 8.0f; });
  Settings settings;
  settings.cc_flag = 1;
  settings.top = 255;
  Reduction r = reduce(palette, settings);
  std::string expected =
      "\nDecoding Fractint color map."
      "\n calculating for maxerr=2\n"
      "."
      "\ntest interval start=1 , end=256\n";
  for (int row = 2; row <= 255; ++row)
    expected += "\n255    0      , 0      , 0      ";
  expected +=
      "\n successful nodes! at size=255\n"
      "\nMaximum error used in color map conversion = 2\n";
  EXPECT_EQ(r.messages, expected);
}

TEST(MakeColormap, DiagnosticRunsGiveTheSameMap) {
  // Runs with cc on test every span in full; quiet runs take shortcuts that
  // must not change the result.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    ColorTable palette = noisy_table(seed, static_cast<float>(seed % 8) * 6);
    Settings loud;
    loud.cc_flag = 1;
    Reduction quiet_run = reduce(palette);
    Reduction loud_run = reduce(palette, loud);
    EXPECT_EQ(quiet_run.table.maxerr, loud_run.table.maxerr) << seed;
    for (int row = 1; row <= 256; ++row) {
      ASSERT_EQ(quiet_run.table.color[row][kMark],
                loud_run.table.color[row][kMark])
          << seed << " " << row;
    }
  }
}

TEST(MakeColormap, NodeLimitSetting) {
  ColorTable palette = noisy_table(3, 28.0f);
  Reduction at_20 = reduce(palette);
  ASSERT_EQ(at_20.settings.pov_colormap_name, "");  // needs more than 20

  for (int16_t limit : {32, 64, 256}) {
    Settings s;
    s.node_limit = limit;
    Reduction r = reduce(palette, s);
    EXPECT_LE(r.table.nodes, limit);
    EXPECT_LT(r.table.maxerr, at_20.table.maxerr) << limit;
    EXPECT_EQ(r.settings.pov_colormap_name, "c_vtx01") << limit;
  }

  Settings few;
  few.node_limit = 3;
  Reduction r = reduce(palette, few);
  EXPECT_EQ(r.messages.find("nd=64"), std::string::npos);  // no hint
  EXPECT_NE(r.messages.find("Too many nodes"), std::string::npos);
}
