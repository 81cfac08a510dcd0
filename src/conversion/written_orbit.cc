#include "conversion/written_orbit.h"

#include <algorithm>
#include <cmath>

#include "conversion/formula_orbit.h"
#include "conversion/render_cost.h"
#include "fractint/type_orbit.h"
#include "output/written_iteration.h"

namespace {

// The distance within which an orbit written out stops as inside when it
// comes back to a z it held, as a share of the shorter side of the view: a
// ten-thousandth, where Fractint takes half a pixel. An orbit that escapes
// comes back that close only for points that close to the boundary of the
// set, which are on the boundary of a band at any resolution up to several
// thousand pixels across.
constexpr double kPeriodTolerance = 1e-4;

double period_tolerance(const Corners& corners) {
  double width =
      std::hypot(corners.xbr - corners.xbl, corners.ybr - corners.ybl);
  double height =
      std::hypot(corners.xtl - corners.xbl, corners.ytl - corners.ybl);
  return kPeriodTolerance * std::min(width, height);
}

// The orbit of a built-in type, telling what it cannot show as Fractint
// does.
Result<Orbit> builtin_orbit(const TypeEntry& type, const ColorRule& rule,
                            Diagnostics& notes) {
  TypeFormula formula = type_formula(type, rule);
  Result<Orbit> orbit = type_orbit(formula);
  if (!orbit.ok()) return orbit.error();
  notes.insert(notes.end(), formula.diagnostics.begin(),
               formula.diagnostics.end());
  return orbit;
}

// The orbit of the entry's formula or of its built-in type.
Result<Orbit> entry_orbit(const fractint::Entry& entry, const FractalType& type,
                          const ColorRule& rule, const TypeEntry* builtin,
                          const Corners& corners, const Screen& screen,
                          const FractintFolders& folders,
                          const FileReader& read_file, Diagnostics& notes) {
  if (type.formula != Formula::kFormula) {
    return builtin_orbit(*builtin, rule, notes);
  }
  return formula_orbit(folders, entry, corners,
                       ImageSize{screen.width, screen.height}, rule.maxiter,
                       read_file, notes);
}

}  // namespace

Result<EscapeRun> escape_run(const fractint::Entry& entry,
                             const FractalType& type, const ColorRule& rule,
                             const TypeEntry* builtin, const Corners& corners,
                             const Screen& screen,
                             const FractintFolders& folders,
                             const FileReader& read_file, Diagnostics& notes) {
  Result<Orbit> found = entry_orbit(entry, type, rule, builtin, corners, screen,
                                    folders, read_file, notes);
  if (!found.ok()) return found.error();
  return drawn_run(std::move(found.value()), type, rule, corners, screen);
}

EscapeRun drawn_run(Orbit orbit, const FractalType& type, const ColorRule& rule,
                    const Corners& corners, const Screen& screen) {
  OrbitColouring colouring =
      orbit_colouring(type, rule, orbit, corners, screen, false);
  EscapeRun run;
  run.orbit = coloured_orbit(std::move(orbit), colouring);
  run.rule = rule;
  // Only the Mandelbrot and Julia sets have Fractint's plain loop, whose
  // check starts again at once after a point inside.
  run.rule.general_loop |=
      type.formula != Formula::kMandel && type.formula != Formula::kJulia;
  run.checks_periodicity = !type.row || type.row->periodicity;
  run.passes = rule.passes;
  run.fillcolor = rule.fillcolor;
  return run;
}

Result<IterationPlan> checked_plan(const Orbit& orbit, const ColorRule& rule,
                                   const std::string& name) {
  Result<IterationPlan> plan = written_iteration_plan(orbit, rule);
  if (plan.ok()) return plan;
  return Error{Failure::kBadFormula, "\nfc=y cannot write out the orbit of " +
                                         name + ": " + plan.error().message +
                                         ".\n"};
}

Result<std::optional<Orbit>> written_orbit(
    const fractint::Entry& entry, const FractalType& type,
    const ColorRule& rule, const TypeEntry* builtin, const Corners& corners,
    const Screen& screen, const FractintFolders& folders,
    const FileReader& read_file, Diagnostics& notes) {
  if (rule.maxiter < 2 ||
      fractint_drawing(type, rule) != Drawing::kWrittenOut) {
    return std::optional<Orbit>{};
  }
  Result<Orbit> found = entry_orbit(entry, type, rule, builtin, corners, screen,
                                    folders, read_file, notes);
  if (!found.ok()) return found.error();
  return std::optional<Orbit>{std::move(found.value())};
}

std::optional<Orbit> iterated_orbit(
    const fractint::Entry& entry, const FractalType& type,
    const ColorRule& rule, const TypeEntry* builtin, const Corners& corners,
    const Screen& screen, const FractintFolders& folders,
    const FileReader& read_file) {
  if (rule.maxiter < 2) return std::nullopt;
  Diagnostics unused;
  Result<Orbit> found = entry_orbit(entry, type, rule, builtin, corners, screen,
                                    folders, read_file, unused);
  if (!found.ok()) return std::nullopt;
  return std::move(found.value());
}

WrittenOrbit planned_orbit(const fractint::Entry& entry,
                           const FractalType& type, Orbit found,
                           const ColorRule& rule, const Corners& corners,
                           const Screen& screen, Diagnostics& notes) {
  OrbitColouring colouring =
      orbit_colouring(type, rule, found, corners, screen, true);
  Orbit orbit = coloured_orbit(found, colouring);
  // A formula whose orbit starts again at set counts turns the check off,
  // and so do an inside mode whose colour depends on where the orbit stops
  // (epsiloncross's does not: it gives maxiter's), Fractint's own check, and
  // a type whose loop checks no period; and it can change no colour where
  // Fractint would compare no z.
  bool crossing = rule.inside.kind == InsideRule::Kind::kMode &&
                  rule.inside.mode == InsideMode::kEpsilonCross;
  const bool checked = !type.row || type.row->periodicity;
  if (checked && orbit.stop_count < 0 && !fractint::periodicity_off(entry) &&
      !colouring.check && (!colours_inside_by_orbit(rule) || crossing) &&
      rule.maxiter > kFirstComparedCount) {
    orbit.period_tolerance = period_tolerance(corners);
  }
  Result<IterationPlan> plan = written_iteration_plan(orbit, rule);
  if (!plan.ok() && orbit.period_tolerance > 0) {
    // The values the check saves take parameters as well: without it the
    // orbit may fit.
    orbit.period_tolerance = 0;
    plan = written_iteration_plan(orbit, rule);
  }
  if (!plan.ok()) {
    // The drawing takes any number of values.
    tell(notes, "\nWritten out, the orbit of " + entry.name +
                    " would hand on more values than POV-Ray's functions "
                    "take: it is drawn into a picture.\n");
    return WrittenOrbit{std::move(found), {}, true};
  }
  report_slow_iteration(plan.value(), rule, orbit.period_tolerance > 0, notes);
  return WrittenOrbit{std::move(orbit), plan.value()};
}
