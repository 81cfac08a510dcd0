#include "settings/command_options.h"

const std::vector<CommandOption>& command_options() {
  static const std::vector<CommandOption> options = {
      {Option::kHelp,
       {"--help", "-h", "/?"},
       "print the settings with their defaults, and the exit statuses"},
      {Option::kVersion, {"--version"}, "print the program's name and version"},
      {Option::kList,
       {"--list"},
       "print a table of the entries of the parameter file: name, fractal "
       "type, view, iteration limit, colours, and the status and result a "
       "conversion of each gives; writes no file"},
      {Option::kAll,
       {"--all"},
       "convert every entry of the parameter file into an include file of its "
       "own, and write a contact sheet, a POV-Ray scene that shows them all; "
       "pn, ti, tn, wi and mg do not apply"},
  };
  return options;
}

std::optional<Option> find_option(const std::string& argument) {
  for (const CommandOption& option : command_options()) {
    for (const char* name : option.names) {
      if (argument == name) return option.option;
    }
  }
  return std::nullopt;
}

bool has_option(const std::vector<std::string>& args, Option option) {
  for (size_t k = 1; k < args.size(); ++k) {
    if (find_option(args[k]) == option) return true;
  }
  return false;
}
