#include "conversion/pigment_choice.h"

#include <algorithm>

PovPattern pov_pattern(const FractalType& type, int32_t iterations) {
  PovPattern pattern;
  pattern.julia = type.pattern == Pattern::kJulia;
  if (pattern.julia) {
    pattern.c_re = type.julia_re;
    pattern.c_im = type.julia_im;
  }
  pattern.exponent = type.exponent;
  pattern.iterations = iterations;
  return pattern;
}

PatternCount pattern_count(const FractalType& type, int32_t maxiter) {
  bool same = type.pattern == Pattern::kJulia && type.exponent == 2;
  int offset = same ? 0 : 1;
  // In 64 bits: mi= may set any int32, the lowest included.
  int64_t iterations = std::max<int64_t>(int64_t{maxiter} - offset, 1);
  return PatternCount{static_cast<int32_t>(iterations), offset};
}

// Whether Fractint's loop follows the orbit for the colours, which no
// pattern does: an inside mode, outside=tdis or fmod, distest=, the check
// that shows what it catches, or a finite attractor.
bool colours_along_the_orbit(const FractalType& type, const ColorRule& rule) {
  using Kind = OutsideRule::Kind;
  bool attractor = rule.finattract && type.row &&
                   type.row->attractors != FiniteAttractors::kNone;
  return rule.inside.kind == InsideRule::Kind::kMode ||
         rule.outside.kind == Kind::kTdis || rule.outside.kind == Kind::kFmod ||
         rule.distest.n != 0 || rule.periodicity < 0 || attractor;
}

Drawing fractint_drawing(const FractalType& type, const ColorRule& rule) {
  bool known = type.formula != Formula::kNone;
  // params= and initorbit= move a Mandelbrot set's start, which no
  // pattern follows.
  bool moved_start = (type.pattern == Pattern::kMandel &&
                      (type.julia_re != 0 || type.julia_im != 0)) ||
                     type.start_moved;
  // logmap=2 needs the orbit, to find where its log map starts.
  if ((known && type.pattern == Pattern::kOther) || moved_start ||
      colours_along_the_orbit(type, rule) || rule.border_log_map ||
      (known && type.inverted) || rule.bailout.test != BailoutTest::kMod ||
      rule.bailout.value != 4 ||
      (type.exponent != 2 && colours_by_escaping_z(rule))) {
    return Drawing::kWrittenOut;
  }
  return colours_by_count(rule) ? Drawing::kPatternCount
                                : Drawing::kPatternEscape;
}

std::optional<PovPattern> inside_pattern(const FractalType& type,
                                         const ColorRule& rule) {
  // Measured on a Julia set whose inside comes back within a few dozen
  // steps (c = -0.123 + 0.745i): the pattern costs as much as the period
  // check saves at maxiter 400, twice as much at 1000.
  constexpr int32_t kMostSteps = 400;
  if (type.formula == Formula::kNone || type.pattern != Pattern::kJulia ||
      type.exponent != 2 || type.inverted || rule.general_loop ||
      rule.bailout.test != BailoutTest::kMod || !(rule.bailout.value >= 4) ||
      rule.maxiter > kMostSteps) {
    return std::nullopt;
  }
  // Nor where a point that never escapes may take another colour than the
  // inside's: caught by the check under a negative periodicity=, or
  // stopped at a finite attractor (an inside mode takes the general loop).
  if (rule.periodicity < 0 || rule.finattract) return std::nullopt;
  // One step more than the orbit tests: inside for it is inside for each.
  return pov_pattern(type, rule.maxiter + 1);
}

bool drawn_in_order(const ColorRule& rule) {
  bool traced = rule.passes == Passes::kBoundary;
  // Boundary tracing fills with fillcolor= from 1 up, but its multiples of
  // 256, colour 0, which it then draws again; tesseral fills with
  // fillcolor= from 1 up, and leaves the regions black at 0.
  bool traced_fill = traced && rule.fillcolor > 0 && rule.fillcolor % 256 != 0;
  bool tesseral_fill = rule.passes == Passes::kTesseral && rule.fillcolor >= 0;
  return traced_fill || tesseral_fill ||
         (traced && rule.outside.kind == OutsideRule::Kind::kAtan);
}

Pigment fractint_pigment(const FractalType& type, const ColorRule& rule,
                         std::optional<WrittenOrbit> written,
                         const Mirror& mirror) {
  if (written) {
    return OrbitColours{std::move(written->orbit), written->plan, rule, mirror,
                        inside_pattern(type, rule)};
  }
  const Drawing drawing = fractint_drawing(type, rule);
  if (drawing == Drawing::kPatternCount ||
      (drawing == Drawing::kPatternEscape && rule.maxiter >= 2)) {
    PatternCount count = pattern_count(type, rule.maxiter);
    return PatternColours{pov_pattern(type, count.iterations), count, rule,
                          drawing == Drawing::kPatternEscape, mirror};
  }
  return OrbitColours{std::nullopt, IterationPlan{}, rule, mirror,
                      std::nullopt};
}
