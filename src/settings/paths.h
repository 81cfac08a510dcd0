// Composition of full file paths from a directory setting and a file name.
#ifndef VINTAREX_SETTINGS_PATHS_H_
#define VINTAREX_SETTINGS_PATHS_H_

#include <string>

#include "settings/settings.h"

/// Joins a directory setting and a file name with one '/' between them,
/// unless the directory is empty or already ends in '/'.
std::string join_path(const std::string& directory, const std::string& name);

/// Composes `parameter_file`, `texture_file` and `vintarex_inc_file`.
void get_paths(Settings& settings);

#endif  // VINTAREX_SETTINGS_PATHS_H_
