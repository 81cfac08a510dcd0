// What Fractint's pixel loop does around an orbit for its colourings,
// added to the orbit program of any formula or type: the values the inside
// modes, outside=tdis and fmod and distest= follow along the way as state
// of their own, the stops epsiloncross, distest, the finite attractors and
// the periodicity check make, and the values the colour of a stop reads.
#ifndef VINTAREX_FRACTINT_ORBIT_COLOURING_H_
#define VINTAREX_FRACTINT_ORBIT_COLOURING_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "formula/orbit.h"
#include "fractint/color_index.h"

/// A finite attractor and the length of its cycle.
struct Attractor {
  double x = 0, y = 0;
  int period = 1;
};

/// Fractint's periodicity check of one pixel, where it is written into the
/// orbit: from which count it compares, its saves and its tolerance.
struct PeriodCheck {
  int64_t from = 0;       // compares at counts above this one
  int64_t first_and = 9;  // the mask of the first saves: 2 next_incr + 1
  int next_incr = 4;      // saves per mask after the first
  double tolerance = 0;   // in each coordinate
};

/// What the loop does around an orbit besides its colour rule.
struct OrbitColouring {
  ColorRule rule;
  // distest='s derivative adds 1 a step: a Mandelbrot-like type's, a
  // formula's.
  bool mandel_derivative = false;
  std::vector<Attractor> attractors;
  bool attractor_phase = false;      // an attracted count is its cycle's phase
  std::optional<PeriodCheck> check;  // none: no check written in
};

/// Whether the colouring adds anything to an orbit.
bool colours_the_orbit(const OrbitColouring& colouring);

/// The counts at which Fractint's check saves z, from its start up to
/// maxiter - 1: above `from`, where the count has no bit of the mask, the
/// mask widened by a bit after each next_incr saves (the first after one).
std::vector<int64_t> check_saves(const PeriodCheck& check, int64_t first_and,
                                 int32_t maxiter);

/// Fractint's check of the periodicity for a pixel drawn alone, as after a
/// point inside: inside=period from (maxiter / 5) * 4, other inside modes
/// from 255, else at once; none where it is off. The tolerance is 2^-|N|
/// of `pixel_step`.
std::optional<PeriodCheck> lone_pixel_check(const ColorRule& rule,
                                            double pixel_step);

/// `orbit` with what the colouring adds.
Orbit coloured_orbit(Orbit orbit, const OrbitColouring& colouring);

#endif  // VINTAREX_FRACTINT_ORBIT_COLOURING_H_
