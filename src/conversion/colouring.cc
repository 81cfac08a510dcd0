#include "conversion/colouring.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/listed.h"
#include "fractint/attractor_search.h"
#include "fractint/coloring_options.h"
#include "fractint/pixel_step.h"

namespace {

// Names each item whose colouring Fractint's colours leave out.
void report_unshown(const std::vector<std::string>& items, Diagnostics& notes) {
  for (const std::string& item : items) {
    differs(notes, "fc=y leaves out " + item,
            "\nfc=y leaves out " + item + ": no POV-Ray pattern shows it.\n");
  }
}

// What the texture shows otherwise than Fractint, for the items that it
// draws all the same.
void report_differences(const fractint::Entry& entry,
                        const ColoringOptions& options, Diagnostics& notes) {
  const InsideRule& inside = options.inside;
  if (inside.kind == InsideRule::Kind::kMode &&
      inside.mode == InsideMode::kStarTrail) {
    differs(notes, "inside=startrail of orbits that overflow",
            "\nFractint colours by inside=startrail the orbits that overflow "
            "within their first 15 counts otherwise than the texture, which "
            "follows them in double precision: points that escape within a "
            "few counts may differ.\n");
  }
  if (options.passes == Passes::kSynchronous ||
      options.passes == Passes::kPerturbation) {
    differs(notes, "passes=" + *entry.passes + " drawn as passes=1",
            "\nFractint's descendant draws passes=" + *entry.passes +
                " in a way of its own: the texture draws the view as "
                "passes=1 does.\n");
  }
}

}  // namespace

Result<ColorRule> fractint_rule(const fractint::Entry& entry, int32_t maxiter,
                                const TypeEntry* type, const Corners& corners,
                                const Screen& screen, Diagnostics& notes) {
  Result<ColoringOptions> options = read_coloring_options(entry);
  if (!options.ok()) return options.error();
  report_unshown(options.value().unshown, notes);
  report_differences(entry, options.value(), notes);
  ColorRule rule = type ? type_color_rule(options.value(), maxiter, *type)
                        : color_rule(options.value(), maxiter);
  rule.distance = distance_constants(
      rule.distest, corners, static_cast<double>(screen.height) / screen.width,
      rule.bailout.value);
  return rule;
}

OrbitColouring orbit_colouring(const FractalType& type, const ColorRule& rule,
                               const Orbit& orbit, const Corners& corners,
                               const Screen& screen, bool written) {
  OrbitColouring c;
  c.rule = rule;
  // distest='s derivative is that of z^2 + pixel for the Mandelbrot-like
  // types and formulas, of z^2 + c for the others.
  c.mandel_derivative = type.formula == Formula::kFormula ||
                        (type.row && type.row->start != TypeStart::kPixel);
  double step = pixel_step(corners, screen.width, screen.height);
  FiniteAttractors kind =
      type.row ? type.row->attractors : FiniteAttractors::kNone;
  bool magnet = kind == FiniteAttractors::kMagnet ||
                kind == FiniteAttractors::kMagnetAndSearched;
  // The magnet Julia sets look for a second attractor whatever
  // finattract= says; under finattract=yes the attractors colour by the
  // phase of their cycle, the magnets' own 1 + 0i too.
  if (magnet && rule.finattract) c.attractors.push_back(Attractor{1, 0, 1});
  if (kind == FiniteAttractors::kMagnetAndSearched ||
      (kind == FiniteAttractors::kSearched && rule.finattract)) {
    double tolerance = step * std::pow(2.0, -std::abs(rule.periodicity));
    if (std::optional<Attractor> found =
            search_attractor(orbit, rule.maxiter, tolerance)) {
      c.attractors.push_back(*found);
    }
  }
  c.attractor_phase = rule.finattract;
  bool period = rule.inside.kind == InsideRule::Kind::kMode &&
                rule.inside.mode == InsideMode::kPeriod;
  bool checks = !type.row || type.row->periodicity;
  if (written && checks && (period || rule.periodicity < 0)) {
    c.check = lone_pixel_check(rule, step);
  }
  return c;
}

void hint_fractint_colours(const fractint::Entry& entry, const ColorMap& map,
                           Diagnostics& notes) {
  bool inside = entry.inside.has_value();
  bool logmap = entry.logmap && *entry.logmap != "0" && *entry.logmap != "no";
  // The warning tells entries apart: it names the items the entry sets.
  std::vector<std::string> items;
  if (inside) items.push_back("inside colour");
  if (logmap) items.push_back("logmap");
  if (!items.empty()) {
    differs(notes, listed(items) + " not as in Fractint (fc=y)");
  }
  // Fractint's inside colour, 1 without inside=, is not the colour the
  // texture gives the pattern's value for the inside either.
  std::vector<std::string> reasons = {"inside colour"};
  if (logmap) reasons.push_back("logmap");
  if (!map.fits) reasons.push_back("palette");
  tell(notes, "\nThe texture does not show this entry's " + listed(reasons) +
                  " as Fractint does: fc=y shows Fractint's colours.\n");
}
