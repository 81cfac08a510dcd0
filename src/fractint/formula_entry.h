// What an entry of type=formula says of its formula: which one, in which
// file, and the values its predefined names take in the entry's view.
#ifndef VINTAREX_FRACTINT_FORMULA_ENTRY_H_
#define VINTAREX_FRACTINT_FORMULA_ENTRY_H_

#include <cstdint>
#include <string>
#include <vector>

#include "formula/lowering.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "settings/search_places.h"

/// Fractint's formula file when an entry names none.
constexpr const char* kDefaultFormulaFile = "fractint.frm";

/// The formula an entry names.
struct FormulaEntry {
  std::string file = kDefaultFormulaFile;  // formulafile=
  std::string name;                        // formulaname=
};

/// Reads formulafile= and formulaname=.
FormulaEntry read_formula_entry(const fractint::Entry& entry);

/// The files an entry's formula is looked for in, in this order: its file
/// beside the parameter file, in `fp`, then in the working folder (a rooted
/// name as it stands first, then by the name name_in_folders() gives, if
/// any: c:\frm\my.frm by its own name). Fractint also saves the formula a view
/// uses in the parameter file itself, as an entry frm:NAME, which is looked for
/// last.
std::vector<std::string> formula_paths(const FractintFolders& folders,
                                       const FormulaEntry& entry);

/// The values of a formula's predefined names in the view with `corners`:
/// p1 to p5 from params= (missing values 0), fn1 to fn4 from function=
/// (each name cut to six characters; a name that is no function leaves the
/// slot as it was), ismand= (y unless n), the view's centre, magnification
/// and rotation, maxiter and the entry's release.
FormulaContext formula_context(const fractint::Entry& entry,
                               const Corners& corners, int32_t maxiter,
                               int32_t release);

/// The screen of width x height pixels (both at least 2) on which Fractint
/// draws the view with `corners`: the corner pixels' centres on its
/// corners.
ScreenGrid screen_grid(const Corners& corners, int width, int height);

#endif  // VINTAREX_FRACTINT_FORMULA_ENTRY_H_
