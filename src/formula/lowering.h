// Turns a formula into an orbit program once a view has given its
// predefined names their values: the statements of the initialisation give
// the state an orbit starts in, those of the iteration how it changes, and
// the value the last one leaves whether the orbit goes on.
#ifndef VINTAREX_FORMULA_LOWERING_H_
#define VINTAREX_FORMULA_LOWERING_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formula/ast.h"
#include "formula/functions.h"
#include "formula/orbit.h"
#include "formula/source_error.h"

/// A complex number of a view.
struct Complex {
  double re = 0, im = 0;
};

/// invert=: the circle the pixel is inverted in. Fractint divides by the
/// distance squared and multiplies by the radius as given.
struct Inversion {
  double radius = 0;
  double x = 0, y = 0;  // the centre
};

/// The screen Fractint draws a view on: the centre of pixel (c, r) is
/// origin + c * column + r * row, for c below columns and r below rows
/// (row 0 at the top).
struct ScreenGrid {
  Complex origin, column, row;
  int columns = 0, rows = 0;
};

/// What a view gives the names Fractint sets before a formula runs.
struct FormulaContext {
  std::array<Complex, 5> params;  // p1 ... p5
  FunctionSlots slots = kDefaultSlots;
  int32_t maxiter = 150;
  bool ismand = true;
  Complex center, magxmag, rotskew;
  int32_t release = 2004;
  // The screen that scrnpix, scrnmax and whitesq follow; none: they read
  // as 0.
  std::optional<ScreenGrid> screen;
  // Beyond Fractint's formulas, for orbits that other rules describe: the
  // last statement of the initialisation decides, as an iteration's last
  // does, whether the orbit goes on (a stop there is counted 1), and the
  // real part of the variable named here (none when empty) is counted for
  // a stop in place of the iteration's number.
  bool start_tested = false;
  std::string stop_count;
  // Where the initialisation ends with a step (a Julia set's first step
  // under the general loop), the variable that holds the z it stepped
  // from, for the colourings that follow the orbit from there; else empty.
  std::string start_from;
  // The circle Fractint inverts the pixel in before a formula runs; a
  // type's formula inverts it itself.
  std::optional<Inversion> inversion;
};

/// The most nodes an orbit program may have: a formula that needs more is
/// refused rather than written out.
constexpr size_t kMostOrbitNodes = 100000;

/// The orbit of `formula` in `context`, or an error for a formula whose
/// program would be too large. The formula has passed check_formula().
/// The names whose values come from Fractint's screen follow
/// context.screen (without one they read as 0), rand and srand read as
/// 0.5 + 0.5i; a variable carried over from the pixel before starts at its
/// first value.
Checked<Orbit> lower_formula(const ParsedFormula& formula,
                             const FormulaContext& context);

#endif  // VINTAREX_FORMULA_LOWERING_H_
