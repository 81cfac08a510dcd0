#include "fractint/color_index.h"

#include <algorithm>
#include <cmath>

namespace {

int64_t log_mapped(const ColorRule& rule, int64_t count) {
  return rule.log_map ? log_map_index(*rule.log_map, count) : count;
}

// The potential colours the inside with inside=N, capped as its values
// are, else with its level.
int potential_inside(const ColoringOptions& options) {
  double value = options.inside.kind == InsideRule::Kind::kNumber
                     ? options.inside.number
                     : options.potential->level;
  return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

int inside_index(const ColoringOptions& options, const ColorRule& rule) {
  if (options.potential) {
    return wrap_color_index(log_mapped(rule, potential_inside(options)));
  }
  switch (options.inside.kind) {
    case InsideRule::Kind::kNumber:
      return wrap_color_index(options.inside.number);
    case InsideRule::Kind::kMaxiter:
      return wrap_color_index(log_mapped(rule, rule.maxiter));
    case InsideRule::Kind::kMode:
      break;
  }
  return 1;
}

}  // namespace

ColorRule color_rule(const ColoringOptions& options, int32_t maxiter) {
  ColorRule rule;
  rule.maxiter = maxiter;
  rule.release = options.release;
  rule.inside = options.inside;
  rule.border_log_map = options.logmap == kBorderLogmap;
  rule.log_map = entry_log_map(rule.border_log_map ? 1 : options.logmap,
                               options.release, maxiter);
  rule.outside = options.outside;
  rule.decomp = options.decomp;
  rule.biomorph = options.biomorph;
  rule.potential = options.potential;
  rule.bailout = options.bailout;
  if (rule.potential && rule.potential->bailout != 0) {
    rule.bailout.value = rule.potential->bailout;
  } else if (options.biomorph >= 0 && !options.bailout_given) {
    // biomorph= raises the bailout in force to 100, with which it tells
    // the escapes near the axes (a type's own bailout aside).
    rule.bailout.value = 100;
  }
  rule.general_loop = options.bailout.test != BailoutTest::kMod ||
                      options.decomp != 0 || options.biomorph >= 0 ||
                      options.inside.kind == InsideRule::Kind::kMode;
  rule.inside_index = inside_index(options, rule);
  return rule;
}

ColorRule with_border_log_map(ColorRule rule, int64_t least_count) {
  if (!rule.border_log_map) return rule;
  int32_t from = least_count > 1 && least_count < rule.maxiter
                     ? static_cast<int32_t>(least_count)
                     : 1;
  rule.log_map = entry_log_map(from, rule.release, rule.maxiter);
  ColoringOptions options;
  options.inside = rule.inside;
  options.potential = rule.potential;
  rule.inside_index = inside_index(options, rule);
  return rule;
}

bool colours_by_count(const ColorRule& rule) {
  return rule.outside.kind == OutsideRule::Kind::kIter && rule.decomp == 0 &&
         rule.biomorph < 0 && !rule.potential &&
         rule.bailout.test == BailoutTest::kMod && rule.bailout.value == 4;
}

bool colours_by_escaping_z(const ColorRule& rule) {
  using Kind = OutsideRule::Kind;
  return rule.potential || rule.decomp != 0 || rule.biomorph >= 0 ||
         (rule.outside.kind != Kind::kIter &&
          rule.outside.kind != Kind::kNumber);
}

int wrap_color_index(int64_t index) {
  if (index < 0) return 0;
  if (index < 256) return static_cast<int>(index);
  return static_cast<int>((index - 1) % 255) + 1;
}

int escape_color_index(const ColorRule& rule, int64_t count) {
  return wrap_color_index(log_mapped(rule, count));
}

int escaped_color_index(const ColorRule& rule, int64_t count, double x,
                        double y) {
  int64_t index;
  if (rule.potential) {
    index = potential_index(*rule.potential, count, x, y);
  } else if (rule.decomp != 0) {
    index = decomp_index(rule.decomp, x, y);
  } else if (rule.outside.kind == OutsideRule::Kind::kNumber) {
    return wrap_color_index(rule.outside.number);
  } else {
    index = outside_index(rule.outside, count, x, y, rule.maxiter);
    double root = std::sqrt(rule.bailout.value);
    if (rule.biomorph >= 0 && (std::fabs(x) < root || std::fabs(y) < root)) {
      index = rule.biomorph;
    }
  }
  return wrap_color_index(log_mapped(rule, index));
}

bool first_step_by_z(const ColorRule& rule) {
  // The decomposition and the biomorph take their colour from z; a
  // potential, which replaces them, does not.
  return rule.general_loop && (rule.decomp != 0 || rule.biomorph >= 0) &&
         !rule.potential;
}
