// What draws an escape-time view: POV-Ray's own pattern, read as a count
// (and as the z that escaped), or Fractint's orbit written out.
#ifndef VINTAREX_CONVERSION_PIGMENT_CHOICE_H_
#define VINTAREX_CONVERSION_PIGMENT_CHOICE_H_

#include <cstdint>
#include <optional>

#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/fractal_type.h"
#include "output/include_file.h"
#include "output/iteration_plan.h"

/// POV-Ray's pattern for `type` at `iterations`: julia for a Julia set,
/// with its c, else mandel, and the type's exponent.
PovPattern pov_pattern(const FractalType& type, int32_t iterations);

/// The count of the pattern for a fractal type: Fractint's count is one
/// higher than POV-Ray's for mandel, mandel4 and julia4, and the same for
/// julia, where an escape at the very first step counts as 1; the limits
/// follow, so that both call the same points inside.
PatternCount pattern_count(const FractalType& type, int32_t maxiter);

/// How Fractint's picture of an escape-time view is drawn.
enum class Drawing {
  kPatternCount,   // the pattern's count alone gives each colour
  kPatternEscape,  // the pattern gives the count and the z that escaped
  kWrittenOut,     // no pattern draws it: the orbit is written out
};

/// The drawing for `type` and `rule`: the pattern where it escapes where
/// Fractint's orbit does (the test mod against 4, a quartic type only where
/// the escaping z does not matter) and the log map does not start at a
/// count of the picture's border, else the orbit written out.
Drawing fractint_drawing(const FractalType& type, const ColorRule& rule);

/// POV-Ray's pattern that calls a point inside only where the orbit of
/// `type` under `rule`, written out, never escapes: the julia pattern of
/// the same c, which computes each z to the bit as the orbit does and
/// stops at |z|² > 4, for a bailout from 4 up; none for other orbits, and
/// where maxiter steps of the pattern would cost more than the period
/// check takes to stop an orbit that comes back.
std::optional<PovPattern> inside_pattern(const FractalType& type,
                                         const ColorRule& rule);

/// Whether Fractint's colours of the view depend on the order it draws its
/// pixels in, beyond what a function of the point can show: where boundary
/// tracing or tesseral fills its regions with fillcolor= (or tesseral
/// leaves them black, fillcolor=0), and where boundary tracing follows the
/// outlines of outside=atan (measured: a tenth of a view's pixels differ
/// from the view drawn row by row, the other colourings a few in a
/// thousand at most).
bool drawn_in_order(const ColorRule& rule);

/// An orbit written out, and how; or, where it cannot be, drawn.
struct WrittenOrbit {
  Orbit orbit;
  IterationPlan plan;
  bool drawn = false;  // drawn pixel by pixel instead: `orbit` as found
};

/// The pigment of Fractint's colours of `type` under `rule`, mirrored as
/// `mirror` says: the orbit where it is written out, else the pattern's
/// count, or where no count can escape the inside everywhere.
Pigment fractint_pigment(const FractalType& type, const ColorRule& rule,
                         std::optional<WrittenOrbit> written,
                         const Mirror& mirror);

#endif  // VINTAREX_CONVERSION_PIGMENT_CHOICE_H_
