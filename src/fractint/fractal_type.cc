/*
 * Looks an entry's type up in the type registry, lays the entry's own items over the row's
 * defaults, and reports a type that the texture cannot draw. get_fractal_type() reads the type
 * first, then judges it through classic_pattern().
 */
#include "fractint/fractal_type.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "fractint/type_registry.h"

FractalType read_fractal_type(const fractint::Entry& entry) {
  FractalType type;
  type.name = entry.type;
  const TypeInfo info = find_type(entry.type);
  type.pattern = Pattern::kOther;
  type.formula =
      info.kind == TypeKind::kFormula ? Formula::kFormula : Formula::kNone;
  type.starred = info.starred;
  type.row = info.row;
  if (type.row) {
    type.pattern = type.row->pattern;
    type.exponent = type.row->exponent;
    type.formula = type.row->formula;
    std::copy(type.row->defaults.begin(), type.row->defaults.end(),
              type.params.begin());
  }
  if (entry.params) {
    const std::vector<double>& values = *entry.params;
    // Given params= replace all defaults: julia with params=0.1 has P2 = 0, not its default 0.6.
    type.params.fill(0);
    std::copy(values.begin(), values.end(), type.params.begin());
    // Set only from params=, so julia_re stays 0 for a plain julia although P1 is 0.3.
    if (!values.empty()) type.julia_re = values[0];
    if (values.size() > 1) type.julia_im = values[1];
  }
  // A radius of 0 means no inversion.
  type.inverted = entry.invert && entry.invert->values[0] != 0;
  type.start_moved = entry.initorbit && !entry.initorbit->pixel &&
                     (!type.row || type.row->start != TypeStart::kPixel);
  return type;
}

FractalType get_fractal_type(const fractint::Entry& entry, bool formulas_drawn,
                             Diagnostics& messages) {
  FractalType type = read_fractal_type(entry);
  bool drawn = formulas_drawn && type.formula != Formula::kNone;
  if (classic_pattern(type) == Pattern::kOther && !drawn) {
    // With a known formula this point is reached only when formulas_drawn is false, so the hint
    // about fc=y never appears where formulas are already drawn.
    bool fc_draws = type.formula != Formula::kNone;
    tell(messages, "\nThe fractal type " + type.name +
                       " has no POV-Ray pattern: the texture shows the "
                       "Mandelbrot set in this view, not the entry's "
                       "fractal." +
                       (fc_draws ? " fc=y draws it.\n" : "\n"));
  }
  return type;
}

Pattern classic_pattern(const FractalType& type) {
  // Only the pattern is withheld; the starred type keeps its formula.
  return type.starred ? Pattern::kOther : type.pattern;
}
