// The command's options, and its own help and version texts.
#ifndef VINTAREX_RUN_USAGE_H_
#define VINTAREX_RUN_USAGE_H_

#include <string>
#include <vector>

#include "settings/command_options.h"
#include "settings/key_table.h"
#include "settings/settings_reader.h"

/// True when an argument asks for help (--help, -h, /?).
bool asks_for_help(const Arguments& args);

/// True when an argument asks for the version (--version).
bool asks_for_version(const Arguments& args);

/// What the command does, the item syntax, every setting with its key and
/// default, and the exit statuses.
std::string usage_text();

/// The default of a setting as the help shows it and a user would type it.
std::string setting_default(const SettingKey& row);

/// The program's name and version.
std::string version_text();

#endif  // VINTAREX_RUN_USAGE_H_
