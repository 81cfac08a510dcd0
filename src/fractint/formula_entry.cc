/*
 * Prepares what is needed to find and run an entry's formula: its file and name, the paths to try,
 * the values of its predefined names, and the grid of points to run it on. The functions share no
 * state. The caller works out corners, maxiter and release first and passes them in, and the same
 * corners should go to formula_context() and screen_grid() so that both describe one view.
 */
#include "fractint/formula_entry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "fractint/center_mag.h"
#include "fractint/type_formula.h"
#include "settings/paths.h"

namespace {

// The first release that inverts a formula's pixel under invert=.
constexpr int32_t kFirstInvertedFormulaRelease = 1824;

}  // namespace

FormulaEntry read_formula_entry(const fractint::Entry& item) {
  FormulaEntry entry;
  if (const std::optional<std::string>& file = item.formulafile) {
    entry.file = *file;
  }
  // A missing formulaname= becomes an empty name, whereas a missing formulafile= keeps the default
  // file.
  entry.name = item.formulaname.value_or("");
  return entry;
}

std::vector<std::string> formula_paths(const FractintFolders& folders,
                                       const FormulaEntry& entry) {
  std::vector<std::string> paths;
  if (is_rooted(entry.file)) paths.push_back(entry.file);
  std::optional<std::string> own = name_in_folders(entry.file);
  // Without a name to look for in folders, only the rooted path is left, or no path at all.
  if (!own) return paths;
  paths.push_back(join_path(directory_part(folders.parameter_file), *own));
  // Fractint also looks in the working folder.
  for (const std::string& path :
       {join_path(folders.fractint_path, *own), *own}) {
    // One folder can play two parts, so a path already listed is not added again; the earlier
    // place keeps its priority.
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
      paths.push_back(path);
    }
  }
  return paths;
}

FormulaContext formula_context(const fractint::Entry& entry,
                               const Corners& corners, int32_t maxiter,
                               int32_t release) {
  FormulaContext context;
  const std::vector<double> params =
      entry.params.value_or(std::vector<double>{});
  for (size_t k = 0; k < params.size(); ++k) {
    // Two values make one complex parameter: value 0 is p1's real part, value 3 is p2's imaginary
    // part. This relies on params= holding at most ten values.
    Complex& p = context.params[k / 2];
    (k % 2 == 0 ? p.re : p.im) = params[k];
  }
  for (size_t k = 0; k < entry.functions.size(); ++k) {
    if (std::optional<Function> f = slot_function(entry.functions[k])) {
      // The slot follows the name's position, so an unknown second name leaves slot 1 at its
      // default and the third name still goes to slot 2.
      context.slots[k] = *f;
    }
  }
  context.ismand = entry.ismand;
  // If the corners give no centre and magnification, these three values keep their defaults.
  if (std::optional<CenterMag> view = corners_center_mag(corners)) {
    context.center = Complex{view->xctr, view->yctr};
    context.magxmag = Complex{view->mag, view->xmagfactor};
    context.rotskew = Complex{view->rotation, view->skew};
  }
  context.maxiter = maxiter;
  context.release = release;
  // An entry of a release before 18.24 has its formula drawn uninverted,
  // whatever its invert= says.
  if (release >= kFirstInvertedFormulaRelease) {
    context.inversion = read_inversion(entry, corners);
  }
  return context;
}

ScreenGrid screen_grid(const Corners& c, int width, int height) {
  ScreenGrid grid;
  grid.origin = Complex{c.xtl, c.ytl};
  grid.column =
      Complex{(c.xbr - c.xbl) / (width - 1), (c.ybr - c.ybl) / (width - 1)};
  grid.row =
      Complex{(c.xbl - c.xtl) / (height - 1), (c.ybl - c.ytl) / (height - 1)};
  grid.columns = width;
  grid.rows = height;
  return grid;
}
