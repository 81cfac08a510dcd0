/*
 * Runs the three entry readers on short texts and compares return code, stored fields and printed
 * message together. Entries are built from text alone by entry_with, and a CapturedOutput stands
 * in for the output stream, so that silence on success can be checked as well as the wording of a
 * message. The readers write into the Entry or the Settings they are given, so the table loops use
 * a separate pair for each row.
 */
#include "fractint/entry_fields.h"

#include <gtest/gtest.h>

#include "captured_output.h"

namespace {

// Only the text is filled in. The corners start at 0 and colors_ptr at npos, and the expected
// values rely on that wherever a reader leaves a field alone.
Entry entry_with(const std::string& text) {
  Entry entry;
  entry.parameter_text = text;
  return entry;
}

}  // namespace

TEST(GetCorners, ReadsFourOrSixValuesAndDerivesTheThirdCorner) {
  struct Case {
    const char* text;
    int result;
    // This order differs from the order in the text: "1/2/3/4" fills xtl, xbr, ybr, ytl, so the
    // expected row begins 1, 4, 2, 3. Rows where two corners share an x or y expect 0, 0 at the
    // end, as no third corner is derived for them.
    Corners expected;  // xtl, ytl, xbr, ybr, xbl, ybl
  } cases[] = {
      {"corners=-2.5/1.5/-1.5/1.5", 1, {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
      {"corners=1.5/-2.5/1.5/-1.5", 1, {1.5, -1.5, -2.5, 1.5, 1.5, 1.5}},
      {"corners=-2/1/1.5/-1.5", 1, {-2, -1.5, 1, 1.5, 1, -1.5}},
      {"corners=2/-1/-1.5/1.5", 1, {2, 1.5, -1, -1.5, -1, 1.5}},
      {"corners=1/1/-1/2", 1, {1, 2, 1, -1, 0, 0}},
      {"corners=-1/2/-1/-1", 1, {-1, -1, 2, -1, 0, 0}},
      {"corners=1/2/3/4/5/6 maxiter=9", 2, {1, 4, 2, 3, 5, 6}},
      {"corners=1,2x3:4/5/6", 2, {1, 4, 2, 3, 5, 6}},
      {"corners=-2.5/1.5/-1.5/1.5,9/9", 1, {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
      {"corners=+1e-3/2E2/-1/.5\n", 1, {0.001, 0.5, 200, -1, 0.001, -1}},
      {"corners=1/2", 1, {1, 0, 2, 0, 0, 0}},
      {"corners=1/2/3/4/", 2, {1, 4, 2, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    Settings s;
    Entry entry = entry_with(c.text);
    CapturedOutput out;
    EXPECT_EQ(get_corners(s, entry, out.file()), c.result) << c.text;
    const Corners& got = entry.corners;
    const Corners& want = c.expected;
    // Exact comparison works here because the values come straight from parsing or are copied from
    // another corner, with no arithmetic in between.
    EXPECT_EQ(got.xtl, want.xtl) << c.text;
    EXPECT_EQ(got.ytl, want.ytl) << c.text;
    EXPECT_EQ(got.xbr, want.xbr) << c.text;
    EXPECT_EQ(got.ybr, want.ybr) << c.text;
    EXPECT_EQ(got.xbl, want.xbl) << c.text;
    EXPECT_EQ(got.ybl, want.ybl) << c.text;
    // Short or oddly separated lists must pass silently too; only a missing item prints a message.
    EXPECT_EQ(out.text(), "") << c.text;
  }
}

// The message names the view from the settings, not from the entry, and ends without a newline.
TEST(GetCorners, ReportsAMissingItem) {
  Settings s;
  s.parameter_name = "view";
  Entry entry = entry_with("type=mandel params=0/0");
  CapturedOutput out;
  EXPECT_EQ(get_corners(s, entry, out.file()), 0);
  EXPECT_EQ(out.text(),
            "\n\nThere was an error in finding the corners of view");
}

// Finding the item counts as reading it: "maxiter=x" returns 1 with a limit of 0, not the default
// 150. The blank in "maxiter= -4" is skipped by strtoll.
TEST(GetMaxiter, SettingThenEntryThenDefault) {
  struct Case {
    int32_t setting;
    const char* text;
    int result;
    int32_t maxiter;
  } cases[] = {
      {500, "maxiter=9", 2, 500}, {0, "maxiter=9", 1, 9},
      {0, "inside=0", 0, 150},    {0, "maxiter=x", 1, 0},
      {0, "maxiter= -4", 1, -4},
  };
  for (const Case& c : cases) {
    Settings s;
    s.maxiter = c.setting;
    EXPECT_EQ(get_maxiter(s, entry_with(c.text)), c.result) << c.text;
    EXPECT_EQ(s.maxiter, c.maxiter) << c.text;
  }
}

TEST(GetColormapFilename, DecidesSourceNameAndPath) {
  struct Case {
    const char* text;
    Settings settings;
    int result;
    const char* colormap_filename;
    const char* colormap_name;
    const char* colormap_file;
    const char* message;
  };
  // Builds the settings of one row in a single expression. A non-zero width marks the rows for a
  // manual view, whose entry text is empty; with no palette file set, such a row expects the
  // message that names no entry.
  auto settings = [](const char* texture, const char* cf, const char* cn,
                     const char* fp, double width) {
    Settings s;
    s.pov_texture_name = texture;
    s.colormap_filename = cf;
    s.pov_colormap_name = cn;
    s.fractint_path = fp;
    s.width = width;
    return s;
  };
  Case cases[] = {
      {"x=1 colors=000zzz", settings("vtx01", "", "", "", 0), kEncodedColors,
       "", "c_vtx01", "", ""},
      {"colors=000", settings("vtx01", "", "mine", "", 0), kEncodedColors, "",
       "mine", "", ""},
      {"colors=@default.map\n", settings("vtx01", "", "", "", 0), kPaletteFile,
       "default.map", "c_default", "default.map", ""},
      {"colors=@default.map maxiter=9", settings("vtx01", "", "", "fr", 0),
       kPaletteFile, "default.map", "c_default", "fr/default.map", ""},
      {"colors=@default.map}", settings("vtx01", "", "", "fr/", 0),
       kPaletteFile, "default.map", "c_default", "fr/default.map", ""},
      {"colors=@2blue.map", settings("vtx01", "", "", "", 0), kPaletteFile,
       "2blue.map", "c_2blue", "2blue.map", ""},
      {"colors=@green.map", settings("vtx01", "", "", "", 0), kPaletteFile,
       "green.map", "c_green", "green.map", ""},
      {"colors=@id-blues.map", settings("vtx01", "", "", "", 0), kPaletteFile,
       "id-blues.map", "id_blues", "id-blues.map", ""},
      {"colors=@vtx01.pal", settings("vtx01", "", "", "", 0), kPaletteFile,
       "vtx01.pal", "c_vtx01", "vtx01.pal", ""},
      {"colors=@plain", settings("vtx01", "", "", "", 0), kPaletteFile,
       "plain.map", "plain", "plain.map", ""},
      {"colors=000", settings("vtx01", "plain", "", "", 0), kPaletteFile,
       "plain", "plain", "plain", ""},
      {"colors=000", settings("vtx01", "blues.map", "", "", 0), kPaletteFile,
       "blues.map", "blues", "blues.map", ""},
      {"colors=@x.map", settings("vtx01", "", "vtx01", "", 0), kPaletteFile,
       "x.map", "vtx01", "x.map", ""},
      {"", settings("vtx01", "blues.map", "", "", 2.5), kPaletteFile,
       "blues.map", "blues", "blues.map", ""},
      {"maxiter=9", settings("vtx01", "", "", "", 0), kDefaultPalette, "",
       "c_vtx01", "",
       "\nThere is no color map in vtx01: using Fractint's default "
       "palette.\n"},
      {"", settings("3d", "", "", "fr", 1.5), kDefaultPalette, "", "c_3d", "",
       "\nThere is no color map file given: using Fractint's default "
       "palette.\n"},
  };
  // Taken by non-const reference because the reader writes the chosen file name and colour-map
  // name into the row's own settings.
  for (Case& c : cases) {
    Entry entry = entry_with(c.text);
    Settings& s = c.settings;
    CapturedOutput out;
    EXPECT_EQ(get_colormap_filename(s, entry, out.file()), c.result) << c.text;
    EXPECT_EQ(s.colormap_filename, c.colormap_filename) << c.text;
    EXPECT_EQ(s.pov_colormap_name, c.colormap_name) << c.text;
    // The folder is joined with one slash whether or not it already ends in one: "fr" and "fr/"
    // both give "fr/default.map".
    EXPECT_EQ(entry.colormap_file, c.colormap_file) << c.text;
    EXPECT_EQ(out.text(), c.message) << c.text;
  }
}

// The position is that of the item's name, not of its value: "a=1 " takes up 0 to 3, so "colors="
// starts at 4.
TEST(GetColormapFilename, RecordsWhereTheEncodedColoursStart) {
  Settings s;
  s.pov_texture_name = "t";
  Entry entry = entry_with("a=1 colors=000");
  CapturedOutput out;
  get_colormap_filename(s, entry, out.file());
  EXPECT_EQ(entry.colors_ptr, 4u);
}

TEST(GetCorners, TakesCenterMagWhenThereAreNoCorners) {
  Settings s;
  CapturedOutput out;
  // The trailing "corners" has no '=' and so must not count as a corners= item.
  Entry entry = entry_with("center-mag=-0.5/0/1 corners");
  EXPECT_EQ(get_corners(s, entry, out.file()), 3);
  // Centre x is -0.5 and magnification 1 gives a half height of 1 and a half width of 1 / 0.75, so
  // the left edge lies near -1.833. The value is computed, hence the comparison with a small
  // tolerance.
  EXPECT_DOUBLE_EQ(entry.corners.xtl, -0.5 - 1 / 0.75);
  EXPECT_DOUBLE_EQ(entry.corners.ybl, -1);

  // With both items present corners= wins, even though it comes second in the text.
  entry = entry_with("center-mag=-0.5/0/1 corners=-2/1/-1/1");
  EXPECT_EQ(get_corners(s, entry, out.file()), 1);
  EXPECT_EQ(out.text(), "");
}
