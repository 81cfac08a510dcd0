// Reads the settings from vintarex.ini, a second settings file and the
// command line.
#ifndef VINTAREX_SETTINGS_SETTINGS_READER_H_
#define VINTAREX_SETTINGS_SETTINGS_READER_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/messages.h"
#include "base/text_file.h"
#include "settings/command_line.h"
#include "settings/settings.h"

/// What reading the settings gave.
struct SettingsReport {
  Messages messages;  // for standard output: settings files that are missing
  Messages warnings;  // for standard error: what was not taken as written
  Result<Settings> result;  // or the error of a value its key refuses
};

/// The value of the first in= argument, naming the second settings file;
/// empty when there is none.
std::string get_ini_filename(const Arguments& args);

/// Applies every item of settings-file text, line by line, to `settings`;
/// `where` names the file in warnings and errors. Items that are not taken
/// as written are reported in `warnings`; the error of the first value that
/// its key refuses is returned, after the other items have been applied.
std::optional<Error> apply_settings_text(Settings& settings,
                                         const std::string& text,
                                         const std::string& where,
                                         Messages& warnings);

/// Applies every command-line argument that is a settings item, in order,
/// as apply_settings_text() applies the items of a file. Other arguments are
/// passed over without a word: a tool may take them for something else.
std::optional<Error> get_commandline_parameters(Settings& settings,
                                                const Arguments& args,
                                                Messages& warnings);

/// What the settings start from, before any source.
struct SettingsStart {
  Settings defaults;
  bool report_missing_ini = true;  // a missing vintarex.ini is a message
  bool give_reasons = false;       // the message says why a file was not read
};

/// The settings: `start`'s defaults, then vintarex.ini, the file that the
/// first in= item of `line` names and the items of `line`, each later
/// source winning. A settings file that cannot be read is reported in the
/// messages ("NAME could not be opened", then ": " and the system's reason
/// with `give_reasons`) and passed over. Items with an unknown key, values not
/// taken as written, and words that are neither an item nor an option are
/// warned about.
SettingsReport read_settings(const CommandLine& line,
                             const SettingsStart& start,
                             const ReasonedReader& read_file);

#endif  // VINTAREX_SETTINGS_SETTINGS_READER_H_
