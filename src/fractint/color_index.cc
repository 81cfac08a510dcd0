/*
 * Turns the colouring options of an entry into one ColorRule, then maps each point's count, z and
 * orbit values to a palette index from 0 to 255. color_rule builds the rule but leaves two parts
 * to a later step: the distance constants, which depend on the view, and the start of a border log
 * map, which with_border_log_map moves once the least count is known. Both belong in the rule
 * before points are coloured. Indices go through the log map where their rule allows it and then
 * through wrap_color_index, so the order of the tests in escaped_color_index decides which option
 * wins.
 */
#include "fractint/color_index.h"

#include <algorithm>
#include <cmath>

#include "fractint/fractint_long.h"

namespace {

int64_t log_mapped(const ColorRule& rule, int64_t count) {
  return rule.log_map ? log_map_index(*rule.log_map, count) : count;
}

// The potential colours the inside with inside=N, capped as its values
// are, else with its level.
int potential_inside(const ColoringOptions& options) {
  // Any other inside rule, maxiter and the modes included, gives way to the level.
  double value = options.inside.kind == InsideRule::Kind::kNumber
                     ? options.inside.number
                     : options.potential->level;
  // Capping comes before the cast, so inside=300 gives 255 here, where without a potential it
  // wraps to 45.
  return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

// Reads the rule's log map and maxiter, so both must be set before the call.
int inside_index(const ColoringOptions& options, const ColorRule& rule) {
  if (options.potential) {
    return wrap_color_index(log_mapped(rule, potential_inside(options)));
  }
  switch (options.inside.kind) {
    case InsideRule::Kind::kNumber:
      // inside=N names a palette index outright and so skips the log map.
      return wrap_color_index(options.inside.number);
    case InsideRule::Kind::kMaxiter:
      return wrap_color_index(log_mapped(rule, rule.maxiter));
    case InsideRule::Kind::kMode:
      break;
  }
  // With a mode, inside_color_index works from the orbit's raw value and does not read this index.
  return 1;
}

bool selects_general_loop(const ColoringOptions& options) {
  using Kind = OutsideRule::Kind;
  // biomorph= counts from 0 up here, while the colouring tests compare with -1: biomorph=-5
  // colours escapes without selecting this loop.
  return options.bailout.test != BailoutTest::kMod || options.decomp != 0 ||
         options.biomorph >= 0 ||
         options.inside.kind == InsideRule::Kind::kMode ||
         options.outside.kind == Kind::kTdis ||
         options.outside.kind == Kind::kFmod || options.distest.n != 0;
}

// distest= from N = 2 up: the band of the distance, beyond which no other
// rule applies.
int64_t distance_band(const ColorRule& rule, double distance) {
  // Adding 1 numbers the band next to the set 1: a distance of 0.5 with bands 0.25 wide is 0.5 /
  // 0.25 + 1 = 3.
  int64_t band = fractint_long(distance / rule.distance.band_width + 1);
  // Clearing the high bits keeps the band from being negative, which wrap_color_index would read
  // as a magnitude.
  return band & 0x7fffffff;
}

}  // namespace

ColorRule color_rule(const ColoringOptions& options, int32_t maxiter) {
  ColorRule rule;
  rule.maxiter = maxiter;
  rule.release = options.release;
  rule.inside = options.inside;
  rule.border_log_map = options.logmap == kBorderLogmap;
  // A border log map starts at 1 for now, the same start with_border_log_map falls back to when it
  // gets no usable count.
  rule.log_map = entry_log_map(rule.border_log_map ? 1 : options.logmap,
                               options.release, maxiter);
  rule.outside = options.outside;
  rule.decomp = options.decomp;
  rule.biomorph = options.biomorph;
  rule.potential = options.potential;
  rule.bailout = options.bailout;
  // A potential's bailout of 0 leaves the entry's own in force; any other value also outranks
  // biomorph's 100.
  if (rule.potential && rule.potential->bailout != 0) {
    rule.bailout.value = rule.potential->bailout;
  } else if (options.biomorph >= 0 && !options.bailout_given) {
    // biomorph= raises the bailout in force to 100, with which it tells
    // the escapes near the axes (a type's own bailout aside).
    rule.bailout.value = 100;
  }
  // Comes after the choice above because it raises whatever was chosen: with distest=200 a bailout
  // of 4 becomes 535.5, and one of 1000 stays.
  rule.bailout.value = distance_bailout(options.distest, rule.bailout.value);
  rule.proximity = options.proximity;
  rule.periodicity = options.periodicity;
  rule.distest = options.distest;
  rule.finattract = options.finattract;
  rule.passes = options.passes;
  rule.fillcolor = options.fillcolor;
  rule.general_loop = selects_general_loop(options);
  // Must follow the log map and maxiter, which it reads from the rule.
  rule.inside_index = inside_index(options, rule);
  return rule;
}

double distance_bailout(const DistanceEstimate& distest, double bailout) {
  if (distest.n == 0 || distest.n == 1) return bailout;
  return std::max(bailout, kDistanceBailout);
}

DistanceConstants distance_constants(const DistanceEstimate& distest,
                                     const Corners& c, double aspect,
                                     double bailout) {
  // The view's own width and height, not a pixel's, as Fractint's
  // descendant measures the estimate.
  double width = c.xbr - c.xtl;
  double height = c.ytl - c.ybr;
  double w = distest.width;
  DistanceConstants k;
  // The threshold is a squared length. For a view 2.8 by 2.1, a width of 20 gives 7.84 * 400 /
  // 10000 = 0.3136, and a width of -5 gives 7.84 / 250000.
  k.threshold = std::max(width * width, height * height) *
                (w > 0 ? w * w / 10000 : 1 / (w * w * 10000));
  if (distest.n != 0) {
    // A negative N makes the width negative, which does no harm because bands are used from N = 2
    // up.
    k.band_width = (width * aspect + height) / distest.n;
  }
  double top = std::max(bailout, kDistanceBailout) + 3;
  // The root turns the squared threshold back into a length. A bailout of 4 gives a top of 538.5.
  k.too_big = top * std::log(top) * 2 / std::sqrt(k.threshold);
  return k;
}

ColorRule with_border_log_map(ColorRule rule, int64_t least_count) {
  if (!rule.border_log_map) return rule;
  // A count of 0 or 1, or one at maxiter or above, starts the map at 1. The upper test also makes
  // the cast fit.
  int32_t from = least_count > 1 && least_count < rule.maxiter
                     ? static_cast<int32_t>(least_count)
                     : 1;
  rule.log_map = entry_log_map(from, rule.release, rule.maxiter);
  // inside_index takes the inside rule and the potential from the options and the rest from the
  // rule, so these two are enough. If it comes to read another option, that must be copied here
  // too.
  ColoringOptions options;
  options.inside = rule.inside;
  options.potential = rule.potential;
  rule.inside_index = inside_index(options, rule);
  return rule;
}

bool colours_by_count(const ColorRule& rule) {
  return rule.outside.kind == OutsideRule::Kind::kIter && rule.decomp == 0 &&
         rule.biomorph == -1 && !rule.potential && rule.distest.n == 0 &&
         rule.bailout.test == BailoutTest::kMod && rule.bailout.value == 4;
}

bool colours_by_escaping_z(const ColorRule& rule) {
  using Kind = OutsideRule::Kind;
  // distest= is absent because it needs the distance, not z; escape_values_read asks for that.
  return rule.potential || rule.decomp != 0 || rule.biomorph != -1 ||
         (rule.outside.kind != Kind::kIter &&
          rule.outside.kind != Kind::kNumber);
}

bool colours_inside_by_orbit(const ColorRule& rule) {
  return rule.inside.kind == InsideRule::Kind::kMode && !rule.potential;
}

bool colours_crossings(const ColorRule& rule) {
  return rule.potential && rule.inside.kind == InsideRule::Kind::kMode &&
         rule.inside.mode == InsideMode::kEpsilonCross;
}

// For example 511 gives 510 mod 255 + 1 = 1, and -300 gives 300 & 255 = 44. INT64_MIN is set apart
// because negating it overflows.
int wrap_color_index(int64_t index) {
  if (index < 0) {
    // The magnitude's low byte; the lowest value is its own magnitude.
    return index == INT64_MIN ? 0 : static_cast<int>(-index & 255);
  }
  if (index < 256) return static_cast<int>(index);
  return static_cast<int>((index - 1) % 255) + 1;
}

int escape_color_index(const ColorRule& rule, int64_t count) {
  return wrap_color_index(log_mapped(rule, count));
}

int inside_color_index(const ColorRule& rule, int64_t raw) {
  if (!colours_inside_by_orbit(rule)) return rule.inside_index;
  return wrap_color_index(log_mapped(rule, raw));
}

EscapeValuesRead escape_values_read(const ColorRule& rule) {
  using Kind = OutsideRule::Kind;
  EscapeValuesRead read;
  // escaped_color_index returns for a potential before it reads any of these values. The two
  // functions must change together.
  if (rule.potential) return read;
  read.outside_value =
      rule.outside.kind == Kind::kTdis || rule.outside.kind == Kind::kFmod;
  read.distance = rule.distest.n != 0;
  read.attracted = rule.finattract && rule.outside.kind == Kind::kNumber;
  return read;
}

int escaped_color_index(const ColorRule& rule, int64_t count, double x,
                        double y, const EscapeValues& values) {
  if (rule.potential) {
    return wrap_color_index(
        log_mapped(rule, potential_index(*rule.potential, count, x, y)));
  }
  // outside=N colours last, and not at an attractor, where the count
  // stays.
  int64_t index = rule.outside.kind == OutsideRule::Kind::kNumber
                      ? count
                      : outside_index(rule.outside, count, x, y, rule.maxiter,
                                      values.outside_value, rule.proximity);
  if (rule.distest.n != 0) {
    // Near the set the colour is -N without the log map: distest=-200 gives 200. Widening N first
    // keeps the negation from overflowing.
    if (rule.distest.n < 0 && values.distance < rule.distance.threshold) {
      return wrap_color_index(-int64_t{rule.distest.n});
    }
    if (rule.distest.n > 1) {
      return wrap_color_index(distance_band(rule, values.distance));
    }
  }
  // decomp= wins over biomorph=, and either replaces the index that outside= gave.
  if (rule.decomp != 0) {
    index = decomp_index(rule.decomp, x, y);
  } else if (rule.biomorph != -1) {
    double root = std::sqrt(rule.bailout.value);
    // One small part is enough: with a bailout of 100 the root is 10, so z = 50 + 3i takes the
    // biomorph colour.
    if (std::fabs(x) < root || std::fabs(y) < root) {
      index = biomorph_index(rule);
    }
  }
  // Tested last, so outside=N also overrides a decomp= or biomorph= index, unless the orbit
  // stopped at an attractor.
  if (rule.outside.kind == OutsideRule::Kind::kNumber && !values.attracted) {
    return wrap_color_index(rule.outside.number);
  }
  return wrap_color_index(log_mapped(rule, index));
}

int32_t biomorph_index(const ColorRule& rule) {
  // A negative colour is its magnitude's, as Fractint wraps it.
  return rule.biomorph < 0 ? wrap_color_index(rule.biomorph) : rule.biomorph;
}
