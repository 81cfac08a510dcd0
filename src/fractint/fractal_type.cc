#include "fractint/fractal_type.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// A type of the table that POV-Ray's patterns draw, or that the model of
// Fractint's picture in the tests knows by a formula of its own.
struct KnownType {
  const char* name;
  Pattern pattern;
  int exponent;
  Formula formula;
};

const KnownType kKnownTypes[] = {
    {"mandel", Pattern::kMandel, 2, Formula::kMandel},
    {"julia", Pattern::kJulia, 2, Formula::kJulia},
    {"mandel4", Pattern::kMandel, 4, Formula::kMandel4},
    {"julia4", Pattern::kJulia, 4, Formula::kJulia4},
    // No POV-Ray pattern draws the Man-o-war sets.
    {"manowar", Pattern::kOther, 2, Formula::kManowar},
    {"manowarj", Pattern::kOther, 2, Formula::kManowarJ},
};

}  // namespace

FractalType read_fractal_type(const fractint::Entry& entry) {
  FractalType type;
  type.name = entry.type;
  type.pattern = Pattern::kOther;
  // As the table's names: one trailing '*' dropped, and the "fp" of old
  // releases.
  std::string name = type.name;
  if (!name.empty() && name.back() == '*') name.pop_back();
  type.formula = name == "formula" || name == "formulafp" ? Formula::kFormula
                                                          : Formula::kNone;
  type.row = find_type_row(type.name);
  if (type.row) {
    type.formula = Formula::kTable;
    std::copy(type.row->defaults.begin(), type.row->defaults.end(),
              type.params.begin());
    for (const KnownType& known : kKnownTypes) {
      if (type.row->name == std::string(known.name)) {
        type.pattern = known.pattern;
        type.exponent = known.exponent;
        type.formula = known.formula;
      }
    }
  }
  if (entry.params) {
    const std::vector<double>& values = *entry.params;
    type.params.fill(0);
    std::copy(values.begin(), values.end(), type.params.begin());
    if (!values.empty()) type.julia_re = values[0];
    if (values.size() > 1) type.julia_im = values[1];
  }
  type.inverted = entry.invert && entry.invert->values[0] != 0;
  return type;
}

FractalType get_fractal_type(const fractint::Entry& entry, bool formulas_drawn,
                             Messages& messages) {
  FractalType type = read_fractal_type(entry);
  bool drawn = formulas_drawn && type.formula != Formula::kNone;
  if (type.pattern == Pattern::kOther && !drawn) {
    bool fc_draws = type.formula != Formula::kNone;
    messages.push_back("\nThe fractal type " + type.name +
                       " has no POV-Ray pattern: the texture shows the "
                       "Mandelbrot set in this view, not the entry's "
                       "fractal." +
                       (fc_draws ? " fc=y draws it.\n" : "\n"));
  }
  return type;
}
