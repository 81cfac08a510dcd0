/*
 * Takes file paths apart, joins them and places them in the configured folders, working on their
 * text under the syntax passed in. own_name_start() is the one place that decides where a file's
 * name begins, and join_path() the one that adds a separator; the functions that take Settings
 * build on them. Only from_working_folder() asks the system for anything, the working folder.
 */
#include "settings/paths.h"

#include <unistd.h>

#include <climits>
#include <filesystem>

#include "settings/portable_name.h"

namespace {

bool is_drive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') ||
          (path[0] >= 'a' && path[0] <= 'z'));
}

bool is_separator(char c, PathSyntax syntax) {
  return c == '/' || (syntax == PathSyntax::kWindows && c == '\\');
}

// Where the file's own name begins in `path`.
size_t own_name_start(const std::string& path, PathSyntax syntax) {
  // file_name_part() and directory_part() both cut here, so the two parts put together give back
  // the whole path.
  size_t cut = path.find_last_of(syntax == PathSyntax::kWindows ? "/\\" : "/");
  if (cut != std::string::npos) return cut + 1;
  // A drive without a separator still counts as a folder: "c:vtx.par" splits into "c:" and
  // "vtx.par".
  return syntax == PathSyntax::kWindows && is_drive(path) ? 2 : 0;
}

}  // namespace

bool is_rooted(const std::string& path, PathSyntax syntax) {
  if (path.empty()) return false;
  if (syntax == PathSyntax::kPosix) return path[0] == '/';
  return is_separator(path[0], syntax) || is_drive(path);
}

std::string join_path(const std::string& directory, const std::string& name,
                      PathSyntax syntax) {
  // The empty case must be tested first, as back() is undefined on an empty string.
  if (directory.empty() || is_separator(directory.back(), syntax)) {
    return directory + name;
  }
  if (syntax == PathSyntax::kPosix) return directory + "/" + name;
  // A separator here would change the folder meant: "c:x" lies in the drive's working folder,
  // "c:\x" in its root.
  if (directory.size() == 2 && is_drive(directory)) return directory + name;
  // Windows takes either: the one the folder is written with, '/' for a
  // folder written with none.
  bool backslash =
      directory.find('\\') != std::string::npos ||
      (is_drive(directory) && directory.find('/') == std::string::npos);
  return directory + (backslash ? "\\" : "/") + name;
}

std::string file_name_part(const std::string& path, PathSyntax syntax) {
  return path.substr(own_name_start(path, syntax));
}

std::string directory_part(const std::string& path, PathSyntax syntax) {
  return path.substr(0, own_name_start(path, syntax));
}

std::string usable_file_name(const std::string& name, PathSyntax syntax) {
  if (syntax == PathSyntax::kPosix || name.empty()) return name;
  // A NUL ends the name there, as it does on every system.
  size_t end = name.find('\0');
  if (end == std::string::npos) return portable_file_stem(name);
  // Only the part before the NUL is mended and the rest put back, so "a?\0x" becomes "a_\0x".
  // Given the whole name, portable_file_stem() would turn the NUL itself into '_'.
  return portable_file_stem(name.substr(0, end)) + name.substr(end);
}

bool has_dos_folders(const std::string& name) {
  return name.find('\\') != std::string::npos || is_drive(name);
}

std::optional<std::string> name_in_folders(const std::string& name,
                                           PathSyntax syntax) {
  if (!has_dos_folders(name)) {
    if (is_rooted(name, syntax)) return std::nullopt;
    return name;
  }
  if (syntax == PathSyntax::kWindows && !is_rooted(name, syntax)) return name;
  // Cut by Windows rules whatever `syntax` is, since POSIX rules would find no separator in
  // "C:\MAPS\GLOW.MAP".
  return file_name_part(name, PathSyntax::kWindows);
}

std::string fractint_file(const Settings& settings, const std::string& name) {
  if (is_rooted(name)) return name;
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
  // A relative path would later be joined to `fp` by fractint_file(): with `fp` "in", "x.par"
  // would be read as "in/x.par". An absolute one is left alone there.
  if (settings.fractint_path.empty() || is_rooted(path)) return path;
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return path;
  return join_path(here, path);
}

namespace {

// A key for comparing, not a path to open: only A to Z are lowered, and no symbolic link is
// followed.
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
