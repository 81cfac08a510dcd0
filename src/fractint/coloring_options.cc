#include "fractint/coloring_options.h"

#include <cstdlib>
#include <optional>

#include "fractint/entry_item.h"
#include "fractint/fractal_type.h"
#include "fractint/release.h"

namespace {

Error unreadable(const std::string& item, const std::string& value,
                 const char* takes) {
  return Error{Failure::kUnusableValue, "\nThe entry's " + item + "=" + value +
                                            " cannot be read: " + item +
                                            " takes " + takes + "\n"};
}

Result<InsideRule> read_inside(const std::string& text) {
  InsideRule rule;
  std::optional<std::string> value = item_value(text, "inside");
  if (!value) return rule;
  if (*value == "maxiter") {
    rule.kind = InsideRule::Kind::kMaxiter;
    return rule;
  }
  static const char* const kModes[] = {"zmag",     "bof60",     "bof61",
                                       "epscross", "startrail", "period",
                                       "atan",     "fmod"};
  for (const char* mode : kModes) {
    if (*value == mode) {
      rule.kind = InsideRule::Kind::kMode;
      rule.mode = mode;
      return rule;
    }
  }
  std::optional<int32_t> number = whole_number(*value);
  if (!number || *number < 0) {
    return unreadable("inside", *value,
                      "a colour number from 0 up, maxiter, or a mode such as "
                      "bof60");
  }
  rule.number = *number;
  return rule;
}

// Reads logmap=; the old map and the square-root map (logmap=-1 and below)
// are named in `unshown` and leave the map off.
Result<int32_t> read_logmap(const std::string& text,
                            std::vector<std::string>& unshown) {
  std::optional<std::string> value = item_value(text, "logmap");
  if (!value || *value == "no") return 0;
  if (*value == "yes") return 1;
  std::optional<int32_t> number = whole_number(*value);
  if (*value == "old" || (number && *number < 0)) {
    unshown.push_back("logmap=" + *value);
    return 0;
  }
  if (!number) {
    return unreadable("logmap", *value, "a whole number, yes, no or old");
  }
  return *number;
}

// Whether a number list such as "0/0" or "255/400/0" starts with `count`
// zeros; text that does not read as numbers is not zero.
bool starts_with_zeros(const std::string& value, int count) {
  const char* p = value.c_str();
  for (int k = 0; k < count && *p != '\0'; ++k) {
    if (k > 0) {
      if (*p != '/') return false;
      ++p;
    }
    char* end;
    double x = std::strtod(p, &end);
    if (end == p || x != 0) return false;
    p = end;
  }
  return *p == '\0' || *p == '/';
}

// Adds "name=value" to `unshown` when the entry has the item and `shown`
// does not accept its value.
template <typename Shown>
void check_item(const std::string& text, const char* name, Shown shown,
                std::vector<std::string>& unshown) {
  std::optional<std::string> value = item_value(text, name);
  if (value && !shown(*value)) unshown.push_back(name + ("=" + *value));
}

void check_unshown_items(const std::string& text,
                         std::vector<std::string>& unshown) {
  auto off_at_zero = [](const std::string& v) {
    return starts_with_zeros(v, 1);
  };
  check_item(
      text, "passes", [](const std::string& v) { return v != "o"; }, unshown);
  check_item(
      text, "bailoutest", [](const std::string& v) { return v == "mod"; },
      unshown);
  // A bailout of 0 asks for the default, 4, which the patterns use.
  check_item(
      text, "bailout",
      [](const std::string& v) { return v == "4" || v == "0"; }, unshown);
  check_item(
      text, "fillcolor",
      [](const std::string& v) { return v == "-1" || v == "normal"; }, unshown);
  check_item(text, "decomp", off_at_zero, unshown);
  check_item(text, "potential", off_at_zero, unshown);
  check_item(
      text, "outside",
      [](const std::string& v) { return v == "-1" || v == "iter"; }, unshown);
  check_item(text, "distest", off_at_zero, unshown);
  check_item(
      text, "biomorph", [](const std::string& v) { return v == "-1"; },
      unshown);
  check_item(text, "invert", off_at_zero, unshown);
  // Only the Mandelbrot types start their orbit at params=; a Julia set
  // takes it as its constant.
  if (read_fractal_type(text).pattern == Pattern::kMandel) {
    check_item(
        text, "params",
        [](const std::string& v) { return starts_with_zeros(v, 2); }, unshown);
  }
}

}  // namespace

Result<ColoringOptions> read_coloring_options(const std::string& text) {
  ColoringOptions options;
  Result<int32_t> release = read_release(text);
  if (!release.ok()) return release.error();
  options.release = release.value();
  Result<InsideRule> inside = read_inside(text);
  if (!inside.ok()) return inside.error();
  options.inside = inside.value();
  Result<int32_t> logmap = read_logmap(text, options.unshown);
  if (!logmap.ok()) return logmap.error();
  options.logmap = logmap.value();
  if (options.inside.kind == InsideRule::Kind::kMode) {
    options.unshown.push_back("inside=" + options.inside.mode);
  }
  check_unshown_items(text, options.unshown);
  return options;
}
