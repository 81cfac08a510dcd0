// Formatting of the numbers written into the include file: plain %g text of
// 15 or 7 significant digits, without padding, or of every digit a double
// needs.
#ifndef VINTAREX_OUTPUT_NUMBER_FORMAT_H_
#define VINTAREX_OUTPUT_NUMBER_FORMAT_H_

#include <string>

/// `value` as "%-15.15g" text cut at its first blank.
std::string double_to_string(double value);

/// `value`, widened to double, as "%-7.7g" text cut at its first blank.
std::string float_to_string(float value);

/// `value` as "%.17g" text, which POV-Ray reads back as the same double.
std::string exact_to_string(double value);

#endif  // VINTAREX_OUTPUT_NUMBER_FORMAT_H_
