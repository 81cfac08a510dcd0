// A model of Fractint's pixel loop around an orbit, written from the rules
// measured in its pictures: what each colouring reads of the orbit along
// the way, where it stops the orbit, the finite attractors, and the
// periodicity check, whose start carries over from pixel to pixel.
#ifndef VINTAREX_TESTING_FRACTINT_LOOP_H_
#define VINTAREX_TESTING_FRACTINT_LOOP_H_

#include <cstdint>
#include <vector>

#include "formula_model.h"
#include "fractint/color_index.h"

/// A finite attractor and the length of its cycle.
struct ModelAttractor {
  Point z;
  int period = 1;
};

/// What Fractint's loop does for a view besides iterating its orbit.
struct LoopRules {
  bool checks_periodicity = true;  // the type leaves the check on
  bool mandel_derivative = false;  // distest='s derivative adds 1 a step
  // The smaller of the pixel steps of the screen drawn, which the check's
  // tolerance and the attractor search scale.
  double pixel_step = 0;
  std::vector<ModelAttractor> attractors;
  bool attractor_phase = false;  // attracted points by the cycle's phase
  // invert=R/X/Y of a formula, which inverts the pixel before the formula
  // runs (a type's formula inverts it itself): R is 0 for none.
  double invert_radius = 0;
  Point invert_centre;
};

/// The start of the periodicity check, which Fractint carries from one
/// pixel to the next in the order it draws them.
struct CheckCarry {
  int64_t start = 255;
  bool row_start = true;  // the first pixel of a row starts at 255
};

/// The carry of a pixel drawn alone: as if the pixel before were inside.
CheckCarry lone_pixel_carry(const ColorRule& rule);

/// The palette index of the pixel at `point` of the formula's orbit under
/// `rule` and `rules`, the check started as `carry` says; the carry is
/// left for the next pixel.
int loop_index(const FormulaModel& formula, const ColorRule& rule,
               const LoopRules& rules, Point point, CheckCarry& carry);

/// The attractors Fractint finds for the orbit: from z = 0, up to
/// max(maxiter, 500) - 1 steps and then ten more, the first that comes
/// back within the tolerance (of `pixel_step` and periodicity=) of the z
/// before them.
std::vector<ModelAttractor> find_attractors(const FormulaModel& formula,
                                            const ColorRule& rule,
                                            double pixel_step);

#endif  // VINTAREX_TESTING_FRACTINT_LOOP_H_
