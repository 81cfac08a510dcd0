#include "settings/command_options.h"

const std::vector<CommandOption>& command_options() {
  static const std::vector<CommandOption> options = {
      {"--help", Option::kHelp},
      {"-h", Option::kHelp},
      {"/?", Option::kHelp},
      {"--version", Option::kVersion},
  };
  return options;
}

std::optional<Option> find_option(const std::string& argument) {
  for (const CommandOption& option : command_options()) {
    if (argument == option.name) return option.option;
  }
  return std::nullopt;
}

bool has_option(const std::vector<std::string>& args, Option option) {
  for (size_t k = 1; k < args.size(); ++k) {
    if (find_option(args[k]) == option) return true;
  }
  return false;
}
