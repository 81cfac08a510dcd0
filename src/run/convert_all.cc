#include "run/convert_all.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "fractint/entry_reader.h"
#include "output/contact_sheet.h"
#include "output/include_file.h"
#include "output/redeclaration_file.h"
#include "output/safe_file.h"
#include "run/exit_status.h"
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

std::vector<Planned> plan(const Settings& settings,
                          const std::vector<ListedEntry>& entries) {
  TakenNames taken = converters_names();
  std::vector<Planned> plans;
  for (const ListedEntry& entry : entries) {
    Planned p{entry, definition_of(entry.name), settings, {}, {}};
    if (p.defines.empty()) name_view(p, taken);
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
  std::vector<SheetTile> tiles;
};

void print_line(std::FILE* out, const Columns& c, const std::string& name,
                const std::string& file, const std::string& result) {
  std::string line = "  " + padded(name, c.name) + "  " + padded(file, c.file) +
                     "  " + result + "\n";
  std::fputs(line.c_str(), out);
}

// Converts one view and writes its include file; an error is one that
// stops the run.
std::optional<Error> convert_view(const Planned& p, const std::string& path,
                                  const FileReader& palettes,
                                  const std::string& start_time,
                                  const Columns& columns, Tally& tally,
                                  std::FILE* out) {
  ++tally.views;
  ConversionReport report =
      convert_listed(p.settings, path, p.entry, p.names, palettes, start_time);
  Outcome outcome = outcome_of(report, p.entry);
  if (!report.result.ok()) {
    ++tally.failed;
    print_line(out, columns, p.entry.name, "-",
               "not converted: " + outcome.text);
    return std::nullopt;
  }
  const Conversion& conversion = report.result.value();
  StagedFile file(
      conversion.file.path, conversion.text,
      p.settings.ta_flag ? WriteMode::kAppend : WriteMode::kReplace);
  if (auto error = include_file_error(conversion.file.path, file.commit())) {
    return error;
  }
  ++tally.converted;
  if (!outcome.text.empty()) ++tally.warned;
  tally.tiles.push_back(SheetTile{p.entry.name, p.names});
  print_line(out, columns, p.entry.name, p.names.texture_include_filename,
             outcome.text.empty() ? "converted"
                                  : "converted; warning: " + outcome.text);
  for (const Renaming& r : p.renamings) {
    std::string line = "    " + r.wanted + " is taken by " + r.holder + ": " +
                       r.given + " instead\n";
    std::fputs(line.c_str(), out);
  }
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

// Writes the contact sheet and, with `wt`, vintarex.inc for the last
// texture: both, or neither changed, as a single run writes its two files.
std::optional<Error> write_sheet(const Settings& settings, const Tally& tally,
                                 const std::string& sheet_path) {
  StagedFile sheet(sheet_path,
                   contact_sheet_text(settings.parameter_filename, tally.tiles,
                                      settings.xwindow, settings.ywindow),
                   WriteMode::kReplace);
  if (auto error = sheet_file_error(sheet_path, sheet.staged())) return error;
  std::optional<StagedFile> redeclaration;
  if (settings.wt_flag) {
    redeclaration.emplace(output_file(settings, kVintarexIncFilename),
                          redeclaration_text(tally.tiles.back().names),
                          WriteMode::kReplace);
    if (auto error = vintarex_inc_error(redeclaration->staged())) return error;
  }
  if (auto error = sheet_file_error(sheet_path, sheet.commit())) return error;
  if (!redeclaration) return std::nullopt;
  return vintarex_inc_error(redeclaration->commit());
}

int fail(const Error& error, std::FILE* out) {
  std::fputs(error.message.c_str(), out);
  std::fflush(out);
  return exit_status(error.failure);
}

}  // namespace

int run_all(const Settings& settings, const std::string& start_time,
            std::FILE* out) {
  std::string path = parameter_file(settings);
  std::optional<std::string> text = read_dos_text(path);
  if (!text) {
    return fail({Failure::kInputMissing,
                 "\n\nThere was an error in opening " + path + "\n\n"},
                out);
  }
  std::vector<Planned> plans = plan(settings, read_entries(*text));
  if (std::all_of(plans.begin(), plans.end(),
                  [](const Planned& p) { return !p.defines.empty(); })) {
    return fail(
        {Failure::kInputMissing,
         "\n\nThere is no view to convert in the file " + path + "\n\n"},
        out);
  }
  std::fprintf(out, "\nConverting the entries of %s:\n\n", path.c_str());
  FileReader palettes = remembering_reader(read_named_file);
  Columns columns = columns_of(plans);
  Tally tally;
  for (const Planned& p : plans) {
    if (!p.defines.empty()) {
      ++tally.skipped;
      print_line(out, columns, p.entry.name, "-",
                 "passed over: " + p.defines + " definition, not a view");
    } else if (auto error = convert_view(p, path, palettes, start_time, columns,
                                         tally, out)) {
      return fail(*error, out);
    }
    std::fflush(out);
  }
  std::fputs(summary(tally).c_str(), out);
  if (tally.tiles.empty()) {
    std::fputs("\nNo view converted: no contact sheet written.\n", out);
    std::fflush(out);
    return kExitNotAllConverted;
  }
  std::string sheet =
      output_file(settings, sheet_filename(settings.parameter_filename));
  if (auto error = write_sheet(settings, tally, sheet))
    return fail(*error, out);
  if (settings.wt_flag) {
    std::fprintf(out, "\nvintarex.inc re-declares %s.\n",
                 tally.tiles.back().names.pov_texture_name.c_str());
  }
  std::fprintf(out,
               "\nThe contact sheet %s shows the %d textures; render it in "
               "its folder:\n  povray +W800 +H600 %s\n",
               sheet.c_str(), tally.converted,
               sheet_filename(settings.parameter_filename).c_str());
  std::fflush(out);
  return tally.failed > 0 ? kExitNotAllConverted : kExitOk;
}
