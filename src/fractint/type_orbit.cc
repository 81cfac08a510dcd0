/*
 * Turns a type's formula text into an orbit program by parsing it and then lowering it in its
 * context; a failure at any step becomes one kind of error that names the type.
 */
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

Result<Orbit> type_orbit(const TypeFormula& formula) {
  // type_formula leaves the body unset when it reports an error, so this comes before parsing.
  if (!formula.error.empty()) return cannot_write(formula, formula.error);
  Checked<ParsedFormula> parsed = parse_formula(formula.text);
  if (!parsed.ok()) return cannot_write(formula, parsed.error().message);
  Checked<Orbit> orbit = lower_formula(parsed.value(), formula.context);
  if (!orbit.ok()) return cannot_write(formula, orbit.error().message);
  return std::move(orbit.value());
}
