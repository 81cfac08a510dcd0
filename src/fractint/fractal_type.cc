#include "fractint/fractal_type.h"

#include <cstdlib>

#include "fractint/entry_item.h"

namespace {

// A type Fractint knows by name; its floating-point variant ("...fp") draws
// the same set.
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
    {"formula", Pattern::kOther, 2, Formula::kFormula},
};

}  // namespace

FractalType read_fractal_type(const std::string& text) {
  FractalType type;
  type.name = item_value(text, "type").value_or(type.name);
  type.pattern = Pattern::kOther;
  type.formula = Formula::kNone;
  for (const KnownType& known : kKnownTypes) {
    if (type.name == known.name ||
        type.name == known.name + std::string("fp")) {
      type.pattern = known.pattern;
      type.exponent = known.exponent;
      type.formula = known.formula;
    }
  }
  std::string params = item_value(text, "params").value_or("");
  char* end;
  type.julia_re = std::strtod(params.c_str(), &end);
  if (*end == '/') type.julia_im = std::strtod(end + 1, nullptr);
  return type;
}

FractalType get_fractal_type(const std::string& parameter_text,
                             bool formulas_drawn, Messages& messages) {
  FractalType type = read_fractal_type(parameter_text);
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
