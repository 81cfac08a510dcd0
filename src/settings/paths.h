// Composition of full file paths from a directory setting and a file name.
#ifndef VINTAREX_SETTINGS_PATHS_H_
#define VINTAREX_SETTINGS_PATHS_H_

#include <string>

#include "settings/settings.h"

/// Joins a directory setting and a file name with one '/' between them,
/// unless the directory is empty or already ends in '/'.
std::string join_path(const std::string& directory, const std::string& name);

/// The file's own name in `path`: what follows its last '/'.
std::string file_name_part(const std::string& path);

/// The directories of `path`: all of it up to and including its last '/';
/// empty when it has none.
std::string directory_part(const std::string& path);

/// Where a Fractint file named `name` is read: in the directory `fp`, unless
/// `name` is an absolute path, which is used as it stands.
std::string fractint_file(const Settings& settings, const std::string& name);

/// Where the parameter file is read: `pf` as fractint_file() places it.
std::string parameter_file(const Settings& settings);

/// The name to give a setting read in `fp` (pf, cf) for the file at `path`
/// as named from the working folder: `path` itself where `fp` is empty or
/// `path` absolute, else `path` made absolute (as it stands when the
/// working folder cannot be told).
std::string from_working_folder(const Settings& settings,
                                const std::string& path);

/// Where the output file `filename` is written: in the directory `pp`.
std::string output_file(const Settings& settings, const std::string& filename);

/// Whether the paths `a` and `b` name one file on a file system that ignores
/// letter case, as --all takes file names, their "." and ".." steps taken.
bool same_file(const std::string& a, const std::string& b);

#endif  // VINTAREX_SETTINGS_PATHS_H_
