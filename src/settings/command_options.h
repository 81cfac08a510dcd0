// The command's options: the arguments besides settings items and operands
// that it knows.
#ifndef VINTAREX_SETTINGS_COMMAND_OPTIONS_H_
#define VINTAREX_SETTINGS_COMMAND_OPTIONS_H_

#include <optional>
#include <string>
#include <vector>

/// What an option asks the command for.
enum class Option {
  kOutput,     // the folder written to, or standard output
  kList,       // a table of the entries of the parameter file
  kAll,        // every entry of the parameter file converted, and a sheet
  kPalette,    // a palette file instead of the entries' colours
  kName,       // the pigment's identifier
  kNodes,      // the most nodes of the colour map
  kImageSize,  // the size of the pictures of types drawn point by point
  kClassic,    // the usual texture instead of Fractint's colours
  kObject,     // an object in space besides the pigment
  kSet,        // any setting, as key=value
  kQuiet,      // nothing printed but warnings and errors
  kHelp,       // the forms, options and settings, and the exit statuses
  kVersion,    // the program's name and version
};

/// An option of the command: what it asks for, the arguments that ask for
/// it (a short one first where there is one), the name of the value it
/// takes, and what it does.
struct CommandOption {
  Option option;
  std::vector<const char*> names;
  const char* value;  // nullptr: it takes none
  const char* meaning;
};

/// Every option the command knows, the one list of them.
const std::vector<CommandOption>& command_options();

/// The option that `name` (an argument up to any '=') names, if any.
const CommandOption* find_option(const std::string& name);

/// The long option nearest to `word`, a word that is no option: one that
/// begins with it, or is a slip or two of the keys away; nothing when none
/// or more than one is that near.
std::optional<std::string> closest_option(const std::string& word);

#endif  // VINTAREX_SETTINGS_COMMAND_OPTIONS_H_
