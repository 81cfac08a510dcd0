#include "settings/command_options.h"

const std::vector<CommandOption>& command_options() {
  static const std::vector<CommandOption> options = {
      {Option::kHelp,
       {"--help", "-h", "/?"},
       "print the settings with their defaults, and the exit statuses"},
      {Option::kVersion, {"--version"}, "print the program's name and version"},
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
