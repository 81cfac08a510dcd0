// Reads the settings from vintarex.ini, a second settings file and the
// command line.
#ifndef VINTAREX_SETTINGS_SETTINGS_READER_H_
#define VINTAREX_SETTINGS_SETTINGS_READER_H_

#include <string>
#include <vector>

#include "base/messages.h"
#include "base/text_file.h"
#include "settings/settings.h"

/// Command-line arguments; entry 0 is the program name and is never read.
using Arguments = std::vector<std::string>;

/// The value of the first in= argument, naming the second settings file;
/// empty when there is none.
std::string get_ini_filename(const Arguments& args);

/// Applies every item of settings-file text, line by line.
void apply_settings_text(Settings& settings, const std::string& text);

/// Applies every command-line argument that is a settings item, in order.
void get_commandline_parameters(Settings& settings, const Arguments& args);

/// The settings: the defaults, then vintarex.ini, the file that in= names
/// and the command line, each later source winning. A settings file that
/// cannot be read is reported in `messages` and passed over.
Settings read_settings(const Arguments& args, const FileReader& read_file,
                       Messages& messages);

#endif  // VINTAREX_SETTINGS_SETTINGS_READER_H_
