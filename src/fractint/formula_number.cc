/*
 * Formats a double for formula text, with 17 significant digits so that reading it returns the
 * same value.
 */
#include "fractint/formula_number.h"

#include <cmath>
#include <cstdio>

std::string formula_number(double value) {
  // 1e308*10 overflows to infinity, and 0 times infinity is not a number.
  if (std::isnan(value)) return "(0*(1e308*10))";
  if (std::isinf(value)) return value > 0 ? "(1e308*10)" : "(-1e308*10)";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  // signbit() also catches -0.0, which is not below 0.
  return value < 0 || std::signbit(value) ? "(" + std::string(text) + ")"
                                          : text;
}
