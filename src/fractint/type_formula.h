// The formula of an entry of a built-in escape-time type: its row of the
// table with the entry's parameters, functions, release, arithmetic and
// view, and the bailout and colour rule it is drawn under.
#ifndef VINTAREX_FRACTINT_TYPE_FORMULA_H_
#define VINTAREX_FRACTINT_TYPE_FORMULA_H_

#include <optional>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "formula/formula_file.h"
#include "formula/lowering.h"
#include "fractint/color_index.h"
#include "fractint/coloring_options.h"
#include "fractint/corners.h"
#include "fractint/fractal_type.h"

/// What an entry says of the orbit of its built-in type.
struct TypeEntry {
  const TypeRow* row = nullptr;
  std::string name;  // type= as written
  TypeValues values;
  bool float_mode = false;  // float=y
  std::optional<Inversion> inversion;
  // initorbit=X/Y, which replaces the point Mandelbrot-like types start
  // from; initorbit=pixel is the point itself, which it is already for all
  // but the types that start from 0 or 0.5.
  std::optional<Complex> initorbit;
  bool initorbit_pixel = false;
};

/// The circle of the entry's invert= in the view with `corners`; nothing
/// without a radius.
std::optional<Inversion> read_inversion(const fractint::Entry& entry,
                                        const Corners& corners);

/// Reads what the orbit of `type` (which has a row) depends on from the
/// entry and the view's `corners`; the release must be readable.
TypeEntry read_type_entry(const fractint::Entry& entry, const FractalType& type,
                          const Corners& corners);

/// The colour rule of an entry of a built-in type, as Fractint's
/// descendant draws it: the bailout in force (potential='s, bailout=, 100
/// for biomorph=, else the type's own); a type with colours of its own
/// leaves the colouring items out, and one with a loop of its own those
/// its loop leaves out.
ColorRule type_color_rule(const ColoringOptions& options, int32_t maxiter,
                          const TypeEntry& entry);

/// An entry's type as a formula of the formula language.
struct TypeFormula {
  FormulaText text;
  FormulaContext context;
  // What the texture shows otherwise than Fractint.
  Diagnostics diagnostics;
  std::string error;  // why the orbit cannot be written out, or empty
};

/// The formula of `entry` under `rule` (its bailout and loop).
TypeFormula type_formula(TypeEntry entry, const ColorRule& rule);

#endif  // VINTAREX_FRACTINT_TYPE_FORMULA_H_
