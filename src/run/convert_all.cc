#include "run/convert_all.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "fractint/entry_reader.h"
#include "output/contact_sheet.h"
#include "output/file_batch.h"
#include "output/output_folder.h"
#include "output/redeclaration_file.h"
#include "run/exit_status.h"
#include "run/run_files.h"
#include "run/whole_file.h"
#include "settings/paths.h"
#include "settings/unique_names.h"

namespace {

// Who holds the names the run writes besides the include files.
const char kConverter[] = "vintarex itself";

// An entry with what the run makes of it. Names are given to every view in
// file order before any is converted, so that a view's names do not hang on
// whether the views before it convert.
struct Planned {
  ListedEntry entry;
  std::string defines;  // not empty: no view, which is passed over
  Settings settings;    // pn its name; cn the colour map's name if renamed
  OutputNames names;
  std::vector<Renaming> renamings;
};

TakenNames converters_names() {
  TakenNames taken;
  taken.files[kVintarexIncFilename] = kConverter;
  taken.identifiers["vintarex"] = kConverter;
  taken.identifiers[kSheetMacro] = kConverter;
  return taken;
}

// A colour map declared on its own takes an identifier of the run as well.
void name_colormap(Planned& p, TakenNames& taken) {
  if (p.settings.ce_flag || !p.entry.body) return;
  Messages unused;
  ColorSource source = entry_color_source(p.settings, *p.entry.body, unused);
  std::string wanted =
      colormap_name(p.settings, p.names.pov_texture_name, source);
  std::string given =
      take_colormap_name(taken, wanted, p.entry.name, p.renamings);
  if (given != wanted) p.settings.pov_colormap_name = given;
}

void name_view(Planned& p, TakenNames& taken) {
  const std::string& name = p.entry.name;
  p.settings.parameter_name = name;
  OutputNames wanted = derive_output_names(p.settings);
  p.names.texture_include_filename =
      take_file_name(taken, wanted.texture_include_filename, name, p.renamings);
  p.names.pov_texture_name =
      take_pigment_name(taken, wanted.pov_texture_name, name, p.renamings);
  name_colormap(p, taken);
}

// Over a whole file definitions are passed over; named, each is tried as a
// view and fails as one.
std::vector<Planned> plan(const Settings& settings,
                          const std::vector<ListedEntry>& entries,
                          bool whole_file) {
  TakenNames taken = converters_names();
  std::vector<Planned> plans;
  for (const ListedEntry& entry : entries) {
    Planned p{entry, definition_of(entry.name), settings, {}, {}};
    if (p.defines.empty() || !whole_file) name_view(p, taken);
    plans.push_back(std::move(p));
  }
  return plans;
}

std::string padded(const std::string& text, size_t width) {
  return text + std::string(width - std::min(width, text.size()), ' ');
}

// The widths of the name and file columns.
struct Columns {
  size_t name = 0;
  size_t file = 1;
};

Columns columns_of(const std::vector<Planned>& plans) {
  Columns c;
  for (const Planned& p : plans) {
    c.name = std::max(c.name, p.entry.name.size());
    c.file = std::max(c.file, p.names.texture_include_filename.size());
  }
  return c;
}

// What the run has done so far.
struct Tally {
  int views = 0;
  int converted = 0;
  int warned = 0;
  int failed = 0;
  int skipped = 0;
  int failure_status = 0;  // of the last view that failed
  std::vector<SheetTile> tiles;
};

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
  Tally tally;
  bool folder_made;

  bool classic() const { return run.telling == Telling::kClassic; }
  // Where an error that stops the run goes.
  std::FILE* errors() const { return classic() ? out : err; }
};

void print_line(std::FILE* out, const Columns& c, const std::string& name,
                const std::string& file, const std::string& result) {
  std::string line = "  " + padded(name, c.name) + "  " + padded(file, c.file) +
                     "  " + result + "\n";
  std::fputs(line.c_str(), out);
}

// Tells of a file written, in a line of its own: what it holds, names that
// were taken, and warnings in brief.
void tell_file(const Context& ctx, const std::string& path,
               const std::string& what) {
  if (ctx.run.telling != Telling::kFiles) return;
  std::string line = path + ": " + what + "\n";
  std::fputs(line.c_str(), ctx.out);
}

// What a picture the pigment shows is, in a few words.
std::string picture_note(const IncludeFile& file) {
  if (!file.picture) return "";
  return "a picture of " + std::to_string(file.picture->width) + "x" +
         std::to_string(file.picture->height) + " pixels, " +
         file.picture->name;
}

void tell_converted(const Context& ctx, const Planned& p,
                    const IncludeFile& file, const Outcome& outcome) {
  const std::string picture = picture_note(file);
  if (ctx.classic()) {
    std::string result = "converted";
    if (!picture.empty()) result += ", " + picture;
    if (!outcome.text.empty()) result += "; warning: " + outcome.text;
    print_line(ctx.out, ctx.columns, p.entry.name,
               p.names.texture_include_filename, result);
    for (const Renaming& r : p.renamings) {
      std::string line = "    " + r.wanted + " is taken by " + r.holder + ": " +
                         r.given + " instead\n";
      std::fputs(line.c_str(), ctx.out);
    }
    return;
  }
  std::string what = "pigment " + p.names.pov_texture_name;
  if (p.names.pov_texture_name != p.entry.name) {
    what += " (entry " + p.entry.name + ")";
  }
  if (!picture.empty()) what += ", " + picture;
  for (const Renaming& r : p.renamings) {
    what += "; " + r.wanted + " is taken by " + r.holder;
  }
  if (!outcome.text.empty()) what += "; warning: " + outcome.text;
  tell_file(ctx, file.path, what);
}

void tell_not_converted(const Context& ctx, const Planned& p,
                        const Outcome& outcome, const Error& error) {
  if (ctx.classic()) {
    print_line(ctx.out, ctx.columns, p.entry.name, "-",
               "not converted: " + outcome.text);
    return;
  }
  std::string text = "vintarex: " + p.entry.name +
                     ": not converted: " + outcome.text + "\n" + error.detail;
  std::fputs(text.c_str(), ctx.err);
}

// Converts one view and writes its include file, or its text on `out`; an
// error is one that stops the run.
std::optional<Error> convert_view(const Planned& p, Context& ctx) {
  Tally& tally = ctx.tally;
  ++tally.views;
  ConversionReport report = convert_listed(
      p.settings, ctx.path, p.entry, p.names, ctx.palettes, ctx.start_time);
  Outcome outcome = outcome_of(report, p.entry);
  if (!p.defines.empty())
    outcome.text = "not a view: " + p.defines + " definition";
  if (!ctx.classic() && p.settings.cc_flag) {
    for (const std::string& message : report.messages) {
      std::fputs(message.c_str(), ctx.err);
    }
  }
  if (!report.result.ok()) {
    ++tally.failed;
    tally.failure_status = outcome.status;
    tell_not_converted(ctx, p, outcome, report.result.error());
    return std::nullopt;
  }
  const Conversion& conversion = report.result.value();
  ++tally.converted;
  if (!outcome.text.empty()) ++tally.warned;
  if (ctx.run.to_output) {
    std::fwrite(conversion.text.data(), 1, conversion.text.size(), ctx.out);
    if (conversion.file.picture) {
      std::fputs(unwritten_picture_warning(*conversion.file.picture).c_str(),
                 ctx.err);
    }
    return std::nullopt;
  }
  Result<FileBatch> files = view_files(p.settings, conversion);
  if (!files.ok()) return files.error();
  if (ctx.run.make_folder && !ctx.folder_made) {
    if (auto error = make_folder(p.settings.povray_path)) return error;
    ctx.folder_made = true;
  }
  if (auto error = write_batch(files.value())) return error;
  tally.tiles.push_back(
      SheetTile{p.entry.name, p.names, conversion.file.picture.has_value()});
  tell_converted(ctx, p, conversion.file, outcome);
  return std::nullopt;
}

std::string summary(const Tally& t) {
  std::string text =
      "\n" + std::to_string(t.views) + (t.views == 1 ? " view: " : " views: ") +
      std::to_string(t.converted) + " converted (" + std::to_string(t.warned) +
      " with warnings), " + std::to_string(t.failed) + " not converted";
  if (t.skipped > 0) {
    text += "; " + std::to_string(t.skipped) +
            " formula, IFS or L-system definition" +
            (t.skipped == 1 ? "" : "s") + " passed over";
  }
  return text + ".\n";
}

// Writes the contact sheet of a whole file and, with `wt`, vintarex.inc for
// the last texture: both, or neither changed.
std::optional<Error> write_last(const Context& ctx,
                                const std::string& sheet_path) {
  FileBatch files;
  if (ctx.run.whole_file) {
    add_contact_sheet(files, ctx.settings, sheet_path, ctx.tally.tiles);
  }
  if (ctx.settings.wt_flag) {
    add_vintarex_inc(files, ctx.settings, ctx.tally.tiles.back().names);
  }
  return write_batch(files);
}

int fail(const Error& error, std::FILE* out, bool classic) {
  std::string text = error.message + error.detail;
  if (!classic)
    text = "vintarex: " + one_line(error.message) + "\n" + error.detail;
  std::fputs(text.c_str(), out);
  std::fflush(out);
  return exit_status(error.failure);
}

// The status of a run in which some views did not convert: a single one's
// own, as a run of it alone ends.
int failed_status(const Context& ctx) {
  if (!ctx.classic() && !ctx.run.whole_file && ctx.run.entries.size() == 1) {
    return ctx.tally.failure_status;
  }
  return kExitNotAllConverted;
}

// Tells what the run wrote last.
void tell_last(const Context& ctx, const std::string& sheet) {
  const Settings& settings = ctx.settings;
  const std::string& last = ctx.tally.tiles.back().names.pov_texture_name;
  const std::string sheet_name = sheet_filename(settings.parameter_filename);
  if (ctx.classic()) {
    if (settings.wt_flag) {
      std::fprintf(ctx.out, "\nvintarex.inc re-declares %s.\n", last.c_str());
    }
    std::fprintf(ctx.out,
                 "\nThe contact sheet %s shows the %d textures; render it in "
                 "its folder:\n  povray +W800 +H600 %s\n",
                 sheet.c_str(), ctx.tally.converted, sheet_name.c_str());
    return;
  }
  if (settings.wt_flag) {
    tell_file(ctx, output_file(settings, kVintarexIncFilename),
              "pigment vintarex, the same as " + last);
  }
  if (ctx.run.whole_file) {
    int shown = static_cast<int>(ctx.tally.tiles.size());
    tell_file(ctx, sheet,
              "contact sheet of " + std::to_string(shown) +
                  (shown == 1 ? " pigment" : " pigments") +
                  "; render it in its folder: povray +W800 +H600 " +
                  sheet_name);
  }
}

}  // namespace

int run_entries(const Settings& settings, const std::string& path,
                const EntryRun& run, const std::string& start_time,
                std::FILE* out, std::FILE* err) {
  std::vector<Planned> plans = plan(settings, run.entries, run.whole_file);
  Context ctx{settings,
              path,
              run,
              start_time,
              out,
              err,
              remembering_reader(read_named_file),
              columns_of(plans),
              Tally{},
              false};
  if (ctx.classic()) {
    std::fprintf(out, "\nConverting the entries of %s:\n\n", path.c_str());
  }
  for (const Planned& p : plans) {
    if (!p.defines.empty() && run.whole_file) {
      ++ctx.tally.skipped;
      if (ctx.classic()) {
        print_line(out, ctx.columns, p.entry.name, "-",
                   "passed over: " + p.defines + " definition, not a view");
      }
    } else if (auto error = convert_view(p, ctx)) {
      return fail(*error, ctx.errors(), ctx.classic());
    }
    std::fflush(out);
  }
  if (ctx.classic()) std::fputs(summary(ctx.tally).c_str(), out);
  if (ctx.tally.converted == 0) {
    if (ctx.classic()) {
      std::fputs("\nNo view converted: no contact sheet written.\n", out);
    }
    std::fflush(out);
    return failed_status(ctx);
  }
  std::string sheet =
      output_file(settings, sheet_filename(settings.parameter_filename));
  if (!run.to_output) {
    if (auto error = write_last(ctx, sheet)) {
      return fail(*error, ctx.errors(), ctx.classic());
    }
    tell_last(ctx, sheet);
  }
  std::fflush(out);
  return ctx.tally.failed > 0 ? failed_status(ctx) : kExitOk;
}

int run_all(const Settings& settings, const std::string& start_time,
            Telling telling, bool make_folder, std::FILE* out, std::FILE* err) {
  bool classic = telling == Telling::kClassic;
  std::FILE* errors = classic ? out : err;
  std::string path = parameter_file(settings);
  std::optional<std::string> text = read_dos_text(path);
  if (!text) {
    return fail({Failure::kInputMissing,
                 "\n\nThere was an error in opening " + path + "\n\n"},
                errors, classic);
  }
  EntryRun run;
  run.entries = read_entries(*text);
  run.make_folder = make_folder;
  run.telling = telling;
  if (std::all_of(run.entries.begin(), run.entries.end(),
                  [](const ListedEntry& e) {
                    return !definition_of(e.name).empty();
                  })) {
    return fail(
        {Failure::kInputMissing,
         "\n\nThere is no view to convert in the file " + path + "\n\n"},
        errors, classic);
  }
  return run_entries(settings, path, run, start_time, out, err);
}
