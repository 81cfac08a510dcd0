#include "run/run.h"

#include "conversion/conversion.h"
#include "fractint/entry_reader.h"
#include "output/include_file.h"
#include "output/redeclaration_file.h"
#include "run/banner.h"
#include "run/convert_all.h"
#include "run/display.h"
#include "run/entry_list.h"
#include "run/exit_status.h"
#include "run/single_run_names.h"
#include "run/usage.h"
#include "run/whole_file.h"
#include "settings/paths.h"
#include "settings/settings_check.h"

namespace {

void print(const Messages& messages, std::FILE* out) {
  for (const std::string& message : messages) {
    std::fwrite(message.data(), 1, message.size(), out);
  }
}

int fail(const Error& error, std::FILE* out) {
  print({error.message}, out);
  std::fflush(out);
  return exit_status(error.failure);
}

// The view the settings ask for: a manual view, or the entry `pn` of the
// parameter file.
Result<View> read_view(const Settings& settings) {
  if (std::optional<ManualView> manual = manual_view(settings)) {
    return View{*manual};
  }
  Result<std::string> entry = read_entry(
      parameter_file(settings), settings.parameter_name, read_dos_text);
  if (!entry.ok()) return entry.error();
  return View{ParameterEntry{std::move(entry.value())}};
}

// Writes the include file and, when `wt` is on, vintarex.inc, so that
// either both are written or neither is changed: every step that can fail
// for want of a directory, a permission or disk space is taken for both
// before either file is changed.
std::optional<Error> write_files(const Settings& settings,
                                 const Conversion& conversion) {
  const std::string& path = conversion.file.path;
  StagedFile include(
      path, conversion.text,
      settings.ta_flag ? WriteMode::kAppend : WriteMode::kReplace);
  if (auto error = include_file_error(path, include.staged())) return error;
  std::optional<StagedFile> redeclaration;
  if (settings.wt_flag) {
    redeclaration.emplace(output_file(settings, kVintarexIncFilename),
                          redeclaration_text(conversion.file.names),
                          WriteMode::kReplace);
    if (auto error = vintarex_inc_error(redeclaration->staged())) return error;
  }
  if (auto error = include_file_error(path, include.commit())) return error;
  if (!redeclaration) return std::nullopt;
  return vintarex_inc_error(redeclaration->commit());
}

}  // namespace

int run(const Arguments& args, const std::string& start_time, std::FILE* out,
        std::FILE* err) {
  if (asks_for_help(args)) {
    std::fputs(usage_text().c_str(), out);
    return kExitOk;
  }
  if (asks_for_version(args)) {
    std::fputs(version_text().c_str(), out);
    return kExitOk;
  }
  bool list = has_option(args, Option::kList);
  bool whole_file = list || has_option(args, Option::kAll);
  // The list's standard output is the table alone, to be cut with tools.
  std::FILE* notes = list ? err : out;
  SettingsReport read = read_settings(args, read_dos_text);
  print(read.messages, notes);
  std::fflush(notes);  // in the order they arose, where both streams are one
  print(read.warnings, err);
  std::fflush(err);
  if (!read.result.ok()) return fail(read.result.error(), notes);
  Settings settings = read.result.value();
  if (whole_file) {
    std::fputs(unused_settings_note(settings).c_str(), notes);
    settings = whole_file_settings(settings);
  }
  if (std::optional<Error> refused = check_settings(settings)) {
    return fail(*refused, notes);
  }
  if (list) return run_list(settings, out, err);
  if (settings.ab_flag) std::fputs(banner_text().c_str(), out);
  if (whole_file) return run_all(settings, start_time, out);

  Result<View> view = read_view(settings);
  if (!view.ok()) return fail(view.error(), out);
  Messages naming;
  OutputNames names = single_run_names(settings, naming);
  print(naming, out);
  ConversionReport report =
      convert(settings, names, view.value(), read_named_file, start_time);
  print(report.messages, out);
  if (!report.result.ok()) return fail(report.result.error(), out);
  const Conversion& conversion = report.result.value();
  if (std::optional<Error> error = write_files(settings, conversion)) {
    return fail(*error, out);
  }
  if (settings.do_flag) type_include_file(conversion.file.path, out);
  std::fflush(out);
  return kExitOk;
}
