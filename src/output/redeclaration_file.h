// vintarex.inc: includes the newest include file and re-declares its
// pigment under the fixed identifier `vintarex`.
#ifndef VINTAREX_OUTPUT_REDECLARATION_FILE_H_
#define VINTAREX_OUTPUT_REDECLARATION_FILE_H_

#include <optional>
#include <string>

#include "base/error.h"
#include "output/safe_file.h"
#include "settings/output_names.h"

/// The file name of the re-declaration file.
constexpr const char* kVintarexIncFilename = "vintarex.inc";

/// The text of vintarex.inc for the include file and pigment of `names`.
std::string redeclaration_text(const OutputNames& names);

/// Replaces the file at `path` with `text`; a failure leaves it as it was
/// and is reported in the error.
std::optional<Error> write_vintarex_inc_file(const std::string& path,
                                             const std::string& text);

/// The error that reports `result` of writing vintarex.inc; nothing when it
/// was written.
std::optional<Error> vintarex_inc_error(WriteResult result);

#endif  // VINTAREX_OUTPUT_REDECLARATION_FILE_H_
