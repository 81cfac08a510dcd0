/*
 * Turns the formula that an entry names into the orbit the texture computes. The text is searched
 * for through a chain of places, and the first one holding the name wins. It is then parsed,
 * checked for what it uses, and lowered in a context built from the entry's corners, iteration
 * limit and release. Each stage needs the one before to have succeeded, and a formula that fails
 * at one is returned as an error naming the file, line and column. What the texture shows
 * otherwise than Fractint is noted only once an orbit exists.
 */
#include "conversion/formula_orbit.h"

#include <algorithm>
#include <string>

#include "base/listed.h"
#include "formula/formula_file.h"
#include "formula/lowering.h"
#include "formula/meaning.h"
#include "formula/parser.h"
#include "fractint/formula_entry.h"
#include "fractint/release.h"
#include "settings/search_places.h"

namespace {

// Frames the message in newlines, so callers pass the bare sentence.
Error bad_formula(const std::string& message) {
  return Error{Failure::kBadFormula, "\n" + message + "\n"};
}

// Looks for the formula in each of `paths`, noting in `looked` how each
// went; nothing when none holds it.
std::optional<FoundFormula> formula_in(const std::vector<std::string>& paths,
                                       const std::string& name,
                                       const FileReader& read_file,
                                       std::vector<std::string>& looked) {
  // The order of the paths is the order of preference: a file that is missing or lacks the name is
  // noted and passed over, and nothing after the first match is read.
  for (const std::string& path : paths) {
    std::optional<std::string> text = read_file(path);
    if (!text) {
      looked.push_back(path + " (not there)");
      continue;
    }
    if (std::optional<FormulaText> found = find_formula(*text, name)) {
      return FoundFormula{*found, path};
    }
    looked.push_back(path + " (no such formula)");
  }
  return std::nullopt;
}

// The lines after the message of a formula not found: where it was looked
// for in FRACTDIR, which the message leaves out, and what FRACTDIR does.
std::string fractdir_detail(const std::string& fractdir,
                            const std::vector<std::string>& looked) {
  // The note on FRACTDIR is given in either case; the list of places comes before it only if some
  // were looked in.
  std::string note = fractdir_note(FractintFile::kFormula) + "\n";
  if (looked.empty()) return note;
  return "Looked for it in FRACTDIR=" + fractdir + " too: " + listed(looked) +
         ".\n" + note;
}

// Looks in each of the entry's formula files, then among the parameter
// file's frm: entries, then in FRACTDIR.
Result<FoundFormula> find_formula_of(const FractintFolders& folders,
                                     const std::string& entry_name,
                                     const FormulaEntry& entry,
                                     const FileReader& read_file) {
  // Tested before any file is read, since the searches below need a name, and an empty one would
  // make the saved entry's name a bare "frm:".
  if (entry.name.empty()) {
    return bad_formula("The entry " + entry_name +
                       " of type formula has no formulaname=.");
  }
  std::vector<std::string> paths = formula_paths(folders, entry);
  std::vector<std::string> looked;
  if (auto found = formula_in(paths, entry.name, read_file, looked)) {
    return *found;
  }
  // Fractint saves the formula a view uses in its parameter file as well.
  const std::string& parameters = folders.parameter_file;
  // What formula_in notes here is dropped: it would name only the path, while the line pushed
  // below also gives the frm: name that was sought.
  std::vector<std::string> unused;
  if (auto found =
          formula_in({parameters}, "frm:" + entry.name, read_file, unused)) {
    return *found;
  }
  looked.push_back("frm:" + entry.name + " in " + parameters);
  // Kept apart from the other places because these go into the error's detail, not its message.
  std::vector<std::string> in_fractdir;
  std::vector<std::string> last = paths_of(
      fractdir_places(folders, entry.file, FractintFile::kFormula, paths));
  if (auto found = formula_in(last, entry.name, read_file, in_fractdir)) {
    return *found;
  }
  Error error = bad_formula(
      "The formula " + entry.name + " was not found. Looked for it in " +
      listed(looked) + ". fp= names the folder of formula files.");
  error.detail = fractdir_detail(folders.fractdir, in_fractdir);
  return error;
}

// Ends in a colon and a space, so the caller appends what is wrong and the full stop.
std::string where(const FoundFormula& found, Position position) {
  return "The formula " + found.text.name + " in " + found.path + " at line " +
         std::to_string(position.line) + ", column " +
         std::to_string(position.column) + ": ";
}

// Fractint's random numbers, which the texture reads as 0.5+0.5i.
bool is_random(const std::string& name) {
  // Compares exact lower-case names; report_uses and reads_screen take every other name in the
  // list for one of the screen's.
  return name == "rand" || name == "srand";
}

// Whether the formula reads scrnpix, scrnmax or whitesq.
bool reads_screen(const FormulaUses& uses) {
  // With only rand in the list this is false; with rand and scrnpix it is true.
  return std::any_of(uses.screen_or_random.begin(), uses.screen_or_random.end(),
                     [](const std::string& name) { return !is_random(name); });
}

// Tells what the texture shows otherwise than Fractint.
void report_uses(const ParsedFormula& formula, const FormulaUses& uses,
                 const ImageSize& screen, Diagnostics& notes) {
  const std::string name = "The formula " + formula.name;
  std::vector<std::string> random, screen_names;
  for (const std::string& used : uses.screen_or_random) {
    (is_random(used) ? random : screen_names).push_back(used);
  }
  // Random numbers make the picture differ whatever the size of the render, so this is told
  // through differs, while the screen names below get a warn.
  if (!random.empty()) {
    differs(notes, "formula uses " + listed(random),
            "\n" + name + " uses " + listed(random) +
                ", which follow Fractint's random numbers: the texture reads "
                "them as 0.5+0.5i, so it differs from Fractint's picture.\n");
  }
  if (!screen_names.empty()) {
    const std::string size =
        std::to_string(screen.width) + "x" + std::to_string(screen.height);
    warn(notes,
         "formula uses " + listed(screen_names) + ": drawn for a screen of " +
             size,
         "\n" + name + " uses " + listed(screen_names) +
             ", which follow Fractint's screen: the texture shows Fractint's "
             "picture on a screen of " +
             size +
             " pixels (is=), and renders of another size show those "
             "pixels.\n");
  }
  // Without a ':' every value is carried over, so this one message stands for the list of single
  // variables, which is told only in the other branch.
  if (!formula.has_init) {
    differs(notes, "formula without ':'",
            "\n" + name +
                " has no ':', so nothing is set for each pixel: Fractint "
                "carries every value over from the pixel drawn before, the "
                "texture starts them at 0.\n");
  } else if (!uses.carried_over.empty()) {
    // The check follows no condition: a variable set on some ways through
    // an if block only may be read on those alone.
    std::string them = uses.carried_over.size() == 1 ? "it" : "them";
    differs(notes,
            "formula may read " + listed(uses.carried_over) +
                " before setting " + them,
            "\n" + name + " may read " + listed(uses.carried_over) +
                " before setting " + them +
                ": Fractint carries such a value over from the pixel drawn "
                "before, the texture starts at its first value.\n");
  }
}

}  // namespace

Result<FoundFormula> find_entry_formula(const FractintFolders& folders,
                                        const fractint::Entry& entry,
                                        const FileReader& read_file) {
  return find_formula_of(folders, entry.name, read_formula_entry(entry),
                         read_file);
}

Result<Orbit> formula_orbit(const FractintFolders& folders,
                            const fractint::Entry& entry,
                            const Corners& corners, const ImageSize& screen,
                            int32_t maxiter, const FileReader& read_file,
                            Diagnostics& notes) {
  Result<FoundFormula> found = find_entry_formula(folders, entry, read_file);
  if (!found.ok()) return found.error();
  // Refers into `found`, which must therefore outlive every use of `f` below.
  const FoundFormula& f = found.value();
  // Comes before parsing, so a formula cut off by the end of its file is reported as that; the
  // position given is where the formula starts, there being no end to point at.
  if (!f.text.closed) {
    return bad_formula(where(f, f.text.start) +
                       "the file ends before the formula's '}'.");
  }
  Checked<ParsedFormula> formula = parse_formula(f.text);
  if (!formula.ok()) {
    return bad_formula(where(f, formula.error().position) +
                       formula.error().message + ".");
  }
  Checked<FormulaUses> uses = check_formula(formula.value());
  if (!uses.ok()) {
    return bad_formula(where(f, uses.error().position) + uses.error().message +
                       ".");
  }
  // An error here concerns the entry's reset value and not the formula's text, so it is passed on
  // without a line and column.
  Result<int32_t> release = read_release(entry.reset);
  if (!release.ok()) return release.error();
  FormulaContext context =
      formula_context(entry, corners, maxiter, release.value());
  // Only a formula that reads the screen gets its names, which leave the
  // orbit of any other as it was.
  if (reads_screen(uses.value())) {
    // Must be set before lowering, which takes the context as it stands. For a screen of 64x48 the
    // grid is built from the corners with that width and height.
    context.screen = screen_grid(corners, screen.width, screen.height);
  }
  Checked<Orbit> orbit = lower_formula(formula.value(), context);
  if (!orbit.ok()) {
    return bad_formula(where(f, orbit.error().position) +
                       orbit.error().message + ".");
  }
  // Left until lowering has succeeded, so a formula that is refused adds no notes from report_uses
  // beside its error.
  report_uses(formula.value(), uses.value(), screen, notes);
  return std::move(orbit.value());
}
