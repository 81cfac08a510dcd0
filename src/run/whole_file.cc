/*
 * Supports the commands that go through a whole parameter file. The settings are first stripped of
 * what belongs to one view, each listed entry is then converted under them by convert_listed(),
 * and outcome_of() turns its report into an exit status and one line of text. A failed entry is
 * reported as a value like any other, so the caller can go on to the next.
 */
#include "run/whole_file.h"

#include "run/exit_status.h"

std::string one_line(const std::string& message) {
  std::string line;
  for (const std::string& part : split_lines(message)) {
    size_t start = part.find_first_not_of(" \t\n");
    // Lines of blanks alone are skipped, so the line feeds around a message leave no extra blanks
    // in the result.
    if (start == std::string::npos) continue;
    size_t end = part.find_last_not_of(" \t\n");
    if (!line.empty()) line += ' ';
    line += part.substr(start, end + 1 - start);
  }
  return line;
}

namespace {

// Why `entry` did not convert, where the error's own message says it less
// plainly or not at all.
std::string reason(const Error& error, const ListedEntry& entry) {
  // Asked before the failure is looked at, so an entry with no view gets this reason whatever
  // error its conversion ended with. An entry that could not be read has no content to ask about
  // and goes on to the tests below.
  if (entry.entry &&
      fractint::view_item(*entry.entry) == fractint::ViewItem::kNone) {
    return "it has neither corners= nor center-mag=";
  }
  if (error.failure == Failure::kNoLeftEdge) {
    return "the view's left edge has length 0";
  }
  return one_line(error.message);
}

}  // namespace

Settings whole_file_settings(const Settings& settings) {
  Settings s = settings;
  // Empty and 0 are the values that stand for "not set", as unused_settings_note() tests them too.
  s.texture_include_filename.clear();
  s.pov_texture_name.clear();
  s.width = s.magnification = s.xcenter = s.ycenter = 0;
  return s;
}

// Needs the settings as the user gave them: after whole_file_settings() the four are cleared and
// the note would be empty. With ti and mg set, it begins "ti, mg left out".
std::string unused_settings_note(const Settings& settings) {
  std::string keys;
  auto add = [&](bool set, const char* key) {
    if (set) keys += std::string(keys.empty() ? "" : ", ") + key;
  };
  add(!settings.texture_include_filename.empty(), "ti");
  add(!settings.pov_texture_name.empty(), "tn");
  add(settings.width != 0, "wi");
  add(settings.magnification != 0, "mg");
  if (keys.empty()) return "";
  return "\n" + keys +
         " left out: every entry of a whole file is converted with its own "
         "names and view.\n";
}

ConversionReport convert_listed(const Settings& settings,
                                const std::string& path,
                                const ListedEntry& entry,
                                const OutputNames& names,
                                const FileReader& read_palette,
                                const std::string& start_time) {
  if (!entry.entry) {
    // The file ends inside a comment or a line join of it, as a single run
    // finds it too.
    return ConversionReport{
        {},
        Error{Failure::kInputMissing, "\n\nThe parameter " + entry.name +
                                          " was not found in the file " + path +
                                          "\n\n"},
        false};
  }
  // Works on a copy, so the name of one entry does not carry over to the next. Nothing but the
  // name is changed here; clearing the settings of a single view is left to whole_file_settings().
  Settings s = settings;
  s.parameter_name = entry.name;
  return convert(s, names, *entry.entry, read_palette, start_time);
}

Outcome outcome_of(const ConversionReport& report, const ListedEntry& entry) {
  if (!report.result.ok()) {
    return {exit_status(report.result.error().failure),
            reason(report.result.error(), entry)};
  }
  // A conversion with warnings still counts as converted: the status stays kExitOk and the text
  // holds them, as in "first; second".
  std::string warnings;
  for (const std::string& warning : briefs_of(report.diagnostics)) {
    warnings += (warnings.empty() ? "" : "; ") + warning;
  }
  return {kExitOk, warnings};
}
