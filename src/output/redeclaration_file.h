// vintarex.inc: includes the newest include file and re-declares its
// pigment under the fixed identifier `vintarex`.
#ifndef VINTAREX_OUTPUT_REDECLARATION_FILE_H_
#define VINTAREX_OUTPUT_REDECLARATION_FILE_H_

#include <cstdio>
#include <string>

#include "settings/settings.h"

/// The text of vintarex.inc.
std::string redeclaration_text(const Settings& settings);

/// Replaces `vintarex_inc_file`; returns 0, or 4 with a message on failure.
int write_vintarex_inc_file(const Settings& settings, std::FILE* out);

#endif  // VINTAREX_OUTPUT_REDECLARATION_FILE_H_
