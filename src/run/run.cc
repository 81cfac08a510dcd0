/*
 * Carries out one command line and returns the exit status. Help and version are answered first, a
 * command line naming a file goes to the file form, and the rest runs on settings: they are read
 * and checked, then lead to a list, a conversion of the whole file or a single run. A single run
 * passes from view to names to conversion to a batch of files, which is written last. Failures
 * travel back as results and become a message and a status in one helper.
 */
#include "run/run.h"

#include "base/parallel.h"
#include "conversion/conversion.h"
#include "fractint/entry_reader.h"
#include "fractint/three_d_source.h"
#include "output/file_batch.h"
#include "output/output_folder.h"
#include "run/banner.h"
#include "run/convert_all.h"
#include "run/display.h"
#include "run/entry_list.h"
#include "run/exit_status.h"
#include "run/file_form.h"
#include "run/progress_line.h"
#include "run/run_files.h"
#include "run/single_run_names.h"
#include "run/usage.h"
#include "run/whole_file.h"
#include "settings/paths.h"
#include "settings/settings_check.h"
#include "settings/settings_reader.h"

namespace {

// A null stream means silence, which is how -q drops notes without a test at each call.
void print(const Messages& messages, std::FILE* out) {
  if (out == nullptr) return;
  for (const std::string& message : messages) {
    std::fwrite(message.data(), 1, message.size(), out);
  }
}

// The stream must not be null here: fflush on null would flush every open output stream.
int fail(const Error& error, std::FILE* out) {
  print({error.message, error.detail}, out);
  std::fflush(out);
  return exit_status(error.failure);
}

// The view the settings ask for: a manual view, or the entry `pn` of the
// parameter file, which then takes the name the file gives it.
Result<View> read_view(Settings& settings) {
  // A manual view wins, and the parameter file is then not read at all.
  if (std::optional<ManualView> manual = manual_view(settings)) {
    return View{*manual};
  }
  const std::string path = parameter_file(settings);
  Result<FoundEntry> entry =
      read_entry(path, settings.parameter_name, read_dos_file);
  if (!entry.ok()) return entry.error();
  // This changes the caller's settings, so the view has to be read before the output names are
  // worked out from them.
  settings.parameter_name = entry.value().name;
  // The whole file is read again only for an object, since raising needs its other entries. If
  // that second read fails, the entry is used as it was found.
  ReadText text = settings.object ? read_dos_file(path) : ReadText{""};
  if (settings.object && text.ok()) {
    // An object raises the picture a 3-D entry names from the entry saving
    // it.
    std::vector<ListedEntry> raised =
        raise_three_d_entries({{entry.value().name, entry.value().entry}},
                              read_entries(text.value()));
    return View{std::move(*raised[0].entry)};
  }
  return View{std::move(entry.value().entry)};
}

// The files of a single run: the include file, its picture if it shows one
// and, when `wt` is on, vintarex.inc, written together.
Result<FileBatch> single_run_files(const Settings& settings,
                                   const Conversion& conversion,
                                   std::FILE* terminal) {
  // The progress callback refers to this local line, so it must not be called after this function
  // returns.
  ProgressLine line;
  line.terminal = terminal;
  DrawControl control;
  control.threads = core_threads();
  const PictureFile* picture = shown_picture(conversion.file);
  int drawing = -1;
  if (picture) {
    drawing = begin_drawing(line, picture->name);
    control.progress = drawing_progress(line, drawing);
  }
  Result<FileBatch> files = view_files(settings, conversion, control);
  // Ended before the result is looked at, so the line is gone from the terminal even when making
  // the files failed and an error message follows.
  if (picture) end_drawing(line, drawing);
  if (files.ok() && settings.write_vintarex_inc) {
    add_vintarex_inc(files.value(), settings, conversion.file.names);
  }
  return files;
}

// The key=value form: settings only, with the options of the
// FILE.par form that mean a setting or where the output goes.
int run_settings_form(const CommandLine& line,
                      const RunEnvironment& environment, std::FILE* out,
                      std::FILE* err) {
  const std::string& start_time = environment.start_time;
  bool list = line.list;
  bool whole_file = list || line.all;
  // A lone "-" sends the include text to standard output; another value of -o has a folder made
  // before the files are written.
  bool to_output = line.output && *line.output == "-";
  bool make_folder_first = line.output && !to_output;
  if (line.all && !list && to_output) {
    return fail({Failure::kUnusableValue,
                 "vintarex: -o - takes the FILE.par form: vintarex -o - "
                 "FILE.par\n"},
                err);
  }
  // Standard output is the table of the list, or the include text, alone;
  // with -q there is none.
  std::FILE* errors = list || to_output || line.quiet ? err : out;
  // With -q the notes have no stream, while errors still go to `err`.
  std::FILE* progress = line.quiet ? nullptr : errors;
  SettingsStart start;
  start.defaults.fractdir = environment.fractdir;
  SettingsReport read = read_settings(line, start, read_dos_file);
  // Messages and warnings are printed before the result is checked, so a failed read still shows
  // what came up on the way.
  print(read.messages, progress);
  if (progress != nullptr) std::fflush(progress);  // in the order they arose
  print(read.warnings, err);
  std::fflush(err);
  if (!read.result.ok()) return fail(read.result.error(), errors);
  Settings settings = read.result.value();
  // Only a colormap name still equal to the palette of the command line is taken from the working
  // folder; a different name in the settings is left alone.
  if (line.palette && settings.colormap_filename == *line.palette) {
    settings.colormap_filename = from_working_folder(settings, *line.palette);
  }
  if (whole_file) {
    // The note has to be made from the settings as given, before the next step replaces them.
    if (progress != nullptr) {
      std::fputs(unused_settings_note(settings).c_str(), progress);
    }
    settings = whole_file_settings(settings);
  }
  // The check follows the whole-file changes, so it sees the settings that the run will use.
  if (std::optional<Error> refused = check_settings(settings)) {
    return fail(*refused, errors);
  }
  if (list) return run_list(settings, out, err);
  // With "-o -" the banner would mix into the include text on standard output, so it is left out.
  bool banner = settings.print_banner && !line.quiet && !to_output;
  if (banner) std::fputs(banner_text().c_str(), out);
  if (whole_file) {
    return run_all(settings, start_time,
                   line.quiet ? Telling::kQuiet : Telling::kClassic,
                   make_folder_first, out, err, core_threads(),
                   progress_terminal(err, line.quiet));
  }

  Result<View> view = read_view(settings);
  if (!view.ok()) return fail(view.error(), errors);
  Messages naming;
  OutputNames names = single_run_names(settings, naming);
  print(naming, progress);
  ConversionReport report =
      convert(settings, names, view.value(), read_named_file, start_time);
  // Diagnostics come out first, so they are seen even when the conversion failed.
  print(texts_of(report.diagnostics), progress);
  if (!report.result.ok()) return fail(report.result.error(), errors);
  const Conversion& conversion = report.result.value();
  // This path returns before any picture is drawn or file written; a picture the include text
  // shows is therefore only warned about, on `err`, which keeps the text on `out` unmixed.
  if (to_output) {
    std::fwrite(conversion.text.data(), 1, conversion.text.size(), out);
    std::fflush(out);
    if (shown_picture(conversion.file)) {
      std::fputs(
          unwritten_picture_warning(*shown_picture(conversion.file)).c_str(),
          err);
    }
    return kExitOk;
  }
  // The files are made ready before the folder is created, so a failure in drawing leaves no new
  // folder behind. The folder in turn has to exist before the batch is written.
  Result<FileBatch> files = single_run_files(
      settings, conversion, progress_terminal(err, line.quiet));
  if (!files.ok()) return fail(files.error(), errors);
  if (make_folder_first) {
    if (auto error = make_folder(settings.povray_path)) {
      return fail(*error, errors);
    }
  }
  if (std::optional<Error> error = write_batch(files.value())) {
    return fail(*error, errors);
  }
  // Shown only after the batch was written without error, because the include file is named here
  // by its path.
  if (settings.show_include && !line.quiet) {
    type_include_file(conversion.file.path, out);
  }
  std::fflush(out);
  return kExitOk;
}

}  // namespace

int run(const Arguments& args, const RunEnvironment& environment,
        std::FILE* out, std::FILE* err) {
  Result<CommandLine> parsed = parse_command_line(args);
  if (!parsed.ok()) return fail(parsed.error(), err);
  const CommandLine& line = parsed.value();
  // Help is tested before version, so asking for both prints the usage alone. Neither reads any
  // settings.
  if (line.help) {
    std::fputs(usage_text().c_str(), out);
    return kExitOk;
  }
  if (line.version) {
    std::fputs(version_text().c_str(), out);
    return kExitOk;
  }
  if (names_a_file(line)) return run_file_form(line, environment, out, err);
  return run_settings_form(line, environment, out, err);
}
