#include "conversion/view_mirror.h"

#include <string>

#include "conversion/formula_orbit.h"
#include "fractint/view_symmetry.h"

Mirror view_mirror(const fractint::Entry& entry, const FractalType& type,
                   const TypeEntry* builtin, const Corners& corners,
                   const ImageSize& screen, const FractintFolders& folders,
                   const FileReader& read_file) {
  std::string header;
  if (type.formula == Formula::kFormula) {
    // A formula that cannot be found has stopped the conversion where its
    // orbit is written out; elsewhere nothing escapes to be mirrored.
    Result<FoundFormula> found = find_entry_formula(folders, entry, read_file);
    if (found.ok()) header = found.value().text.symmetry;
  }
  return picture_mirror(view_symmetry(entry, type, builtin, header, corners),
                        corners, screen.width, screen.height);
}
