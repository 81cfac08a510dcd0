// The texture include file: a comment header, an optional colour-map
// declaration and the pigment on POV-Ray's mandel pattern.
#ifndef VINTAREX_OUTPUT_INCLUDE_FILE_H_
#define VINTAREX_OUTPUT_INCLUDE_FILE_H_

#include <string>

#include "colormap/color_table.h"
#include "run/record.h"

/// Exit statuses of writing an output file.
enum OutputStatus : int {
  kOutputWritten = 0,
  kOutputFailed = 4,     // cannot be opened, written or closed
  kOutputNotFinite = 5,  // a value to be written is nan or infinite
};

/// The colour-map block: one line for each row from 1 to 256 marked as a
/// node.
std::string write_colormap(const ColorTable& table);

/// The whole text of the include file. When a number in it is not finite,
/// `non_finite` receives the name of the first such value.
std::string include_text(const Record& r, std::string* non_finite);

/// Writes (or appends to) `texture_file`; returns an OutputStatus and
/// prints the message of a failure.
int write_include_file(const Record& r);

#endif  // VINTAREX_OUTPUT_INCLUDE_FILE_H_
