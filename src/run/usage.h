// The command's own help and version texts.
#ifndef VINTAREX_RUN_USAGE_H_
#define VINTAREX_RUN_USAGE_H_

#include <string>

#include "settings/settings_reader.h"

/// True when an argument asks for help (--help, -h, /?; the options are
/// listed in settings/command_options.cc).
bool asks_for_help(const Arguments& args);

/// True when an argument asks for the version (--version).
bool asks_for_version(const Arguments& args);

/// What the command does, the item syntax, every setting with its key and
/// default, and the exit statuses.
std::string usage_text();

/// The program's name and version.
std::string version_text();

#endif  // VINTAREX_RUN_USAGE_H_
