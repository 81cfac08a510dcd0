// A model of Fractint's escape counts for its escape-time types, written
// from the measured rules, to compute the pictures Fractint draws.
#ifndef VINTAREX_TESTING_FRACTINT_ESCAPE_H_
#define VINTAREX_TESTING_FRACTINT_ESCAPE_H_

#include <cstdint>

#include "fractal_pattern.h"
#include "fractint/bailout.h"
#include "fractint/fractal_type.h"

/// What decides where the orbit of a pixel escapes.
struct EscapeOrbit {
  Formula formula = Formula::kMandel;
  // params=: added to the pixel's point where a Mandelbrot or Man-o-war
  // orbit starts; the constant of a Julia set.
  Point param;
  int32_t maxiter = 150;
  Bailout bailout;
  bool general_loop = false;  // a Julia set's first step is tested too
};

/// Where an orbit escaped.
struct Escape {
  int32_t count = 0;        // 1 up to maxiter - 1; 0 when it never escaped
  double x = 0, y = 0;      // the first z that passed the test
  bool first_step = false;  // a Julia set's z1, which only some loops test
  // Whether the orbit stopped: also where a count of the orbit's own (a
  // basin's colour) is 0.
  bool stopped = false;
};

/// Fractint's escape of the pixel at `point` within the steps it makes:
/// each tested z is checked against the bailout.
Escape fractint_escape(const EscapeOrbit& orbit, Point point);

/// The escape count alone: 0 for a point that does not escape.
int32_t fractint_escape_count(const EscapeOrbit& orbit, Point point);

#endif  // VINTAREX_TESTING_FRACTINT_ESCAPE_H_
