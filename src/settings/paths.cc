#include "settings/paths.h"

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string parameter_file(const Settings& settings) {
  return join_path(settings.fractint_path, settings.parameter_filename);
}

std::string output_file(const Settings& settings, const std::string& filename) {
  return join_path(settings.povray_path, filename);
}
