#include "run/convert_all.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/parallel.h"
#include "fractint/three_d_source.h"
#include "output/contact_sheet.h"
#include "output/file_batch.h"
#include "output/output_folder.h"
#include "run/exit_status.h"
#include "run/naming_plan.h"
#include "run/progress_line.h"
#include "run/run_files.h"
#include "run/whole_file.h"
#include "settings/paths.h"

namespace {

// What every step of a run reads, and what it has done.
struct Context {
  const Settings& settings;
  const std::string& path;
  const EntryRun& run;
  const std::string& start_time;
  std::FILE* out;
  std::FILE* err;
  FileReader palettes;  // each palette file read once
  Columns columns;
  Counts counts;
  int failure_status = 0;  // of the last view that failed
  std::vector<SheetTile> tiles;
  bool folder_made = false;
  ProgressLine& progress;
};

void print(const Told& told, std::FILE* out, std::FILE* err) {
  std::fputs(told.out.c_str(), out);
  std::fputs(told.err.c_str(), err);
}

void print(const Told& told, Context& ctx) {
  if (!told.out.empty() || !told.err.empty()) clear_progress(ctx.progress);
  print(told, ctx.out, ctx.err);
}

// What converting an entry gives before anything of it is told or
// written: made for many entries at once.
struct Prepared {
  ConversionReport report;
  std::optional<Result<FileBatch>> files;  // of a view converted, to write
};

// Converts an entry and draws the picture it shows, on the threads of the
// run, telling the progress line how the drawing goes.
Prepared prepare_view(const PlannedEntry& p, const Context& ctx) {
  Prepared prepared{convert_listed(p.settings, ctx.path, p.entry, p.names,
                                   ctx.palettes, ctx.start_time),
                    std::nullopt};
  if (!prepared.report.result.ok() || ctx.run.to_output) return prepared;
  const Conversion& conversion = prepared.report.result.value();
  const PictureFile* picture = shown_picture(conversion.file);
  DrawControl control;
  control.threads = ctx.run.threads;
  int drawing = -1;
  if (picture) {
    drawing = begin_drawing(ctx.progress, picture->name);
    control.progress = drawing_progress(ctx.progress, drawing);
  }
  prepared.files = view_files(p.settings, conversion, control);
  if (picture) end_drawing(ctx.progress, drawing);
  return prepared;
}

int fail(const Error& error, Telling telling, std::FILE* out, std::FILE* err) {
  print(stopped(telling, error), out, err);
  std::fflush(telling == Telling::kClassic ? out : err);
  return exit_status(error.failure);
}

// Writes the files of a converted view, making the folder first if the run
// makes it.
std::optional<Error> write_view(const PlannedEntry& p,
                                const Result<FileBatch>& files, Context& ctx) {
  if (!files.ok()) return files.error();
  if (ctx.run.make_folder && !ctx.folder_made) {
    if (auto error = make_folder(p.settings.povray_path)) return error;
    ctx.folder_made = true;
  }
  return write_batch(files.value());
}

// Converts one view and writes its files, or its text on `out`; an error is
// one that stops the run.
std::optional<Error> convert_view(const PlannedEntry& p, Prepared& prepared,
                                  Context& ctx) {
  Counts& counts = ctx.counts;
  ++counts.views;
  const ConversionReport& report = prepared.report;
  Outcome outcome = outcome_of(report, p.entry);
  if (!p.defines.empty())
    outcome.text = "not a view: " + p.defines + " definition";
  print(conversion_messages(ctx.run.telling, p.settings,
                            texts_of(report.diagnostics)),
        ctx);
  if (!report.result.ok()) {
    ++counts.failed;
    ctx.failure_status = outcome.status;
    print(not_converted(ctx.run.telling, ctx.columns, p, outcome,
                        report.result.error()),
          ctx);
    return std::nullopt;
  }
  const Conversion& conversion = report.result.value();
  ++counts.converted;
  if (!outcome.text.empty()) ++counts.warned;
  if (ctx.run.to_output) {
    std::fwrite(conversion.text.data(), 1, conversion.text.size(), ctx.out);
    if (shown_picture(conversion.file)) {
      std::fputs(
          unwritten_picture_warning(*shown_picture(conversion.file)).c_str(),
          ctx.err);
    }
    return std::nullopt;
  }
  if (auto error = write_view(p, *prepared.files, ctx)) return error;
  ctx.tiles.push_back(SheetTile{p.entry.name, p.names,
                                shown_picture(conversion.file) != nullptr});
  print(converted(ctx.run.telling, ctx.columns, p, conversion.file, outcome),
        ctx);
  return std::nullopt;
}

// Writes the contact sheet of a whole file and, with `wt`, vintarex.inc for
// the last texture: both, or neither changed.
std::optional<Error> write_last(const Context& ctx,
                                const std::string& sheet_path) {
  FileBatch files;
  if (ctx.run.whole_file) {
    add_contact_sheet(files, ctx.settings, sheet_path, ctx.tiles);
  }
  if (ctx.settings.write_vintarex_inc) {
    add_vintarex_inc(files, ctx.settings, ctx.tiles.back().names);
  }
  return write_batch(files);
}

// The status of a run in which some views did not convert: a single one's
// own, as a run of it alone ends.
int failed_status(const Context& ctx) {
  if (ctx.run.telling != Telling::kClassic && !ctx.run.whole_file &&
      ctx.run.entries.size() == 1) {
    return ctx.failure_status;
  }
  return kExitNotAllConverted;
}

}  // namespace

int run_entries(const Settings& settings, const std::string& path,
                const EntryRun& run, const std::string& start_time,
                std::FILE* out, std::FILE* err) {
  std::vector<PlannedEntry> plans =
      plan_names(settings, run.entries, run.whole_file, run.naming);
  ProgressLine progress;
  progress.terminal = run.progress;
  Context ctx{settings,
              path,
              run,
              start_time,
              out,
              err,
              remembering_reader(read_named_file),
              columns_of(plans),
              Counts{},
              0,
              {},
              false,
              progress};
  print(opening(run.telling, path), ctx);
  // Entries are converted and drawn on many threads, a few ahead of the one
  // told and written, which are told and written in order.
  auto passed = [&](const PlannedEntry& p) {
    return !p.defines.empty() && run.whole_file;
  };
  std::optional<Error> stopping;
  make_in_order(
      static_cast<int64_t>(plans.size()), run.threads, 2 * run.threads,
      [&](int64_t i) -> std::optional<Prepared> {
        const PlannedEntry& p = plans[static_cast<size_t>(i)];
        if (passed(p)) return std::nullopt;
        return prepare_view(p, ctx);
      },
      [&](int64_t i, std::optional<Prepared> prepared) {
        const PlannedEntry& p = plans[static_cast<size_t>(i)];
        if (!prepared) {
          ++ctx.counts.skipped;
          print(passed_over(run.telling, ctx.columns, p), ctx);
        } else if (auto error = convert_view(p, *prepared, ctx)) {
          stopping = error;
          return false;
        }
        std::fflush(out);
        return true;
      });
  if (stopping) {
    clear_progress(progress);
    return fail(*stopping, run.telling, out, err);
  }
  print(summary(run.telling, ctx.counts), ctx);
  if (ctx.counts.converted == 0) {
    std::fflush(out);
    return failed_status(ctx);
  }
  std::string sheet =
      output_file(settings, sheet_filename(settings.parameter_filename));
  if (!run.to_output) {
    if (auto error = write_last(ctx, sheet)) {
      return fail(*error, run.telling, out, err);
    }
    print(last_files(run.telling, settings, sheet,
                     ctx.tiles.back().names.pov_texture_name,
                     static_cast<int>(ctx.tiles.size()), run.whole_file),
          ctx);
  }
  std::fflush(out);
  return ctx.counts.failed > 0 ? failed_status(ctx) : kExitOk;
}

int run_all(const Settings& settings, const std::string& start_time,
            Telling telling, bool make_folder, std::FILE* out, std::FILE* err,
            int threads, std::FILE* progress) {
  std::string path = parameter_file(settings);
  ReadText text = read_dos_file(path);
  if (!text.ok()) {
    return fail(unopened_parameter_file(path, text.error()), telling, out, err);
  }
  EntryRun run;
  run.entries = read_entries(text.value());
  if (settings.object) {
    run.entries = raise_three_d_entries(run.entries, run.entries);
  }
  run.make_folder = make_folder;
  run.telling = telling;
  run.threads = threads;
  run.progress = progress;
  if (std::all_of(run.entries.begin(), run.entries.end(),
                  [](const ListedEntry& e) {
                    return !definition_of(e.name).empty();
                  })) {
    return fail(
        {Failure::kInputMissing,
         "\n\nThere is no view to convert in the file " + path + "\n\n"},
        telling, out, err);
  }
  return run_entries(settings, path, run, start_time, out, err);
}
