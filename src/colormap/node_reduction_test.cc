/*
 * Checks how a palette of 256 colours is reduced to a few colour map nodes, from the parts up to
 * the whole: the rows laid out from a palette, the test of one span of rows against a straight
 * line, then full runs of make_colormap. A run makes passes under a rising error bound until its
 * nodes fit the limit, and leaves one dot in the messages for each pass. Most full runs go through
 * reduce, which pairs the map with its joined messages, and node_rows turns node positions back
 * into rows.
 */
#include "colormap/node_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "colormap/test_palettes.h"

namespace {

// The rows of the map's nodes: row r stands at (r - 1) / 255.
std::vector<int> node_rows(const ColorMap& map) {
  std::vector<int> rows;
  for (const ColorMapNode& node : map.nodes) {
    // Rounding matters: 63.0f / 255 times 255 may come out just below 63, and a plain cast would
    // then give row 63 instead of 64. This inverts the ring layout only, as indexed nodes stand at
    // (c + 0.5) / 256.
    rows.push_back(static_cast<int>(std::lround(node.position * 255.0)) + 1);
  }
  return rows;
}

struct Reduction {
  ColorMap map;
  std::string messages;
};

Reduction reduce(const Palette& palette, const Settings& settings = {}) {
  Messages messages;
  // The map is made first because that call fills the messages the loop then joins.
  Reduction r{make_colormap(palette, settings, messages), ""};
  for (const std::string& message : messages) r.messages += message;
  return r;
}

// The text of a quiet run that fits: one dot for each pass, then the bound of the pass that
// succeeded.
std::string messages(const std::string& dots, const char* bound) {
  return "\nDecoding Fractint color map." + dots +
         "\nMaximum error used in color map conversion = " + bound + "\n";
}

}  // namespace

TEST(MapRows, RunFromColour1BackToColour1) {
  Palette palette = grey_palette([](int c) { return static_cast<float>(c); });
  MapRows rows = map_rows(palette);
  EXPECT_EQ(rows[1].red, 1.0f);
  EXPECT_EQ(rows[255].red, 255.0f);
  // The ring closes here: row 256 repeats colour 1, and colour 0 has no row.
  EXPECT_EQ(rows[256].red, 1.0f);
}

TEST(MapRows, IndexedRunFromColour0ToColour255) {
  Palette palette = grey_palette([](int c) { return static_cast<float>(c); });
  MapRows rows = map_rows(palette, MapLayout::kIndexed);
  // Indexed rows are shifted by one, so row r holds colour r - 1 and nothing wraps round.
  EXPECT_EQ(rows[1].red, 0.0f);
  EXPECT_EQ(rows[256].red, 255.0f);
}

TEST(MakeColormap, IndexedMapFromABoundOfZeroKeepsEveryColour) {
  // A ramp with a step: the nodes stand where the slope changes, at the
  // centre of each colour's 1/256 share of the map.
  Palette palette =
      grey_palette([](int c) { return c < 100 ? 2.0f * c : 40.0f; });
  ReductionLimits exact;
  exact.first_bound = 0;
  exact.node_limit = 256;
  Messages messages;
  ColorMap map = make_colormap(palette, MapLayout::kIndexed, exact, messages);
  // Colours 0, 99, 100 and 255 keep nodes: the ramp ends at 2 * 99 = 198 and colour 100 drops to
  // 40. The check is fatal because the lines below index the nodes.
  ASSERT_EQ(map.nodes.size(), 4u);
  // Exact comparison works because dividing by 256, a power of two, loses nothing in a float.
  EXPECT_EQ(map.nodes[0].position, 0.5f / 256);
  EXPECT_EQ(map.nodes[1].position, 99.5f / 256);
  EXPECT_EQ(map.nodes[1].color.red, 198.0f);
  EXPECT_EQ(map.nodes[2].position, 100.5f / 256);
  EXPECT_EQ(map.nodes[2].color.red, 40.0f);
  EXPECT_EQ(map.nodes[3].position, 255.5f / 256);
  EXPECT_EQ(map.maxerr, 0.0f);
}

TEST(TestInterval, SlopeIsRoundedToFloatBeforeUse) {
  // Row 13 lies exactly 2 off the line in exact arithmetic, but the slope
  // -22/6 held as a float puts it 2.0000002 off.
  MapRows rows{};
  // The line falls from 40 to 18 over 6 steps, so at row 13 it stands at 40 - 11 = 29 while the
  // row holds 31. The other inner rows are within about a third of the line.
  const float reds[] = {40, 36, 33, 31, 25, 22, 18};
  for (int k = 0; k < 7; ++k) rows[10 + k].red = reds[k];
  SpanTest at_2 = test_interval(rows, 10, 16, 2.0f);
  EXPECT_FALSE(at_2.fits);
  EXPECT_EQ(at_2.failed_row, 13);
  EXPECT_EQ(at_2.need, 2.0000002f);
  EXPECT_TRUE(test_interval(rows, 10, 16, 3.0f).fits);
  // Neighbouring rows have no row between them, so such a span fits even a bound of 0. This lets a
  // pass always move on.
  EXPECT_TRUE(test_interval(rows, 10, 11, 0.0f).fits);
  // Starting past the failing row skips it.
  EXPECT_TRUE(test_interval(rows, 10, 16, 2.0f, nullptr, 14).fits);
}

TEST(TestInterval, TracesEachTestedRowUpToTheFirstFailure) {
  MapRows rows{};
  // The line rises 4 a row: row 2 is on it, row 3 holds 20 where the line has 8. That error of 12
  // ends the test, so row 4 leaves no trace. Each traced line gives the span's length, 5 - 1 = 4,
  // then the errors in red, green and blue.
  const float reds[] = {0, 4, 20, 12, 16};
  for (int k = 0; k < 5; ++k) rows[1 + k].red = reds[k];
  std::string trace;
  EXPECT_FALSE(test_interval(rows, 1, 5, 2.0f, &trace).fits);
  EXPECT_EQ(trace,
            "\ntest interval start=1 , end=5\n"
            "\n4    0      , 0      , 0      "
            "\n4    12     , 0      , 0      ");
}

TEST(MakeColormap, OnePassOnATent) {
  Reduction r = reduce(tent_palette());
  EXPECT_EQ(node_rows(r.map), (std::vector<int>{1, 64, 127, 256}));
  EXPECT_EQ(r.map.maxerr, 2.0f);
  EXPECT_TRUE(r.map.fits);
  EXPECT_EQ(r.messages, messages(".", "2"));
  // Row 64 stands at 63 / 255 and holds the peak, 4 * 63 = 252.
  EXPECT_EQ(r.map.nodes[1].position, 63.0f / 255.0f);
  EXPECT_EQ(r.map.nodes[1].color.red, 252.0f);
}

// At the bound 2 the bumps of 3 break up the spans and the nodes exceed the limit; the second
// pass, at 3, takes them in.
TEST(MakeColormap, TwoPassesOnARaisedTent) {
  Reduction r = reduce(raised_tent_palette());
  EXPECT_EQ(node_rows(r.map), (std::vector<int>{1, 121, 129, 256}));
  EXPECT_EQ(r.map.maxerr, 3.0f);
  EXPECT_EQ(r.messages, messages("..", "3"));
}

TEST(MakeColormap, OneColourGivesTwoNodes) {
  Reduction r = reduce(grey_palette([](int) { return 100.0f; }));
  EXPECT_EQ(node_rows(r.map), (std::vector<int>{1, 256}));
  EXPECT_EQ(r.messages, messages(".", "2"));
}

TEST(MakeColormap, FailsAfterEveryBoundUpTo20) {
  // The bounds 2 to 20 make 19 passes, hence 19 dots. The reported 21 is the bound after the last
  // one tried, and the map still carries the nodes of a failed pass.
  Reduction r = reduce(striped_palette());
  EXPECT_EQ(r.map.maxerr, 21.0f);
  EXPECT_GT(r.map.nodes.size(), 20u);
  EXPECT_FALSE(r.map.fits);
  EXPECT_EQ(r.messages,
            "\nDecoding Fractint color map." + std::string(19, '.') +
                "\nToo many nodes for POV-Ray. Try another color map.\n"
                "POV-Ray 3.5 and later take colour maps of up to 256 nodes: "
                "try nd=64, or nd=256 for the exact palette.\n"
                "\nMaximum error used in color map conversion = 21\n");
}

TEST(MakeColormap, SettingsShapeThePasses) {
  Settings no_pass;
  // A first bound above 20 allows no pass at all: no dot, no nodes, yet fits stays true, so fits
  // alone does not promise a usable map.
  no_pass.maxerrmin = 25.0f;
  Reduction r = reduce(tent_palette(), no_pass);
  EXPECT_EQ(node_rows(r.map), std::vector<int>{});
  EXPECT_TRUE(r.map.fits);
  EXPECT_EQ(r.messages,
            "\nDecoding Fractint color map."
            "\nMaximum error used in color map conversion = 25\n");

  Settings fractional;
  fractional.maxerrmin = 2.5f;
  // The bound rises by 1 from where it starts: 2.5, 3.5 and so on to 19.5, then 20.5 passes 20 and
  // ends the run.
  EXPECT_EQ(reduce(striped_palette(), fractional).map.maxerr, 20.5f);

  Settings no_span;
  no_span.top = 0;
  EXPECT_EQ(node_rows(reduce(tent_palette(), no_span).map),
            (std::vector<int>{1, 256}));

  Settings short_spans;
  // Spans of at most 13 steps need 20 of them to cover 255 steps, which makes 21 nodes. Even a
  // single colour then fails at every bound.
  short_spans.top = 13;
  r = reduce(grey_palette([](int) { return 0.0f; }), short_spans);
  EXPECT_EQ(r.map.maxerr, 21.0f);
  EXPECT_FALSE(r.map.fits);

  Settings long_spans;
  // A span limit beyond the 255 steps of the map gives the same nodes as the default.
  long_spans.top = 1000;
  EXPECT_EQ(node_rows(reduce(tent_palette(), long_spans).map),
            (std::vector<int>{1, 64, 127, 256}));
}

TEST(MakeColormap, DiagnosticLinesWithCc) {
  Settings settings;
  settings.trace_reduction = true;
  Reduction r = reduce(grey_palette([](int) { return 8.0f; }), settings);
  std::string expected =
      "\nDecoding Fractint color map."
      "\n calculating for maxerr=2\n"
      "."
      "\ntest interval start=1 , end=256\n";
  // Only the 254 inner rows are tested, as the line passes through both ends. The longest span is
  // tried first and fits, so no other interval is traced.
  for (int row = 2; row <= 255; ++row) {
    expected += "\n255    0      , 0      , 0      ";
  }
  expected +=
      "\n successful nodes! at size=255\n"
      "\nMaximum error used in color map conversion = 2\n";
  EXPECT_EQ(r.messages, expected);
}

TEST(MakeColormap, ShortcutsDoNotChangeTheMap) {
  // Quiet runs pass over spans that earlier passes showed to be too far
  // off; runs in full, as with cc on, test every span. Noisy palettes take
  // several passes, so the shortcuts of later passes come into play.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // The amplitude runs from 0 to 42 in steps of 6, so every eighth seed gives a palette without
    // noise.
    Palette palette = noisy_palette(seed, static_cast<float>(seed % 8) * 6);
    Messages messages;
    ColorMap shortcut = make_colormap(palette, Settings{}, messages);
    ColorMap in_full =
        make_colormap(palette, Settings{}, messages, SpanTests::kInFull);
    EXPECT_EQ(shortcut.maxerr, in_full.maxerr) << seed;
    EXPECT_EQ(node_rows(shortcut), node_rows(in_full)) << seed;
  }
  // The trace only reports what a run in full does.
  Palette palette = noisy_palette(1, 6);
  Settings loud;
  loud.trace_reduction = true;
  Messages messages;
  EXPECT_EQ(node_rows(make_colormap(palette, loud, messages)),
            node_rows(make_colormap(palette, Settings{}, messages)));
  // A final bound of 4 shows that this palette takes passes at 2, 3 and 4, so the comparison above
  // covers later passes too.
  EXPECT_EQ(make_colormap(palette, Settings{}, messages).maxerr, 4.0f);
}

TEST(MakeColormap, NodeLimitSetting) {
  Palette palette = noisy_palette(3, 28.0f);
  Reduction at_20 = reduce(palette);
  ASSERT_FALSE(at_20.map.fits);  // needs more than 20

  for (int16_t limit : {32, 64, 256}) {
    Settings s;
    s.node_limit = limit;
    Reduction r = reduce(palette, s);
    EXPECT_LE(r.map.nodes.size(), static_cast<size_t>(limit));
    // More nodes allow shorter spans, so a pass succeeds at a lower bound than the one where the
    // default limit gave up.
    EXPECT_LT(r.map.maxerr, at_20.map.maxerr) << limit;
    EXPECT_TRUE(r.map.fits) << limit;
  }

  Settings few;
  // With a limit this small the failure is still reported, but without the advice on nd= that a
  // failure at the default limit prints.
  few.node_limit = 3;
  Reduction r = reduce(palette, few);
  EXPECT_EQ(r.messages.find("nd=64"), std::string::npos);  // no hint
  EXPECT_NE(r.messages.find("Too many nodes"), std::string::npos);
}
