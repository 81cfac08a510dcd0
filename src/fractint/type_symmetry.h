// The symmetry with which Fractint draws each built-in escape-time type,
// as its pictures show it: the type's own, changed by its functions and
// parameters.
#ifndef VINTAREX_FRACTINT_TYPE_SYMMETRY_H_
#define VINTAREX_FRACTINT_TYPE_SYMMETRY_H_

#include "fractint/symmetry.h"
#include "fractint/type_table.h"

/// The symmetry Fractint declares for `row` with the functions and
/// parameters of `values`.
DeclaredSymmetry type_symmetry(const TypeRow& row, const TypeValues& values);

#endif  // VINTAREX_FRACTINT_TYPE_SYMMETRY_H_
