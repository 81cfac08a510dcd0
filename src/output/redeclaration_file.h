// vintarex.inc: includes the newest include file and re-declares its
// pigment under the fixed identifier `vintarex`.
#ifndef VINTAREX_OUTPUT_REDECLARATION_FILE_H_
#define VINTAREX_OUTPUT_REDECLARATION_FILE_H_

#include <string>

#include "settings/output_names.h"

/// The file name of the re-declaration file.
constexpr const char* kVintarexIncFilename = "vintarex.inc";

/// The text of vintarex.inc for the include file and pigment of `names`.
std::string redeclaration_text(const OutputNames& names);

#endif  // VINTAREX_OUTPUT_REDECLARATION_FILE_H_
