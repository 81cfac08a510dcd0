// Texts written into an include file or a scene as POV-Ray string literals.
#ifndef VINTAREX_OUTPUT_POV_STRING_H_
#define VINTAREX_OUTPUT_POV_STRING_H_

#include <cstddef>
#include <string>

/// A file name as a POV-Ray string literal, quotes included, '"' and '\'
/// escaped.
std::string pov_path(const std::string& name);

/// The most characters POV-Ray takes between the quotes of a string
/// literal, an escape counting two: a longer one is "too long".
constexpr size_t kLongestPovString = 255;

/// `text` as a POV-Ray string literal, quotes included: '"' and '\' escaped,
/// any character outside printable ASCII shown as '?', and cut before the
/// first character that would pass kLongestPovString.
std::string pov_string(const std::string& text);

#endif  // VINTAREX_OUTPUT_POV_STRING_H_
