#include "settings/paths.h"

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

void get_paths(Settings& settings) {
  settings.parameter_file =
      join_path(settings.fractint_path, settings.parameter_filename);
  settings.texture_file =
      join_path(settings.povray_path, settings.texture_include_filename);
  settings.vintarex_inc_file =
      join_path(settings.povray_path, settings.vintarex_inc_filename);
}
