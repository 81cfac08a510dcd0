#include "fractint/three_d_source.h"

#include <gtest/gtest.h>

#include "fractint/three_d_mode.h"

namespace {

std::vector<ListedEntry> entries_of(const std::string& text) {
  return read_entries(text);
}

}  // namespace

TEST(ThreeDMode, FractintsDefaultsAndTheEntrysItems) {
  const ThreeDMode plain =
      read_three_d_mode(fractint::read_entry_items("a", ""));
  EXPECT_FALSE(plain.on);
  EXPECT_EQ(plain.x_scale, 90);
  EXPECT_EQ(plain.y_scale, 90);
  EXPECT_EQ(plain.roughness, 30);
  EXPECT_EQ(plain.waterline, 0);
  EXPECT_EQ(plain.rotation, (std::array<int, 3>{60, 30, 0}));
  const ThreeDMode given = read_three_d_mode(fractint::read_entry_items(
      "a",
      "3d=yes scalexyz=120/ roughness=-200 waterline=12 filltype=2 "
      "rotation=10//5"));
  EXPECT_TRUE(given.on);
  EXPECT_EQ(given.x_scale, 120);
  EXPECT_EQ(given.y_scale, 90);  // an empty field keeps the default
  EXPECT_EQ(given.roughness, -200);
  EXPECT_EQ(given.waterline, 12);
  EXPECT_EQ(given.filltype, 2);
  EXPECT_EQ(given.rotation, (std::array<int, 3>{10, 30, 5}));
}

// A 3-D entry without a view raises the picture its filename= names:
// that of the entry whose savename= it is, without regard to folder or
// case; with a view of its own, or naming no picture saved, it stays.
TEST(ThreeDSource, ThreeDEntriesTakeTheViewOfTheEntrySavingTheirPicture) {
  const std::vector<ListedEntry> file = entries_of(
      "Base {\n type=julia corners=-2/2/-1.5/1.5 params=0.3/0.5 "
      "savename=peak.gif colors=000zzz\n }\n"
      "Base_3d {\n 3d=yes filename=pics/PEAK.GIF roughness=200 "
      "waterline=9\n }\n"
      "Own_view {\n 3d=yes filename=peak.gif corners=-1/1/-1/1\n }\n"
      "Elsewhere {\n 3d=yes filename=other.gif\n }\n"
      "Not_3d {\n filename=peak.gif\n }\n");
  const std::vector<ListedEntry> raised = raise_three_d_entries(file, file);
  ASSERT_EQ(raised.size(), 5u);
  const fractint::Entry& e = *raised[1].entry;
  EXPECT_EQ(e.name, "Base_3d");
  EXPECT_EQ(e.type, "julia");
  ASSERT_TRUE(e.corners);
  EXPECT_EQ(e.corners->xbr, 2);
  EXPECT_EQ(e.colors, "000zzz");  // the raised entry's, as it gives none
  const ThreeDMode mode = read_three_d_mode(e);
  EXPECT_TRUE(mode.on);
  EXPECT_EQ(mode.roughness, 200);
  EXPECT_EQ(mode.waterline, 9);
  EXPECT_EQ(raised[2].entry->corners->xbr, 1);
  EXPECT_EQ(raised[2].entry->type, "mandel");
  EXPECT_FALSE(raised[3].entry->corners);
  EXPECT_FALSE(raised[4].entry->corners);
}
