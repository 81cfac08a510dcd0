#include "fractint/color_index.h"

namespace {

int64_t log_mapped(const ColorRule& rule, int64_t count) {
  return rule.log_map ? log_map_index(*rule.log_map, count) : count;
}

}  // namespace

ColorRule color_rule(const ColoringOptions& options, int32_t maxiter) {
  ColorRule rule;
  rule.maxiter = maxiter;
  rule.log_map = entry_log_map(options.logmap, options.release, maxiter);
  switch (options.inside.kind) {
    case InsideRule::Kind::kNumber:
      rule.inside_index = wrap_color_index(options.inside.number);
      break;
    case InsideRule::Kind::kMaxiter:
      rule.inside_index = wrap_color_index(log_mapped(rule, maxiter));
      break;
    case InsideRule::Kind::kMode:
      rule.inside_index = 1;
      break;
  }
  return rule;
}

int wrap_color_index(int64_t index) {
  if (index < 0) return 0;
  if (index < 256) return static_cast<int>(index);
  return static_cast<int>((index - 1) % 255) + 1;
}

int escape_color_index(const ColorRule& rule, int64_t count) {
  return wrap_color_index(log_mapped(rule, count));
}
