/*
 * Builds the --list table as one string: each entry goes through the conversion of a single run,
 * and its outcome becomes a row of words. run_list() reads the file and prints, entry_table()
 * splits the text into entries, and entries_table() collects the rows, header first, for
 * aligned(), which needs them all before it can set a width. An entry that is a view is converted
 * a second time when the settings lack fc=y, since one column tells what that option would show.
 */
#include "run/entry_list.h"

#include <algorithm>
#include <vector>

#include "conversion/drawn_view.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"
#include "run/exit_status.h"
#include "run/whole_file.h"
#include "settings/paths.h"

namespace {

using Row = std::vector<std::string>;

const Row kHeader = {"entry",   "type", "view",   "maxiter",
                     "colours", "fc=y", "status", "result"};

std::string view_name(const fractint::Entry& entry) {
  switch (fractint::view_item(entry)) {
    case fractint::ViewItem::kCorners:
      return "corners";
    case fractint::ViewItem::kCenterMag:
      return "center-mag";
    case fractint::ViewItem::kNone:
      break;
  }
  return "none";
}

std::string colours_name(const ColorSource& source) {
  if (const auto* file = std::get_if<PaletteFile>(&source)) {
    return "@" + file->filename;
  }
  return std::holds_alternative<EncodedColors>(source) ? "encoded" : "default";
}

// The type= as written, one word also when it is empty.
std::string type_name(const fractint::Entry& entry) {
  std::string name = read_fractal_type(entry).name;
  return name.empty() ? "\"\"" : name;
}

// What a single run of the entry gives, in words.
std::string result_text(const Outcome& outcome, const std::string& defines) {
  // Definitions are tested first because they carry a failing status too: frm:f ends with 2, yet
  // reads as not a view instead of as a failure. With kExitOk a text that is not empty is a
  // warning; with another status it is the reason.
  if (!defines.empty()) return "not a view: " + defines + " definition";
  if (outcome.status != kExitOk) return "fails: " + outcome.text;
  if (outcome.text.empty()) return "converts";
  return "converts; warning: " + outcome.text;
}

// What fc=y shows of an entry: Fractint's picture exactly, its type's
// picture with differences that its warnings name, or the Mandelbrot set
// for a type that is neither iterated nor drawn point by point; "-" where it
// does not convert.
std::string fractint_picture(const ConversionReport& report,
                             const fractint::Entry& entry) {
  if (!report.result.ok()) return "-";
  if (report.exact) return "exact";
  if (read_fractal_type(entry).formula == Formula::kNone &&
      !converted_drawn_type(entry)) {
    return "Mandelbrot";
  }
  return "approximate";
}

Row entry_row(const Settings& settings, const std::string& path,
              const ListedEntry& entry, const FileReader& read_palette) {
  // A copy, as the row sets its own entry name and may turn fractint_colors on, while the caller's
  // settings serve the next row.
  Settings s = settings;
  s.parameter_name = entry.name;
  ConversionReport report =
      convert_listed(s, path, entry, derive_output_names(s), read_palette, "");
  // Taken before report is replaced below: status and result speak of the run as it was set, the
  // fc=y cell of the second conversion. An entry can so fail with 2 and still show exact.
  Outcome outcome = outcome_of(report, entry);
  std::string defines = definition_of(entry.name);
  // Cells not filled below keep the dash, so a definition, or an entry without a body, shows only
  // its name, status and result.
  Row row(kHeader.size(), "-");
  row[0] = entry.name;
  if (entry.entry && defines.empty()) {
    const fractint::Entry& body = *entry.entry;
    Diagnostics unused;
    row[1] = type_name(body);
    row[2] = view_name(body);
    row[3] = std::to_string(fractint::maxiter_in_force(body, s.maxiter));
    row[4] = colours_name(entry_color_source(body, palette_choice(s), unused));
    if (!s.fractint_colors) {
      s.fractint_colors = true;
      report = convert_listed(s, path, entry, derive_output_names(s),
                              read_palette, "");
    }
    row[5] = fractint_picture(report, body);
  }
  row[6] = std::to_string(outcome.status);
  row[7] = result_text(outcome, defines);
  return row;
}

std::string aligned(const std::vector<Row>& rows) {
  std::vector<size_t> widths(kHeader.size(), 0);
  for (const Row& row : rows) {
    for (size_t k = 0; k < row.size(); ++k) {
      widths[k] = std::max(widths[k], row[k].size());
    }
  }
  std::string text;
  for (const Row& row : rows) {
    for (size_t k = 0; k + 1 < row.size(); ++k) {
      // The widest cell gets two blanks, shorter ones more: where the widest type has 7 letters,
      // mandel gets 7 - 6 + 2 = 3. The subtraction cannot wrap, as widths holds the maximum over
      // these same rows.
      text += row[k] + std::string(widths[k] - row[k].size() + 2, ' ');
    }
    text += row.back() + "\n";
  }
  return text;
}

}  // namespace

std::string entry_table(const Settings& settings, const std::string& path,
                        const std::string& text,
                        const FileReader& read_palette) {
  return entries_table(settings, path, read_entries(text), read_palette);
}

std::string entries_table(const Settings& settings, const std::string& path,
                          const std::vector<ListedEntry>& entries,
                          const FileReader& read_palette) {
  std::vector<Row> rows = {kHeader};
  for (const ListedEntry& entry : entries) {
    rows.push_back(entry_row(settings, path, entry, read_palette));
  }
  return aligned(rows);
}

int run_list(const Settings& settings, std::FILE* out, std::FILE* err) {
  std::string path = parameter_file(settings);
  ReadText text = read_dos_file(path);
  if (!text.ok()) {
    Error error = unopened_parameter_file(path, text.error());
    std::fputs((error.message + error.detail).c_str(), err);
    return exit_status(error.failure);
  }
  std::string table = entry_table(settings, path, text.value(),
                                  remembering_reader(read_named_file));
  std::fputs(table.c_str(), out);
  // When the first newline is also the last character, the header stands alone. The status stays
  // 0, as the file was read.
  if (table.find('\n') + 1 == table.size()) {
    std::fprintf(err, "\nThere are no entries in the file %s\n", path.c_str());
  }
  return kExitOk;
}
