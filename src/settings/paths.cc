/*
 * Builds paths as plain text, without checking that anything exists; the functions that take
 * Settings place relative names through join_path(), where an empty directory adds nothing.
 */
#include "settings/paths.h"

#include <unistd.h>

#include <climits>

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string file_name_part(const std::string& path) {
  // Without a '/', rfind() gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

std::string directory_part(const std::string& path) {
  // The same wrap to 0 makes this empty when there is no '/'.
  return path.substr(0, path.rfind('/') + 1);
}

std::string fractint_file(const Settings& settings, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  return join_path(settings.fractint_path, name);
}

std::string parameter_file(const Settings& settings) {
  return fractint_file(settings, settings.parameter_filename);
}

std::string output_file(const Settings& settings, const std::string& filename) {
  return join_path(settings.povray_path, filename);
}

std::string from_working_folder(const Settings& settings,
                                const std::string& path) {
  // Without fp a relative path is already read from the working folder, so it needs no prefix.
  if (settings.fractint_path.empty() || (!path.empty() && path[0] == '/')) {
    return path;
  }
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return path;
  return join_path(here, path);
}
