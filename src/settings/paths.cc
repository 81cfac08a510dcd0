#include "settings/paths.h"

#include <unistd.h>

#include <climits>
#include <filesystem>

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string file_name_part(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

std::string directory_part(const std::string& path) {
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
  if (settings.fractint_path.empty() || (!path.empty() && path[0] == '/')) {
    return path;
  }
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return path;
  return join_path(here, path);
}

namespace {

std::string compared_path(const std::string& path) {
  std::string text = std::filesystem::path(path).lexically_normal().string();
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  return compared_path(a) == compared_path(b);
}
