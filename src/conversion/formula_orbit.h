// The orbit of an entry of type=formula: its formula found, read, checked
// and turned into an orbit program for the entry's view.
#ifndef VINTAREX_CONVERSION_FORMULA_ORBIT_H_
#define VINTAREX_CONVERSION_FORMULA_ORBIT_H_

#include <cstdint>
#include <string>

#include "base/diagnostics.h"
#include "base/error.h"
#include "base/text_file.h"
#include "formula/formula_file.h"
#include "formula/orbit.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "settings/search_places.h"
#include "settings/settings.h"

/// A formula and the file it was found in.
struct FoundFormula {
  FormulaText text;
  std::string path;
};

/// The formula an entry of type=formula names: in its formula file beside
/// the parameter file, then in `fp`, then as frm:NAME in the parameter file
/// itself; or the error that says where it was looked for.
Result<FoundFormula> find_entry_formula(const FractintFolders& folders,
                                        const fractint::Entry& entry,
                                        const FileReader& read_file);

/// The orbit of the formula the entry `entry` names, in the view with
/// `corners` on a screen of `screen` pixels (which scrnpix, scrnmax and
/// whitesq follow), reading formula files through `read_file`; or the error
/// that names the file, the formula, and where and why it cannot be used.
/// What the texture cannot show as Fractint does is told in `notes`.
Result<Orbit> formula_orbit(const FractintFolders& folders,
                            const fractint::Entry& entry,
                            const Corners& corners, const ImageSize& screen,
                            int32_t maxiter, const FileReader& read_file,
                            Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_FORMULA_ORBIT_H_
