#include "run/file_form.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/parallel.h"
#include "fractint/entry_names.h"
#include "fractint/entry_reader.h"
#include "fractint/three_d_source.h"
#include "run/convert_all.h"
#include "run/entry_list.h"
#include "run/exit_status.h"
#include "run/progress_line.h"
#include "run/whole_file.h"
#include "settings/paths.h"
#include "settings/settings_check.h"
#include "settings/settings_reader.h"

namespace {

const char kWarning[] = "vintarex: warning: ";

void tell(const std::string& text, std::FILE* err) {
  std::fputs(text.c_str(), err);
  std::fflush(err);
}

// An error as this form tells it: in one line after the program's name,
// then its detail.
int fail(const Error& error, std::FILE* err) {
  // The message may span lines and is joined into one; the detail is passed on as it is, so it has
  // to end its own last line.
  tell("vintarex: " + one_line(error.message) + "\n" + error.detail, err);
  return exit_status(error.failure);
}

Error refused(const std::string& why) {
  return Error{Failure::kUnusableValue, why};
}

// The settings of the form: Fractint's colours unless a source says
// otherwise, Fractint's folder `fractdir`, and vintarex.ini where there is
// one. FILE.par and --palette
// name files from the working folder.
Result<Settings> read_file_settings(const CommandLine& line,
                                    const std::string& file,
                                    const std::string& fractdir,
                                    std::FILE* err) {
  SettingsStart start;
  start.defaults.fractint_colors = true;
  start.defaults.fractdir = fractdir;
  start.report_missing_ini = false;
  start.give_reasons = true;
  SettingsReport read = read_settings(line, start, read_dos_file);
  for (const std::string& message : read.messages) {
    tell(kWarning + one_line(message) + "\n", err);
  }
  for (const std::string& warning : read.warnings) tell(warning, err);
  if (!read.result.ok()) return read.result.error();
  Settings settings = read.result.value();
  settings.parameter_filename = from_working_folder(settings, file);
  if (line.palette && settings.colormap_filename == *line.palette) {
    settings.colormap_filename = from_working_folder(settings, *line.palette);
  }
  return settings;
}

// The settings each entry is converted under: a single entry keeps the
// names ti and tn give it; more have names of their own.
Settings entry_settings(const Settings& settings, bool single, std::FILE* err) {
  Settings s = whole_file_settings(settings);
  // Single means one ENTRY on the command line. A file that happens to hold one entry, run as a
  // whole, does not count.
  if (single) {
    s.texture_include_filename = settings.texture_include_filename;
    s.pov_texture_name = settings.pov_texture_name;
    return s;
  }
  // Asked of the settings as read, since `s` has already lost what the note is about.
  std::string note = unused_settings_note(settings);
  if (!note.empty()) tell(kWarning + one_line(note) + "\n", err);
  return s;
}

// The entries of `all` that `names` name, found as Fractint finds them;
// nothing when a name is not found, which is told on `err` with the close
// names: the run stops before anything is converted.
std::optional<std::vector<ListedEntry>> named_entries(
    const std::vector<ListedEntry>& all, const std::vector<std::string>& names,
    const std::string& path, std::FILE* err) {
  // Kept in step with `all`, so that an index found here is also the index of the entry.
  std::vector<std::string> in_file;
  for (const ListedEntry& entry : all) in_file.push_back(entry.name);
  std::vector<ListedEntry> found;
  bool missing = false;
  // The result follows the order of the command line, not of the file. A miss does not end the
  // loop, so one run tells every name that is wrong.
  for (const std::string& name : names) {
    if (std::optional<size_t> k = find_entry_name(in_file, name)) {
      found.push_back(all[*k]);
      continue;
    }
    missing = true;
    fail({Failure::kInputMissing,
          "The parameter " + name + " was not found in the file " + path,
          entry_not_found_text(in_file, name, path)},
         err);
  }
  if (missing) return std::nullopt;
  return found;
}

int list(const Settings& settings, const std::string& path,
         const std::vector<ListedEntry>& entries, std::FILE* out,
         std::FILE* err) {
  // Applied again because entry_settings() gives a single entry its ti and tn back, and the table
  // is to be the same for one entry as for many.
  std::fputs(entries_table(whole_file_settings(settings), path, entries,
                           remembering_reader(read_named_file))
                 .c_str(),
             out);
  // Sent out before the notice below, so that the table comes first where both streams share a
  // terminal.
  std::fflush(out);
  if (entries.empty())
    tell("vintarex: There are no entries in the file " + path + "\n", err);
  return kExitOk;
}

}  // namespace

FileOperands file_operands(const std::vector<std::string>& operands,
                           const IsFile& is_file) {
  FileOperands result;
  if (operands.empty()) return result;
  result.file = operands[0];
  // A lone "@" is left as a file name, since nothing would remain without it.
  if (result.file.size() > 1 && result.file[0] == '@') {
    result.file.erase(0, 1);
    size_t slash = result.file.rfind('/');
    // For "@dir/a.par/x" the split gives dir/a.par and x. If the whole path is a file, as
    // "@dir/b.par" may be, it stays in one piece.
    if (slash != std::string::npos && !is_file(result.file)) {
      // Copied out before the resize cuts it off, and put ahead of the entries from the other
      // operands.
      result.entries.push_back(result.file.substr(slash + 1));
      result.file.resize(slash);
    }
  }
  result.entries.insert(result.entries.end(), operands.begin() + 1,
                        operands.end());
  return result;
}

int run_file_form(const CommandLine& line, const RunEnvironment& environment,
                  std::FILE* out, std::FILE* err) {
  FileOperands operands =
      file_operands(line.operands, [](const std::string& path) {
        struct stat status;
        return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
      });
  bool whole_file = operands.entries.empty();
  if (line.all && !whole_file) {
    return fail(refused("--all converts every entry of the file, and no ENTRY "
                        "is named with it"),
                err);
  }
  if (line.named && operands.entries.size() != 1 && !line.list) {
    return fail(refused("--name names the pigment of one entry: name one ENTRY "
                        "with it"),
                err);
  }
  Result<Settings> read =
      read_file_settings(line, operands.file, environment.fractdir, err);
  if (!read.ok()) return fail(read.error(), err);
  Settings settings =
      entry_settings(read.value(), operands.entries.size() == 1, err);
  if (std::optional<Error> refused = check_settings(settings)) {
    return fail(*refused, err);
  }
  std::string path = parameter_file(settings);
  ReadText text = read_dos_file(path);
  if (!text.ok()) return fail(unopened_parameter_file(path, text.error()), err);
  std::vector<ListedEntry> all = read_entries(text.value());
  std::optional<std::vector<ListedEntry>> entries =
      whole_file ? all : named_entries(all, operands.entries, path, err);
  if (!entries) return exit_status(Failure::kInputMissing);
  // An object raises the picture a 3-D entry names from the entry saving it.
  if (settings.object) entries = raise_three_d_entries(*entries, all);
  if (line.list) return list(settings, path, *entries, out, err);
  if (whole_file && std::all_of(all.begin(), all.end(), [](const auto& e) {
        return !definition_of(e.name).empty();
      })) {
    return fail({Failure::kInputMissing,
                 "There is no view to convert in the file " + path},
                err);
  }
  EntryRun run;
  run.entries = *entries;
  run.whole_file = whole_file;
  run.to_output = line.output && *line.output == "-";
  run.make_folder = line.output && !run.to_output;
  // Not cut to the eight characters of DOS: each file takes its whole entry
  // name.
  run.naming = IncludeNaming::kWholeName;
  run.telling = line.quiet || run.to_output ? Telling::kQuiet : Telling::kFiles;
  run.threads = core_threads();
  run.progress = progress_terminal(err, line.quiet);
  return run_entries(settings, path, run, environment.start_time, out, err);
}
