#include "fractint/type_orbit.h"

#include "formula/parser.h"

namespace {

Error cannot_write(const TypeFormula& formula, const std::string& why) {
  return Error{Failure::kBadFormula,
               "\nfc=y cannot write out the orbit of "
               "type " +
                   formula.text.name + ": " + why + ".\n"};
}

}  // namespace

Result<Orbit> type_orbit(const TypeFormula& formula, const ColorRule& rule) {
  if (!formula.error.empty()) return cannot_write(formula, formula.error);
  Checked<ParsedFormula> parsed = parse_formula(formula.text);
  if (!parsed.ok()) return cannot_write(formula, parsed.error().message);
  Checked<Orbit> orbit = lower_formula(parsed.value(), formula.context);
  if (!orbit.ok()) return cannot_write(formula, orbit.error().message);
  // A Julia set's escape at the first step, which only the general loop
  // tests, is coloured 1 but by its z under decomp= or biomorph=.
  orbit.value().start_escape_in_colour_1 =
      formula.context.start_tested && !first_step_by_z(rule);
  return std::move(orbit.value());
}
