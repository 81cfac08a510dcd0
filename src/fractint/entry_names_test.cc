/*
 * Checks the two ways a name is matched against a file's names: the lookup, which tries exact
 * spelling over the whole list before ignoring case, and the suggestions, which rank near misses.
 */
#include "fractint/entry_names.h"

#include <gtest/gtest.h>

TEST(EntryNames, TheNameAsWrittenFirstThenInAnyCase) {
  const std::vector<std::string> names = {"spiral", "Filament", "SPIRAL"};
  EXPECT_EQ(find_entry_name(names, "SPIRAL"), 2u);
  EXPECT_EQ(find_entry_name(names, "Spiral"), 0u);
  EXPECT_EQ(find_entry_name(names, "filament"), 1u);
  EXPECT_EQ(find_entry_name(names, "filamen"), std::nullopt);
  EXPECT_EQ(find_entry_name(names, ""), std::nullopt);
}

// "filamnt" has 7 letters, so up to max(2, 7 / 3) = 2 slips pass: Filament is 1 away, Filaments 2,
// and the repeated Filament appears once. Both Seahorse names hold the wanted word, rank 0 and
// keep file order.
TEST(EntryNames, CloseNamesAreSlipsOrPartsClosestFirst) {
  const std::vector<std::string> names = {
      "Whole_Set",    "Seahorse_Valley", "Seahorse_Tail", "Filament",
      "Filaments",    "Elephant",        "Filament",      "a",
      "Douady_Rabbit"};
  struct Case {
    const char* name;
    std::vector<std::string> closest;
  } cases[] = {
      {"filamnt", {"Filament", "Filaments"}},
      {"seahorse", {"Seahorse_Valley", "Seahorse_Tail"}},
      {"rabbit", {"Douady_Rabbit"}},
      {"x", {"a"}},  // one slip away; no part shorter than three letters
      {"Mandelbrot", {}},
      {"", {"a"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(closest_entry_names(names, c.name), c.closest) << c.name;
  }
  std::vector<std::string> many(9, "view");
  for (size_t k = 0; k < many.size(); ++k) many[k] += std::to_string(k);
  EXPECT_EQ(closest_entry_names(many, "view").size(), 5u);
  // A name of a hostile file may be a megabyte long; a long name typed is
  // compared with none.
  const std::vector<std::string> huge = {std::string(1 << 20, 'a')};
  // The length gap alone exceeds the limit, so no edit distance is computed; the name is listed
  // because it contains "aaa".
  EXPECT_EQ(closest_entry_names(huge, "aaa"), huge);
  EXPECT_EQ(closest_entry_names(huge, std::string(65, 'a')),
            std::vector<std::string>{});
}
