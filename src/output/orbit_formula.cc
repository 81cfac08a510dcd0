/*
 * Turns a fractal type into pieces of POV-Ray text. orbit_formula picks where the orbit starts,
 * its constant and its steps, and the three list builders below join those pieces into a parameter
 * list and matching argument lists. The lists are matched by position alone, so all three builders
 * must keep one order: z, then the z before it when carries_previous is set, then c.
 */
#include "output/orbit_formula.h"

#include "output/number_format.h"

namespace {

const std::string kX = kStateX, kY = kStateY, kU = kStateU, kV = kStateV;
const std::string kA = kConstantA, kB = kConstantB;

// z^2 + add_x + i add_y; z^2 alone for empty additions.
OrbitStep squared_plus(const std::string& add_x, const std::string& add_y) {
  // Both expressions read the current x and y, so the new pair has to take effect together, as the
  // arguments of one call; storing x first would spoil y.
  OrbitStep step{kX + " * " + kX + " - " + kY + " * " + kY,
                 "2 * " + kX + " * " + kY};
  if (!add_x.empty()) step.x += " + " + add_x;
  if (!add_y.empty()) step.y += " + " + add_y;
  return step;
}

// The pattern's point, moved by params=.
std::string moved(const char* coordinate, double param) {
  // A zero shift leaves the bare coordinate, so the text stays "x" rather than gaining an addition
  // of nothing.
  return param == 0 ? coordinate
                    : std::string(coordinate) + " + " + exact_to_string(param);
}

}  // namespace

OrbitFormula orbit_formula(const FractalType& type) {
  OrbitFormula f;
  const std::string param_re = exact_to_string(type.julia_re);
  const std::string param_im = exact_to_string(type.julia_im);
  switch (type.formula) {
    case Formula::kNone:
      // Drawn as the Mandelbrot set, whose params= this type does not have.
      f.start_x = "x", f.start_y = "y", f.c_x = "x", f.c_y = "y";
      f.steps = {squared_plus(kA, kB)};
      break;
    case Formula::kMandel:
    case Formula::kMandel4:
      // z1 = c + params.
      f.start_x = moved("x", type.julia_re);
      f.start_y = moved("y", type.julia_im);
      f.c_x = "x", f.c_y = "y";
      break;
    case Formula::kJulia:
      f.first_step = true;
      // The two Julia cases share start and constant; only first_step differs.
      [[fallthrough]];
    case Formula::kJulia4:
      f.start_x = "x", f.start_y = "y";
      f.c_x = param_re, f.c_y = param_im;
      break;
    case Formula::kManowar:
      f.carries_previous = true;
      f.start_x = moved("x", type.julia_re);
      f.start_y = moved("y", type.julia_im);
      f.c_x = "x", f.c_y = "y";
      f.steps = {squared_plus(kU + " + " + kA, kV + " + " + kB)};
      break;
    case Formula::kManowarJ:
      f.carries_previous = true;
      f.start_x = "x", f.start_y = "y";
      f.c_x = param_re, f.c_y = param_im;
      f.steps = {squared_plus(kU + " + " + kA, kV + " + " + kB)};
      break;
  }
  // Cases that add u + iv have set their steps already; the Mandelbrot and Julia ones arrive here
  // with none.
  if (f.steps.empty()) {
    if (type.formula == Formula::kMandel4 || type.formula == Formula::kJulia4) {
      // z^2 is tested, then z^2 squared plus c.
      f.steps = {squared_plus("", ""), squared_plus(kA, kB)};
    } else {
      f.steps = {squared_plus(kA, kB)};
    }
  }
  return f;
}

std::string state_parameters(const OrbitFormula& formula) {
  std::string list = kX + ", " + kY;
  if (formula.carries_previous) list += ", " + kU + ", " + kV;
  return list + ", " + kA + ", " + kB;
}

std::string step_arguments(const OrbitFormula& formula, const OrbitStep& step) {
  std::string list = step.x + ", " + step.y;
  // The u and v places receive the current z, not step.x and step.y, which are already the next
  // one.
  if (formula.carries_previous) list += ", " + kX + ", " + kY;
  return list + ", " + kA + ", " + kB;
}

std::string start_arguments(const OrbitFormula& formula) {
  std::string list = formula.start_x + ", " + formula.start_y;
  if (formula.carries_previous) {
    list += ", " + formula.start_x + ", " + formula.start_y;
  }
  return list + ", " + formula.c_x + ", " + formula.c_y;
}
