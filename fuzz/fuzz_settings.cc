// Fuzzes the settings readers: the input up to the first NUL is a settings
// file, the rest a list of NUL-separated command-line arguments, read as
// the command line is.
#include <string>

#include "settings/output_names.h"
#include "settings/paths.h"
#include "settings/settings_check.h"
#include "settings/settings_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\0');
  std::string file = input.substr(0, cut);
  Arguments args = {"vintarex"};
  while (cut != std::string::npos) {
    size_t next = input.find('\0', cut + 1);
    args.push_back(input.substr(cut + 1, next == std::string::npos
                                             ? std::string::npos
                                             : next - cut - 1));
    cut = next;
  }
  // Every settings file holds the input's file part.
  Result<CommandLine> line = parse_command_line(args);
  if (!line.ok()) return 0;
  SettingsReport read =
      read_settings(line.value(), SettingsStart{},
                    [&](const std::string&) -> ReadText { return file; });
  if (!read.result.ok()) return 0;
  const Settings& settings = read.result.value();
  check_settings(settings);
  OutputNames names = derive_output_names(settings);
  parameter_file(settings);
  output_file(settings, names.texture_include_filename);
  return 0;
}
