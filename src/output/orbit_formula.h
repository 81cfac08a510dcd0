// The orbits of Fractint's escape-time formulas as POV-Ray expressions: the
// state each step carries, where it starts and how it steps. Another
// escape-time type is one more entry of this table.
#ifndef VINTAREX_OUTPUT_ORBIT_FORMULA_H_
#define VINTAREX_OUTPUT_ORBIT_FORMULA_H_

#include <string>
#include <vector>

#include "fractint/fractal_type.h"

/// The parameters that carry an orbit's state and constant: z = x + iy, the
/// z before it u + iv (for formulas that add it) and c = a + ib.
constexpr const char* kStateX = "vintarex_x";
constexpr const char* kStateY = "vintarex_y";
constexpr const char* kStateU = "vintarex_u";
constexpr const char* kStateV = "vintarex_v";
constexpr const char* kConstantA = "vintarex_a";
constexpr const char* kConstantB = "vintarex_b";

/// One step: the next z from the state; a formula that carries the z
/// before moves the current z there.
struct OrbitStep {
  std::string x, y;
};

/// A formula's orbit.
struct OrbitFormula {
  bool carries_previous = false;  // the state holds u + iv too
  // Where the state starts (z, and u + iv the same), and c, from the point
  // x + iy of the pattern.
  std::string start_x, start_y;
  std::string c_x, c_y;
  // A Julia set's first step, z1 = z0^2 + c, is made before the counted
  // ones, and tested only in Fractint's general loop.
  bool first_step = false;
  // The steps of one count, each followed by a test. Most formulas make
  // one; the quartic ones square twice, with a test between.
  std::vector<OrbitStep> steps;
};

/// The orbit of `type`, or of the Mandelbrot set for a type whose formula
/// is not known (which is drawn as the Mandelbrot set). `params=` is
/// written exactly.
OrbitFormula orbit_formula(const FractalType& type);

/// The parameter list of the state and constant: "vintarex_x, vintarex_y,
/// vintarex_a, vintarex_b", with u and v after y when the state carries
/// them.
std::string state_parameters(const OrbitFormula& formula);

/// The arguments that pass on the state after `step`, in that order: the
/// new z, the z before it (the current one) and c.
std::string step_arguments(const OrbitFormula& formula, const OrbitStep& step);

/// The arguments of the state where the orbit starts, from the point x + iy.
std::string start_arguments(const OrbitFormula& formula);

#endif  // VINTAREX_OUTPUT_ORBIT_FORMULA_H_
