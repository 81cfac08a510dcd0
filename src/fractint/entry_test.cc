/*
 * These tests turn item text into an Entry and check the fields, then the values derived from
 * them: the view's corners, the item that gave the view, and the iteration limit in force. The
 * last test covers whole_number() alone, without an Entry. Most tests run a table of cases and
 * print the case's text on failure, so that a bad row can be found without a debugger.
 */
#include "fractint/entry.h"

#include <gtest/gtest.h>

#include "fractint/whole_number.h"

namespace {

// The entry's name is fixed because the tests look only at its items. A body may end with the
// closing brace or leave it out; both forms occur below.
fractint::Entry read(const std::string& body) {
  return fractint::read_entry_items("view", body);
}

}  // namespace

// The text gives xtl, xbr, ybr, ytl and then xbl, ybl, which is not the order of the struct:
// 1/2/3/4/5/6 becomes top left (1, 4), bottom right (2, 3), bottom left (5, 6). With four values
// the third corner is (xtl, ybr). It stays (0, 0) when the view has no width or no height, as in
// 1/1/-1/2, when fewer than four values are given, or when a slash follows the fourth.
TEST(EntryCorners, FourOrSixValuesAndTheThirdCornerDerived) {
  struct Case {
    const char* text;
    Corners expected;  // xtl, ytl, xbr, ybr, xbl, ybl
  } cases[] = {
      {"corners=-2.5/1.5/-1.5/1.5", {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
      {"corners=1.5/-2.5/1.5/-1.5", {1.5, -1.5, -2.5, 1.5, 1.5, 1.5}},
      // A falling y mirrors the view top to bottom, a falling x left to
      // right.
      {"corners=-2/1/1.5/-1.5", {-2, -1.5, 1, 1.5, -2, 1.5}},
      {"corners=2/-1/-1.5/1.5", {2, 1.5, -1, -1.5, 2, -1.5}},
      {"corners=1/1/-1/2", {1, 2, 1, -1, 0, 0}},
      {"corners=-1/2/-1/-1", {-1, -1, 2, -1, 0, 0}},
      {"corners=1/2/3/4/5/6 maxiter=9", {1, 4, 2, 3, 5, 6}},
      {"corners=1,2x3:4/5/6", {1, 4, 2, 3, 5, 6}},
      {"corners=-2.5/1.5/-1.5/1.5,9/9", {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
      {"corners=+1e-3/2E2/-1/.5\n", {0.001, 0.5, 200, -1, 0.001, -1}},
      {"corners=1/2", {1, 0, 2, 0, 0, 0}},
      {"corners=1/2/3/4/", {1, 4, 2, 3, 0, 0}},
      {"CORNERS=-2.5/1.5/-1.5/1.5", {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
  };
  for (const Case& c : cases) {
    // Even corners=1/2 must give a view: its two values fill xtl and xbr, and the other
    // coordinates are 0.
    std::optional<Corners> got = fractint::view_corners(read(c.text));
    // The assertion ends the test on an empty result, because the lines below dereference it.
    ASSERT_TRUE(got) << c.text;
    const Corners& want = c.expected;
    // Exact comparison is intended: each expected coordinate is a number parsed from the text or
    // 0, not a rounded result.
    EXPECT_EQ(got->xtl, want.xtl) << c.text;
    EXPECT_EQ(got->ytl, want.ytl) << c.text;
    EXPECT_EQ(got->xbr, want.xbr) << c.text;
    EXPECT_EQ(got->ybr, want.ybr) << c.text;
    EXPECT_EQ(got->xbl, want.xbl) << c.text;
    EXPECT_EQ(got->ybl, want.ybl) << c.text;
  }
}

// A bare corners without values must not displace center-mag=, and neither must an item whose name
// merely ends in corners.
TEST(EntryCorners, CenterMagWhenThereAreNoCornersAndNeverAnotherItems) {
  fractint::Entry entry = read("center-mag=-0.5/0/1 corners");
  std::optional<Corners> c = fractint::view_corners(entry);
  ASSERT_TRUE(c);
  // Magnification 1 reaches 1 above and below the centre. The picture is 0.75 times as high as
  // wide, so it reaches 1 / 0.75 = 1.333 to each side, and the left edge lies at about -1.833.
  EXPECT_DOUBLE_EQ(c->xtl, -0.5 - 1 / 0.75);
  EXPECT_DOUBLE_EQ(c->ybl, -1);
  EXPECT_EQ(fractint::view_item(entry), fractint::ViewItem::kCenterMag);

  // With values, corners= wins although it is written after center-mag=.
  entry = read("center-mag=-0.5/0/1 corners=-2/1/-1/1");
  EXPECT_EQ(fractint::view_corners(entry)->xtl, -2);
  EXPECT_EQ(fractint::view_item(entry), fractint::ViewItem::kCorners);

  // An orbit picture's orbitcorners= is no view.
  entry = read("center-mag=-0.4/0.6/1.3 orbitcorners=-1/1/-0.5/1");
  EXPECT_EQ(fractint::view_item(entry), fractint::ViewItem::kCenterMag);
  // The orbit's corners are still kept, in their own field and in the order written.
  EXPECT_EQ(entry.orbitcorners, (std::vector<double>{-1, 1, -0.5, 1}));

  // Without either item there is no view at all, rather than a default one.
  entry = read("type=mandel params=0/0");
  EXPECT_FALSE(fractint::view_corners(entry));
  EXPECT_EQ(fractint::view_item(entry), fractint::ViewItem::kNone);
}

// A setting other than 0 beats the entry, and 150 applies only when the entry has no maxiter=. A
// value that is present is used even if odd: x reads as 0, -4 stays negative, and 4294967297,
// which is 2^32 + 1, keeps its low 32 bits and becomes 1.
TEST(EntryMaxiter, SettingThenEntryThenDefault) {
  struct Case {
    // 0 leaves the choice to the entry.
    int32_t setting;
    const char* text;
    int32_t maxiter;
  } cases[] = {
      {500, "maxiter=9", 500}, {0, "maxiter=9", 9},
      {0, "inside=0", 150},    {0, "maxiter=x", 0},
      {0, "maxiter=-4", -4},   {0, "maxiter=4294967297", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fractint::maxiter_in_force(read(c.text), c.setting), c.maxiter)
        << c.text;
  }
}

// Item names match in any case. The values of type=, inside= and function= are lowered, while
// those naming files, maps or entries in files keep their case, which matters on file systems that
// tell cases apart.
TEST(EntryItems, NamesAndValuesWithoutRegardToCaseButFileNames) {
  fractint::Entry entry = read(
      "TYPE=Julia Inside=BOF60 Params=1/2 Function=SIN/Cos\n"
      "Colors=@Chroma.MAP FormulaFile=My.FRM FormulaName=Ship\n"
      "ifsfile=Fern.IFS ifs=Fern2 Map=Blues Float=Yes}");
  EXPECT_EQ(entry.type, "julia");
  EXPECT_TRUE(entry.type_given);
  EXPECT_EQ(entry.inside, "bof60");
  EXPECT_EQ(entry.params, (std::vector<double>{1, 2}));
  EXPECT_EQ(entry.functions, (std::vector<std::string>{"sin", "cos"}));
  EXPECT_EQ(entry.colors, "@Chroma.MAP");
  EXPECT_EQ(entry.formulafile, "My.FRM");
  EXPECT_EQ(entry.formulaname, "Ship");
  EXPECT_EQ(entry.ifsfile, "Fern.IFS");
  EXPECT_EQ(entry.ifs, "Fern2");
  EXPECT_EQ(entry.map, "Blues");
  EXPECT_TRUE(entry.float_mode);
  // The brace directly after Yes ends the entry; it is not part of the value and causes no
  // warning.
  EXPECT_TRUE(entry.warnings.empty());
}

// 3dtype= must not be taken for type=, so the type stays the default and type_given stays false.
// The word after the blank behind logmap= is an item of its own, here a bare reset.
TEST(EntryItems, TheFirstItemOfANameCountsAndAValueEndsAtABlank) {
  fractint::Entry entry = read("inside=0 inside=255 3dtype=x logmap= reset");
  EXPECT_EQ(entry.inside, "0");
  EXPECT_EQ(entry.logmap, "");
  EXPECT_EQ(entry.type, "mandel");
  EXPECT_FALSE(entry.type_given);
  EXPECT_EQ(entry.reset.kind, fractint::Reset::Kind::kBare);

  entry = read("reset=1960 colors=000<3>zzz b=2\n}");
  EXPECT_EQ(entry.reset.kind, fractint::Reset::Kind::kValue);
  EXPECT_EQ(entry.reset.value, "1960");
  // The angle brackets of a colour range belong to the value, which runs on to the blank.
  EXPECT_EQ(entry.colors, "000<3>zzz");
  // Only the whole word counts as reset, neither a longer word that starts with it nor one that
  // ends with it.
  EXPECT_FALSE(read("resets noreset").reset.kind !=
               fractint::Reset::Kind::kNone);
}

TEST(EntryItems, YesAndNoByTheFirstLetter) {
  struct Case {
    const char* text;
    bool yes;
    bool warned;
  } cases[] = {
      {"float=y", true, false},   {"float=yes", true, false},
      {"float=Y", true, false},   {"float=n", false, false},
      {"float=no", false, false}, {"float=maybe", false, true},
      {"float=", false, true},    {"type=mandel", false, false},
  };
  for (const Case& c : cases) {
    fractint::Entry entry = read(c.text);
    EXPECT_EQ(entry.float_mode, c.yes) << c.text;
    // An unclear value gives exactly one warning and reads as no; a missing float= gives none.
    EXPECT_EQ(entry.warnings.size(), c.warned ? 1u : 0u) << c.text;
  }
  EXPECT_EQ(read("float=maybe").warnings[0],
            "The entry's float=maybe is neither yes nor no: it is read as no.");
}

// The whole text must be an optional sign and digits: a leading blank, a fraction or trailing
// letters give nothing, not the part that could be read. Both 32-bit limits are accepted,
// 2147483648 is one too many, and the row of nines would overflow 64 bits too.
TEST(WholeNumber, SignAndDigitsWithin32Bits) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"0", 0},
      {"1960", 1960},
      {"+7", 7},
      {"-2", -2},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"12abc", std::nullopt},
      {" 1", std::nullopt},
      {"yes", std::nullopt},
  };
  for (auto [text, number] : cases)
    EXPECT_EQ(whole_number(text), number) << text;
}
