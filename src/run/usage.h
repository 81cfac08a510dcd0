// The command's options, and its own help and version texts.
#ifndef VINTAREX_RUN_USAGE_H_
#define VINTAREX_RUN_USAGE_H_

#include <string>
#include <vector>

#include "settings/command_options.h"
#include "settings/key_table.h"

/// What the command does in each form, with examples, its options, the item
/// syntax, every setting with its key and default, and the exit statuses.
std::string usage_text();

/// An option's names as help shows them, each with the value it takes:
/// "-o DIR, --output DIR".
std::string option_names(const CommandOption& option);

/// The default of a setting as the help shows it and a user would type it.
std::string setting_default(const SettingKey& row);

/// The program's name and version.
std::string version_text();

#endif  // VINTAREX_RUN_USAGE_H_
