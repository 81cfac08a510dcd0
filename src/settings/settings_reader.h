// Fills the settings from vintarex.ini, a second settings file and the
// command line, then derives the defaults that depend on other settings.
#ifndef VINTAREX_SETTINGS_SETTINGS_READER_H_
#define VINTAREX_SETTINGS_SETTINGS_READER_H_

#include <cstdio>
#include <string>
#include <vector>

#include "settings/settings.h"

/// Command-line arguments; entry 0 is the program name and is never read.
using Arguments = std::vector<std::string>;

/// Sets `ini_filename` from the first in= argument; returns 1 when there is
/// one, else 0.
int get_ini_filename(Settings& settings, const Arguments& args);

/// Reads vintarex.ini, the in= file and the command line in that order, then
/// fills the derived defaults. Messages go to `out`. Returns 0.
int get_initialization_parameters(Settings& settings, const Arguments& args,
                                  std::FILE* out);

/// Applies every command-line argument that is a settings item, in order.
int get_commandline_parameters(Settings& settings, const Arguments& args);

/// Applies every item of settings-file text, line by line.
void apply_settings_text(Settings& settings, const std::string& text);

/// Fills the include-file name, texture name and open mode where the sources
/// left them to be derived.
void fill_derived_defaults(Settings& settings);

#endif  // VINTAREX_SETTINGS_SETTINGS_READER_H_
