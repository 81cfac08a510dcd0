/*
 * Compares the formatters' text with expected strings, signed zeros and exponents included, and
 * reads the exact form back to the same double.
 */
#include "output/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

// At 15 digits 50.00000000000009 rounds to 50.0000000000001, while the floats 0.1 and 0.3 show
// their own error once widened.
TEST(NumberFormat, PlainGTextWithoutPadding) {
  struct Case {
    double value;
    const char* text;
  } doubles[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.5, "1.5"},
      {151.0 / 255, "0.592156862745098"},
      {1e-15, "1e-15"},
      {-1234567890.12345, "-1234567890.12345"},
      {50.00000000000009, "50.0000000000001"},
      {static_cast<float>(0.1), "0.100000001490116"},
      {static_cast<float>(0.3), "0.300000011920929"},
      {1e300, "1e+300"},
  };
  for (const Case& c : doubles) EXPECT_EQ(double_to_string(c.value), c.text);

  struct FloatCase {
    float value;
    const char* text;
  } floats[] = {
      {255.0f / 252.0f, "1.011905"},
      {static_cast<float>(168.0 / 252.0), "0.6666667"},
      {1.0f, "1"},
      {21.0f, "21"},
      {static_cast<float>(63.0 / 255.0), "0.2470588"},
      {-0.0f, "-0"},
  };
  for (const FloatCase& c : floats) EXPECT_EQ(float_to_string(c.value), c.text);
}

TEST(ExactToString, ReadsBackAsTheSameDouble) {
  for (double value :
       {-0.385482666666669, 0.1, 1.0 / 3, 4.0, 1e-300, 0.41421356237309503}) {
    std::string text = exact_to_string(value);
    // Strict equality is right here, because 17 significant digits identify every finite double.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
  EXPECT_EQ(exact_to_string(4), "4");
  // The shorter "0.1" would read back equally well, but the format spells out all 17 digits.
  EXPECT_EQ(exact_to_string(0.1), "0.10000000000000001");
}
