// Fuzzes the formula reader and translator: the first line of the input is
// the formula's name, the rest a formula file's bytes. A formula that reads
// is checked, turned into an orbit program, run on a few points node by
// node and compiled (which must stop alike, to the bit) and written out as
// POV-Ray functions.
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/text_file.h"
#include "formula/compiled_orbit.h"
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
  const CompiledOrbit compiled = compile_orbit(orbit.value());
  OrbitRegisters registers = orbit_registers(compiled);
  for (double x : {-1.5, 0.0, 0.7}) {
    OrbitStop a = run_orbit(orbit.value(), x, 0.3, 20);
    OrbitStop b = run_orbit(compiled, x, 0.3, 20, registers);
    if (a.stopped != b.stopped || a.count != b.count ||
        std::memcmp(&a.x, &b.x, sizeof a.x) != 0 ||
        std::memcmp(&a.y, &b.y, sizeof a.y) != 0) {
      std::abort();
    }
  }
  ColorRule rule;
  rule.maxiter = 20;
  Result<IterationPlan> plan = written_iteration_plan(orbit.value(), rule);
  if (plan.ok()) written_iteration(orbit.value(), rule, plan.value());
  return 0;
}
