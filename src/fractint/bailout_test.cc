/*
 * Runs points just below, at and beyond the bailout through each test, going from name to test to
 * verdict, and checks that unknown names give nothing.
 */
#include "fractint/bailout.h"

#include <gtest/gtest.h>

TEST(Bailout, EachTestComparesItsPartWithTheValue) {
  struct Case {
    const char* name;
    double value, x, y;
    bool escapes;
  } cases[] = {
      // At the value itself the orbit has escaped.
      {"mod", 4, 2, 0, true},      {"mod", 4, 1.5, 1.3, false},
      {"mod", 4, 1.5, 1.4, true},  {"real", 4, 1.9, 100, false},
      {"real", 4, -2, 0, true},    {"imag", 4, 100, 1.9, false},
      {"imag", 4, 0, -2, true},    {"or", 4, 1.9, 1.9, false},
      {"or", 4, 0, 2, true},       {"and", 4, 2, 1.9, false},
      {"and", 4, -2, 2, true},     {"manh", 4, 1, -0.9, false},
      {"manh", 4, -1, 1, true},    {"manr", 4, 10, -9, false},
      {"manr", 4, -1, -1, true},   {"mod", 100, 6, 8, true},
      {"mod", 100, 6, 7.9, false},
  };
  for (const Case& c : cases) {
    std::optional<BailoutTest> test = bailout_test(c.name);
    // The test is dereferenced next, so an unknown name must stop here.
    ASSERT_TRUE(test) << c.name;
    // For manr, (10, -9) sums to 1 and stays below 4 although both parts are large.
    EXPECT_EQ(escapes(Bailout{*test, c.value}, c.x, c.y), c.escapes)
        << c.name << " " << c.value << " at " << c.x << "," << c.y;
  }
  // Names are case-sensitive.
  EXPECT_FALSE(bailout_test("Mod"));
  EXPECT_FALSE(bailout_test(""));
}
