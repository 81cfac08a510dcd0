// What --list and --all share: which entries of a parameter file are views,
// the settings each is converted under, and how its conversion went, told in
// one line.
#ifndef VINTAREX_RUN_WHOLE_FILE_H_
#define VINTAREX_RUN_WHOLE_FILE_H_

#include <string>

#include "base/text_file.h"
#include "conversion/conversion.h"
#include "fractint/entry_reader.h"
#include "settings/output_names.h"
#include "settings/settings.h"

/// The lines of `message` without their leading and trailing blanks, joined
/// with one blank: a message as a report of one line per view gives it.
std::string one_line(const std::string& message);

/// `settings` without those that name or place one view (ti, tn, wi, mg, xc
/// and yc): over a whole file every entry has its own names and view.
Settings whole_file_settings(const Settings& settings);

/// A line that names the settings among ti, tn, wi and mg that are set and
/// that whole_file_settings() leaves out; empty when none is.
std::string unused_settings_note(const Settings& settings);

/// What the entry `name` defines for views to use, when it is no view:
/// Converts `entry` of the parameter file at `path` as a single run with
/// pn=NAME would, into an include file named by `names`.
ConversionReport convert_listed(const Settings& settings,
                                const std::string& path,
                                const ListedEntry& entry,
                                const OutputNames& names,
                                const FileReader& read_palette,
                                const std::string& start_time);

/// How the conversion of an entry went.
struct Outcome {
  int status;  // what a single run of the entry ends with; 0: converted
  // When converted, its warnings, joined with "; " (empty: none); else the
  // reason, in one line.
  std::string text;
};

/// The outcome of `report`, the conversion of `entry`.
Outcome outcome_of(const ConversionReport& report, const ListedEntry& entry);

#endif  // VINTAREX_RUN_WHOLE_FILE_H_
