/*
 * Checks the distance on pairs whose answer can be counted by hand.
 */
#include "base/edit_distance.h"

#include <gtest/gtest.h>

TEST(EditDistance, CountsEachSlipOnce) {
  struct Case {
    const char* a;
    const char* b;
    size_t distance;
  } cases[] = {
      {"", "", 0},
      {"list", "list", 0},
      {"", "abc", 3},
      {"lsit", "list", 1},  // two letters swapped
      {"filamnt", "filament", 1},
      {"spiral", "Spiral", 1},
      {"kitten", "sitting", 3},
      {"ab", "ba", 1},
  };
  // Both directions must agree, since an insertion one way is a deletion the other.
  for (const Case& c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}
