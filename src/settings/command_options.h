// The command's options: the arguments besides settings items that it knows.
#ifndef VINTAREX_SETTINGS_COMMAND_OPTIONS_H_
#define VINTAREX_SETTINGS_COMMAND_OPTIONS_H_

#include <optional>
#include <string>
#include <vector>

/// What an option asks the command for.
enum class Option {
  kHelp,     // the settings with their defaults, and the exit statuses
  kVersion,  // the program's name and version
  kList,     // a table of the entries of the parameter file
  kAll,      // every entry of the parameter file converted, and a sheet
};

/// An option of the command: what it asks for, the arguments that ask for
/// it (the usual one first), and what it does.
struct CommandOption {
  Option option;
  std::vector<const char*> names;
  const char* meaning;
};

/// Every option the command knows, the one list of them.
const std::vector<CommandOption>& command_options();

/// The option that `argument` is, if it is one.
std::optional<Option> find_option(const std::string& argument);

/// True when one of `args` after the program's name asks for `option`.
bool has_option(const std::vector<std::string>& args, Option option);

#endif  // VINTAREX_SETTINGS_COMMAND_OPTIONS_H_
