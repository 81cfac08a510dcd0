// How Fractint mirrors its picture of an entry's view: the symmetry its
// formula or type declares, or its symmetry= item forces, under the
// entry's parameters, colouring items and inversion.
#ifndef VINTAREX_FRACTINT_VIEW_SYMMETRY_H_
#define VINTAREX_FRACTINT_VIEW_SYMMETRY_H_

#include <string>

#include "fractint/corners.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/symmetry.h"
#include "fractint/type_formula.h"

/// The symmetry Fractint draws the view with `corners` of `entry`, of
/// `type`: its symmetry= item's, else that of the header `formula_header`
/// of its formula (type=formula) or of its built-in type `builtin`.
SymmetryKind view_symmetry(const fractint::Entry& entry,
                           const FractalType& type, const TypeEntry* builtin,
                           const std::string& formula_header,
                           const Corners& corners);

#endif  // VINTAREX_FRACTINT_VIEW_SYMMETRY_H_
