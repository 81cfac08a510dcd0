// Fuzzes the settings readers: the input up to the first NUL is a settings
// file, the rest a list of NUL-separated command-line arguments.
#include <cstdio>
#include <string>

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
  Settings settings;
  get_ini_filename(settings, args);
  apply_settings_text(settings, file);
  get_commandline_parameters(settings, args);
  fill_derived_defaults(settings);
  std::FILE* out = std::fopen("/dev/null", "w");
  check_settings(settings, out);
  std::fclose(out);
  get_paths(settings);
  return 0;
}
