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

bool is_zero(const std::string& value) {
  return starts_with_zeros(value, 1);
}

// The patterns escape at |z|^2 > 4; Fractint's bailout=0 asks for its
// default, 4.
bool is_pattern_bailout(const std::string& value) {
  char* end;
  double bailout = std::strtod(value.c_str(), &end);
  return end != value.c_str() && *end == '\0' && (bailout == 4 || bailout == 0);
}

// An item and the values of it that leave the picture a pattern shows.
struct ShownValues {
  const char* name;
  bool (*shown)(const std::string& value);
};

const ShownValues kShownValues[] = {
    {"passes", [](const std::string& v) { return v != "o"; }},
    {"bailoutest", [](const std::string& v) { return v == "mod"; }},
    {"bailout", is_pattern_bailout},
    {"fillcolor",
     [](const std::string& v) { return v == "-1" || v == "normal"; }},
    {"decomp", is_zero},
    {"potential", is_zero},
    {"outside", [](const std::string& v) { return v == "-1" || v == "iter"; }},
    {"distest", is_zero},
    {"biomorph", [](const std::string& v) { return v == "-1"; }},
    {"invert", is_zero},
};

void check_unshown_items(const std::string& text,
                         std::vector<std::string>& unshown) {
  for (const ShownValues& item : kShownValues) {
    std::optional<std::string> value = item_value(text, item.name);
    if (value && !item.shown(*value)) {
      unshown.push_back(item.name + ("=" + *value));
    }
  }
  // Only the Mandelbrot types start their orbit at params=; a Julia set
  // takes it as its constant.
  std::optional<std::string> params = item_value(text, "params");
  if (params && read_fractal_type(text).pattern == Pattern::kMandel &&
      !starts_with_zeros(*params, 2)) {
    unshown.push_back("params=" + *params);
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
