/*
 * Collects the symmetry declared by a formula's header or a built-in type, together with the
 * conditions that bear on it, and leaves the decision to entry_symmetry().
 */
#include "fractint/view_symmetry.h"

#include "fractint/coloring_options.h"
#include "fractint/type_symmetry.h"

SymmetryKind view_symmetry(const fractint::Entry& entry,
                           const FractalType& type, const TypeEntry* builtin,
                           const std::string& formula_header,
                           const Corners& corners) {
  SymmetryConditions conditions;
  conditions.params = type.params;
  // Colouring items that cannot be read are not an error here: outside and decomp then keep the
  // values SymmetryConditions starts with.
  Result<ColoringOptions> options = read_coloring_options(entry);
  if (options.ok()) {
    conditions.outside = options.value().outside.kind;
    conditions.decomp = options.value().decomp;
  }
  // Stays as constructed when there is neither a formula nor a built-in row.
  DeclaredSymmetry declared;
  if (type.formula == Formula::kFormula) {
    declared = header_symmetry(formula_header);
  } else if (builtin && builtin->row) {
    declared = type_symmetry(*builtin->row, builtin->values);
    if (builtin->inversion) {
      conditions.inversion_centre = {builtin->inversion->x,
                                     builtin->inversion->y};
    }
    conditions.initorbit = builtin->initorbit.has_value();
  }
  return entry_symmetry(entry, declared, conditions, corners);
}
