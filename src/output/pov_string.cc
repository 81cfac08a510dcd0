/*
 * Builds quoted literals: pov_path() keeps every character of a file name, while pov_string() may
 * replace or drop some.
 */
#include "output/pov_string.h"

std::string pov_path(const std::string& name) {
  std::string text = "\"";
  for (char c : name) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + "\"";
}

std::string pov_string(const std::string& text) {
  std::string literal;
  for (char c : text) {
    std::string shown(1, c);
    if (c == '"' || c == '\\') {
      // The backslash joins its character in `shown`, so the length test below weighs both
      // together.
      shown.insert(0, 1, '\\');
    } else if (c < ' ' || c > '~') {
      shown = "?";
    }
    // An escape is not cut in two.
    if (literal.size() + shown.size() > kLongestPovString) break;
    literal += shown;
  }
  return "\"" + literal + "\"";
}
