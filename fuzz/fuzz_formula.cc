// Fuzzes the formula reader and translator: the first line of the input is
// the formula's name, the rest a formula file's bytes. A formula that reads
// is checked, turned into an orbit program, run on a few points and
// written out as POV-Ray functions.
#include <string>

#include "base/text_file.h"
#include "formula/formula_file.h"
#include "formula/lowering.h"
#include "formula/meaning.h"
#include "formula/orbit_eval.h"
#include "formula/parser.h"
#include "fractint/color_index.h"
#include "output/written_iteration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t cut = input.find('\n');
  if (cut == std::string::npos) return 0;
  std::string text = from_dos_text(input.substr(cut + 1));
  formula_names(text);
  std::optional<FormulaText> found = find_formula(text, input.substr(0, cut));
  if (!found) return 0;
  Checked<ParsedFormula> formula = parse_formula(*found);
  if (!formula.ok() || !check_formula(formula.value()).ok()) return 0;
  FormulaContext context;
  context.maxiter = 20;
  context.params[0] = {0.5, -0.25};
  Checked<Orbit> orbit = lower_formula(formula.value(), context);
  if (!orbit.ok()) return 0;
  for (double x : {-1.5, 0.0, 0.7}) run_orbit(orbit.value(), x, 0.3, 20);
  ColorRule rule;
  rule.maxiter = 20;
  Result<IterationPlan> plan = written_iteration_plan(orbit.value(), rule);
  if (plan.ok()) written_iteration(orbit.value(), rule, plan.value());
  return 0;
}
