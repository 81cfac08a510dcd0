/*
 * Looks up an escape test by name and applies it to a point. The tests compare squares with the
 * bailout, so no square root is needed.
 */
#include "fractint/bailout.h"

#include <cmath>

std::optional<BailoutTest> bailout_test(const std::string& name) {
  static const struct {
    const char* name;
    BailoutTest test;
  } kTests[] = {
      {"mod", BailoutTest::kMod},   {"real", BailoutTest::kReal},
      {"imag", BailoutTest::kImag}, {"or", BailoutTest::kOr},
      {"and", BailoutTest::kAnd},   {"manh", BailoutTest::kManh},
      {"manr", BailoutTest::kManr},
  };
  for (const auto& known : kTests) {
    // The match is exact, including case.
    if (name == known.name) return known.test;
  }
  return std::nullopt;
}

bool escapes(const Bailout& bailout, double x, double y) {
  // Comparisons with NaN are false, so a point whose tested part is NaN does not count as escaped.
  double b = bailout.value;
  switch (bailout.test) {
    case BailoutTest::kMod:
      return x * x + y * y >= b;
    case BailoutTest::kReal:
      return x * x >= b;
    case BailoutTest::kImag:
      return y * y >= b;
    case BailoutTest::kOr:
      return x * x >= b || y * y >= b;
    case BailoutTest::kAnd:
      return x * x >= b && y * y >= b;
    case BailoutTest::kManh: {
      // For (1, -0.9) the sum is 1.9 and its square 3.61, below a bailout of 4.
      double sum = std::fabs(x) + std::fabs(y);
      return sum * sum >= b;
    }
    case BailoutTest::kManr:
      return (x + y) * (x + y) >= b;
  }
  return false;
}
