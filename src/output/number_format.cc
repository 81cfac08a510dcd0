/*
 * Prints through snprintf() and cuts at the first blank, since the left-aligned widths pad on the
 * right: 1.5 is padded to 15 characters, then cut to three.
 */
#include "output/number_format.h"

#include <cstdio>

namespace {

std::string format_cut(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string result(text);
  size_t blank = result.find(' ');
  if (blank != std::string::npos) result.resize(blank);
  return result;
}

}  // namespace

std::string double_to_string(double value) {
  return format_cut("%-15.15g", value);
}

std::string float_to_string(float value) {
  return format_cut("%-7.7g", static_cast<double>(value));
}

std::string exact_to_string(double value) {
  return format_cut("%.17g", value);
}
