/*
 * Composes what a run over many entries says, as pairs of texts for standard output and standard
 * error; nothing is printed here. Each public function picks its wording by the Telling: the
 * classic one puts everything on standard output in aligned columns, the file one gives a line per
 * file written, and the quiet one leaves standard output empty. The small functions at the top
 * build the single lines. The columns must come from columns_of() over all plans before the first
 * classic line, or the lines would not align.
 */
#include "run/entry_report.h"

#include <algorithm>

#include "output/contact_sheet.h"
#include "output/redeclaration_file.h"
#include "settings/paths.h"

namespace {

std::string padded(const std::string& text, size_t width) {
  // The min keeps the unsigned subtraction from wrapping: a text longer than the width gets no
  // blanks and is not cut. A name of 10 letters in a width of 12 gets 2.
  return text + std::string(width - std::min(width, text.size()), ' ');
}

std::string classic_line(const Columns& c, const std::string& name,
                         const std::string& file, const std::string& result) {
  return "  " + padded(name, c.name) + "  " + padded(file, c.file) + "  " +
         result + "\n";
}

// A file written, in a line of its own: what it holds, names that were
// taken, and warnings in brief.
std::string file_line(const std::string& path, const std::string& what) {
  return path + ": " + what + "\n";
}

// What a picture the pigment shows is, in a few words.
std::string picture_note(const IncludeFile& file) {
  // An empty note stands for a pigment that shows no picture; both callers then leave out the
  // comma too.
  if (!shown_picture(file)) return "";
  return "a picture of " + std::to_string(shown_picture(file)->width) + "x" +
         std::to_string(shown_picture(file)->height) + " pixels, " +
         shown_picture(file)->name;
}

std::string classic_converted(const Columns& columns, const PlannedEntry& p,
                              const IncludeFile& file, const Outcome& outcome) {
  std::string result = "converted";
  const std::string picture = picture_note(file);
  if (!picture.empty()) result += ", " + picture;
  if (!outcome.text.empty()) result += "; warning: " + outcome.text;
  std::string text = classic_line(columns, p.entry.name,
                                  p.names.texture_include_filename, result);
  for (const Renaming& r : p.renamings) {
    text += "    " + r.wanted + " is taken by " + r.holder + ": " + r.given +
            " instead\n";
  }
  return text;
}

std::string converted_file_line(const PlannedEntry& p, const IncludeFile& file,
                                const Outcome& outcome) {
  std::string what = "pigment " + p.names.pov_texture_name;
  // The entry is named only where its pigment goes by another name, as with Seahorse_1_2 for the
  // entry Seahorse-1.
  if (p.names.pov_texture_name != p.entry.name) {
    what += " (entry " + p.entry.name + ")";
  }
  const std::string picture = picture_note(file);
  if (!picture.empty()) what += ", " + picture;
  // The name given instead is not repeated, unlike in the classic lines: this line already opens
  // with the path and the pigment name in use.
  for (const Renaming& r : p.renamings) {
    what += "; " + r.wanted + " is taken by " + r.holder;
  }
  if (!outcome.text.empty()) what += "; warning: " + outcome.text;
  return file_line(file.path, what);
}

// The words bring their own blanks and punctuation. Only 1 takes the singular, so 0 reads as the
// plural.
std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

std::string classic_summary(const Counts& t) {
  std::string text = "\n" + counted(t.views, " view: ", " views: ") +
                     std::to_string(t.converted) + " converted (" +
                     std::to_string(t.warned) + " with warnings), " +
                     std::to_string(t.failed) + " not converted";
  if (t.skipped > 0) {
    text += "; " +
            counted(t.skipped, " formula, IFS or L-system definition",
                    " formula, IFS or L-system definitions") +
            " passed over";
  }
  return text + ".\n";
}

}  // namespace

Columns columns_of(const std::vector<PlannedEntry>& plans) {
  // Starts from the default widths, where file is 1: room for the dash that stands in the file
  // column of an entry passed over or not converted.
  Columns c;
  for (const PlannedEntry& p : plans) {
    c.name = std::max(c.name, p.entry.name.size());
    c.file = std::max(c.file, p.names.texture_include_filename.size());
  }
  return c;
}

Told opening(Telling telling, const std::string& path) {
  if (telling != Telling::kClassic) return {};
  return {"\nConverting the entries of " + path + ":\n\n", ""};
}

Told passed_over(Telling telling, const Columns& columns,
                 const PlannedEntry& p) {
  if (telling != Telling::kClassic) return {};
  return {classic_line(columns, p.entry.name, "-",
                       "passed over: " + p.defines + " definition, not a view"),
          ""};
}

Told conversion_messages(Telling telling, const Settings& settings,
                         const Messages& messages) {
  Told told;
  // Shown in the quiet telling as well, since they go to standard error. The messages are joined
  // as they are, so each must bring its own line end.
  if (telling == Telling::kClassic || !settings.trace_reduction) return told;
  for (const std::string& message : messages) told.err += message;
  return told;
}

Told converted(Telling telling, const Columns& columns, const PlannedEntry& p,
               const IncludeFile& file, const Outcome& outcome) {
  switch (telling) {
    case Telling::kClassic:
      return {classic_converted(columns, p, file, outcome), ""};
    case Telling::kFiles:
      return {converted_file_line(p, file, outcome), ""};
    case Telling::kQuiet:
      break;
  }
  return {};
}

Told not_converted(Telling telling, const Columns& columns,
                   const PlannedEntry& p, const Outcome& outcome,
                   const Error& error) {
  // The classic line gives the reason alone, to stay one line in the table. The other tellings add
  // the detail of the error below it, and both put it on standard error.
  if (telling == Telling::kClassic) {
    return {classic_line(columns, p.entry.name, "-",
                         "not converted: " + outcome.text),
            ""};
  }
  return {"", "vintarex: " + p.entry.name + ": not converted: " + outcome.text +
                  "\n" + error.detail};
}

Told summary(Telling telling, const Counts& counts) {
  if (telling != Telling::kClassic) return {};
  std::string text = classic_summary(counts);
  // Holds also for a file with no views at all, where the count of views is 0 as well.
  if (counts.converted == 0) {
    text += "\nNo view converted: no contact sheet written.\n";
  }
  return {text, ""};
}

Told last_files(Telling telling, const Settings& settings,
                const std::string& sheet, const std::string& last, int shown,
                bool whole_file) {
  // The command uses the bare file name and not the path in sheet, because it is to be run in the
  // folder of the sheet: out/one_sheet.pov is rendered as one_sheet.pov.
  const std::string sheet_name = sheet_filename(settings.parameter_filename);
  const std::string render = "povray +W800 +H600 " + sheet_name;
  Told told;
  // The classic telling names the sheet whatever whole_file says; that flag counts only for the
  // file lines further down.
  if (telling == Telling::kClassic) {
    if (settings.write_vintarex_inc) {
      told.out += "\nvintarex.inc re-declares " + last + ".\n";
    }
    told.out += "\nThe contact sheet " + sheet + " shows the " +
                std::to_string(shown) +
                " textures; render it in its folder:\n  " + render + "\n";
    return told;
  }
  if (telling == Telling::kQuiet) return told;
  if (settings.write_vintarex_inc) {
    told.out += file_line(output_file(settings, kVintarexIncFilename),
                          "pigment vintarex, the same as " + last);
  }
  if (whole_file) {
    told.out += file_line(sheet, "contact sheet of " +
                                     counted(shown, " pigment", " pigments") +
                                     "; render it in its folder: " + render);
  }
  return told;
}

Told stopped(Telling telling, const Error& error) {
  if (telling == Telling::kClassic) return {error.message + error.detail, ""};
  // The message may span several lines and is folded into one behind the program's name; the
  // detail keeps its own lines.
  return {"", "vintarex: " + one_line(error.message) + "\n" + error.detail};
}
