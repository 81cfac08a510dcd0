/*
 * Checks how the view, the iteration limit and the type are read from entry text, including
 * malformed values and entries that hold several view items. The table cases go through the real
 * readers and carry their input text into the failure message. The reporting test shares one
 * message list between calls, so it depends on where that list is cleared.
 */
#include "fractint/entry_items.h"

#include <gtest/gtest.h>

// The text gives xtl, xbr, ybr, ytl, while the expected values follow the order of the field
// comment. In "-2/1/1.5/-1.5" x and y both rise from the first corner to the second, so the third
// is xbr, ytl, which is 1, -1.5. With equal x or y values it stays 0, 0.
TEST(GetCorners, ReadsFourOrSixValuesAndDerivesTheThirdCorner) {
  struct Case {
    const char* text;
    Corners expected;  // xtl, ytl, xbr, ybr, xbl, ybl
  } cases[] = {
      {"corners=-2.5/1.5/-1.5/1.5", {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
      {"corners=1.5/-2.5/1.5/-1.5", {1.5, -1.5, -2.5, 1.5, 1.5, 1.5}},
      {"corners=-2/1/1.5/-1.5", {-2, -1.5, 1, 1.5, 1, -1.5}},
      {"corners=2/-1/-1.5/1.5", {2, 1.5, -1, -1.5, -1, 1.5}},
      {"corners=1/1/-1/2", {1, 2, 1, -1, 0, 0}},
      {"corners=-1/2/-1/-1", {-1, -1, 2, -1, 0, 0}},
      {"corners=1/2/3/4/5/6 maxiter=9", {1, 4, 2, 3, 5, 6}},
      {"corners=1,2x3:4/5/6", {1, 4, 2, 3, 5, 6}},
      {"corners=-2.5/1.5/-1.5/1.5,9/9", {-2.5, 1.5, 1.5, -1.5, -2.5, -1.5}},
      {"corners=+1e-3/2E2/-1/.5\n", {0.001, 0.5, 200, -1, 0.001, -1}},
      {"corners=1/2", {1, 0, 2, 0, 0, 0}},
      {"corners=1/2/3/4/", {1, 4, 2, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    std::optional<Corners> got = get_corners(c.text);
    ASSERT_TRUE(got) << c.text;
    const Corners& want = c.expected;
    EXPECT_EQ(got->xtl, want.xtl) << c.text;
    EXPECT_EQ(got->ytl, want.ytl) << c.text;
    EXPECT_EQ(got->xbr, want.xbr) << c.text;
    EXPECT_EQ(got->ybr, want.ybr) << c.text;
    EXPECT_EQ(got->xbl, want.xbl) << c.text;
    EXPECT_EQ(got->ybl, want.ybl) << c.text;
  }
}

TEST(GetCorners, TakesCenterMagWhenThereAreNoCorners) {
  // A bare "corners" without '=' is no item, so the centre and magnification are used.
  std::optional<Corners> c = get_corners("center-mag=-0.5/0/1 corners");
  ASSERT_TRUE(c);
  EXPECT_DOUBLE_EQ(c->xtl, -0.5 - 1 / 0.75);
  EXPECT_DOUBLE_EQ(c->ybl, -1);
  // corners= wins even when it stands after center-mag=.
  c = get_corners("center-mag=-0.5/0/1 corners=-2/1/-1/1");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->xtl, -2);
  EXPECT_FALSE(get_corners("type=mandel params=0/0"));
}

// orbitcorners= says where the points of orbit pictures land, not the view.
TEST(GetCorners, LeavesOrbitCornersAside) {
  // "orbitcorners=" contains "corners=", but the name there follows a letter and not white space,
  // so item_value passes over it.
  const char text[] = "center-mag=-0.5/0/1 orbitcorners=-1/1/-0.5/1";
  std::optional<Corners> c = get_corners(text);
  ASSERT_TRUE(c);
  EXPECT_DOUBLE_EQ(c->xtl, -0.5 - 1 / 0.75);
  EXPECT_EQ(view_item(text), ViewItem::kCenterMag);
  c = get_corners("orbitcorners=-1/1/-0.5/1 corners=-2/1/-1/1");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->xtl, -2);
  EXPECT_FALSE(get_corners("orbitcorners=-1/1/-0.5/1"));
}

TEST(ViewItem, NamesTheItemGetCornersReads) {
  EXPECT_EQ(view_item("center-mag=-0.5/0/1 corners"), ViewItem::kCenterMag);
  EXPECT_EQ(view_item("center-mag=-0.5/0/1 corners=-2/1/-1/1"),
            ViewItem::kCorners);
  EXPECT_EQ(view_item("type=mandel params=0/0"), ViewItem::kNone);
}

// A setting of 0 leaves the choice to the entry. "maxiter=x" still counts as present and gives 0,
// whereas only an entry without the item gets 150.
TEST(GetMaxiter, SettingThenEntryThenDefault) {
  struct Case {
    int32_t setting;
    const char* text;
    int32_t maxiter;
  } cases[] = {
      {500, "maxiter=9", 500}, {0, "maxiter=9", 9},
      {0, "inside=0", 150},    {0, "maxiter=x", 0},
      {0, "maxiter= -4", -4},  {0, "maxiter=4294967297", 1},
  };
  for (const Case& c : cases) {
    Settings s;
    s.maxiter = c.setting;
    EXPECT_EQ(get_maxiter(s, read_maxiter(c.text)), c.maxiter) << c.text;
  }
}

TEST(ReadEntryItems, ReportsMissingCornersAndTypesWithoutAPattern) {
  Messages messages;
  EntryItems items = read_entry_items("type=lyapunov maxiter=60 colors=000",
                                      "view", false, messages);
  EXPECT_FALSE(items.corners);
  EXPECT_EQ(items.maxiter, 60);
  EXPECT_EQ(items.type.name, "lyapunov");
  // The missing corners are reported first, then the type; neither stops maxiter= from being read.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "\n\nThere was an error in finding the corners of view");
  EXPECT_EQ(messages[1].substr(0, 30), "\nThe fractal type lyapunov has");

  // The readers append to the list, so the earlier messages must go before an empty list can be
  // expected.
  messages.clear();
  items = read_entry_items("corners=-2/1/-1/1", "view", false, messages);
  EXPECT_TRUE(items.corners);
  EXPECT_FALSE(items.maxiter);
  EXPECT_EQ(messages, Messages{});

  // Fractint's colours write out a Man-o-war orbit, not a lyapunov one.
  read_entry_items("corners=-2/1/-1/1 type=manowarj", "view", true, messages);
  EXPECT_EQ(messages, Messages{});
  read_entry_items("corners=-2/1/-1/1 type=manowarj", "view", false, messages);
  read_entry_items("corners=-2/1/-1/1 type=lyapunov", "view", true, messages);
  // manowarj is reported only when formulas are not drawn, as the empty list above shows; lyapunov
  // is reported even when they are.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].substr(0, 30), "\nThe fractal type manowarj has");
  EXPECT_EQ(messages[1].substr(0, 30), "\nThe fractal type lyapunov has");
}
