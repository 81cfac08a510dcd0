/*
 * Checks the lookup of items by name and the strict reading of whole numbers. The first two tests
 * cover the two forms of an item, with a value and bare, and show that each lookup rejects the
 * other form; the third covers which texts count as a 32-bit number.
 */
#include "fractint/entry_item.h"

#include <gtest/gtest.h>

TEST(ItemValue, FindsTheFirstItemOfThatName) {
  struct Case {
    const char* text;
    const char* name;
    const char* value;  // nullptr: not found
  } cases[] = {
      {"inside=0 maxiter=9", "inside", "0"},
      {"maxiter=9\n  inside=maxiter\n", "inside", "maxiter"},
      {"type=julia}", "type", "julia"},
      {"3dtype=x type=formula", "type", "formula"},
      {"3dtype=x", "type", nullptr},
      {"inside=0 inside=255", "inside", "0"},
      {"logmap= inside=0", "logmap", ""},
      {"reset type=mandel", "reset", nullptr},
      {"reset=1960", "reset", "1960"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> v = item_value(c.text, c.name);
    // Not found and found empty are different results: "logmap= inside=0" must give an empty
    // string, not nothing.
    if (c.value == nullptr) {
      EXPECT_FALSE(v) << c.text;
    } else {
      EXPECT_EQ(v, std::string(c.value)) << c.text;
    }
  }
}

// Both neighbours of the name matter: "noreset" fails on the character before it, "resets" on the
// one after.
TEST(HasBareItem, OnlyTheNameAlone) {
  EXPECT_TRUE(has_bare_item("reset type=mandel", "reset"));
  EXPECT_TRUE(has_bare_item("type=mandel\n reset", "reset"));
  EXPECT_TRUE(has_bare_item("type=mandel reset}", "reset"));
  EXPECT_FALSE(has_bare_item("reset=1960", "reset"));
  EXPECT_FALSE(has_bare_item("resets x", "reset"));
  EXPECT_FALSE(has_bare_item("noreset x", "reset"));
}

// The limits are tested on both sides: 2147483647 is read and 2147483648 is refused. The 23-digit
// text is turned away by its length before any conversion.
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
