// The command's options, and its own help and version texts.
#ifndef VINTAREX_RUN_USAGE_H_
#define VINTAREX_RUN_USAGE_H_

#include <string>
#include <vector>

#include "settings/key_table.h"
#include "settings/settings_reader.h"

/// An option of the command: the arguments that ask for it, the usual one
/// first, and what it does.
struct CommandOption {
  std::vector<const char*> names;
  const char* meaning;
};

/// Every option of the command; the manual page lists them all.
const std::vector<CommandOption>& command_options();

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
