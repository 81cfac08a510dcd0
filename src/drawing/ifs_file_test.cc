/*
 * Feeds read_ifs short texts and checks the count of maps, the absent entry or the exact error
 * message. Further checks cover single precision, the place of each number in a map of space, and
 * the limit on maps.
 */
#include "drawing/ifs_file.h"

#include <gtest/gtest.h>

TEST(ReadIfs, ReadsAnEntrysMapsOrSaysWhyNot) {
  struct Case {
    const char* text;
    int maps;           // -1: no such entry
    const char* error;  // nullptr: read
  } cases[] = {
      {"a { 1 2 3 4 5 6 .5 ; comment\n  7 8 9 10 11 12 .5 }\n", 2, nullptr},
      {"; the file\nb {\n 1 0 0 1 0 0 1\n}\nA{1 0 0 1 0 0 1 1 0 0 1 0 0 1}\n",
       2, nullptr},
      {"ab { 1 0 0 1 0 0 1 }\n", -1, nullptr},
      {"a { 1 2 3 }\n", 0,
       "the IFS a does not hold 7 numbers for each of its maps"},
      {"a { }\n", 0, "the IFS a does not hold 7 numbers for each of its maps"},
      {"a { 1 0 0 1 0 0 1\n", 0, "the IFS a has no closing }"},
      {"a { 1 0 0 1 0 0 1e }\n", 0, "the IFS a holds a word that is no number"},
      {"a (3D) { 1 0 0 0 1 0 0 0 1 0 0 0 1\n 1 2 3 4 5 6 7 8 9 10 11 12 1 }\n",
       2, nullptr},
      {"a (3d) { 1 0 0 1 0 0 1 }\n", 0,
       "the IFS a does not hold 13 numbers for each of its maps"},
  };
  // Every case asks for "a", so the entry "A" must match and "ab" must not.
  for (const Case& c : cases) {
    Result<std::optional<IfsMaps>> maps = read_ifs(c.text, "a");
    if (c.error) {
      ASSERT_FALSE(maps.ok()) << c.text;
      EXPECT_EQ(maps.error().message, c.error);
      continue;
    }
    ASSERT_TRUE(maps.ok()) << c.text;
    if (c.maps < 0) {
      EXPECT_FALSE(maps.value()) << c.text;
    } else {
      ASSERT_TRUE(maps.value()) << c.text;
      const IfsMaps& read = *maps.value();
      // One of the two lists is empty, so the sum counts the maps of either kind.
      EXPECT_EQ(read.plane.size() + read.space.size(),
                static_cast<size_t>(c.maps))
          << c.text;
    }
  }
  // Read as single precision, as Fractint reads them.
  EXPECT_EQ(read_ifs("a { 0.1 0 0 1 0 0 1 }", "a").value()->plane.at(0).a,
            0.1f);
  // The twelfth number must land in m[11] and the thirteenth in p; the head also has no blank
  // before "(3d)".
  const IfsMap3d space = read_ifs("a(3d){1 2 3 4 5 6 7 8 9 10 11 12 .5}", "a")
                             .value()
                             ->space.at(0);
  EXPECT_EQ(space.m[11], 12.0f);
  EXPECT_EQ(space.p, 0.5f);
  std::string many = "a {\n";
  // The <= makes 257 maps, one more than the limit.
  for (size_t k = 0; k <= kMostIfsMaps; ++k) many += " 1 0 0 1 0 0 1\n";
  EXPECT_FALSE(read_ifs(many + "}", "a").ok());
}
