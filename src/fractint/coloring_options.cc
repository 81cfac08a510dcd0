#include "fractint/coloring_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "fractint/release.h"
#include "fractint/whole_number.h"

namespace {

Error unreadable(const std::string& item, const std::string& value,
                 const char* takes) {
  return Error{Failure::kUnusableValue, "\nThe entry's " + item + "=" + value +
                                            " cannot be read: " + item +
                                            " takes " + takes + "\n"};
}

Result<InsideRule> read_inside(const std::optional<std::string>& value) {
  InsideRule rule;
  if (!value) return rule;
  if (*value == "maxiter") {
    rule.kind = InsideRule::Kind::kMaxiter;
    return rule;
  }
  static const char* const kModes[] = {"zmag",         "bof60",     "bof61",
                                       "epsiloncross", "startrail", "period",
                                       "atan",         "fmod"};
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
Result<int32_t> read_logmap(const std::optional<std::string>& value,
                            std::vector<std::string>& unshown) {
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

// The fields of a value such as "255/400/0".
std::vector<std::string> fields(const std::string& value) {
  std::vector<std::string> list;
  size_t start = 0;
  for (size_t slash; (slash = value.find('/', start)) != std::string::npos;
       start = slash + 1) {
    list.push_back(value.substr(start, slash - start));
  }
  list.push_back(value.substr(start));
  return list;
}

// A field read as a number: nothing for text that is no number.
std::optional<double> number_field(const std::string& field) {
  char* end;
  double x = std::strtod(field.c_str(), &end);
  if (field.empty() || *end != '\0') return std::nullopt;
  return x;
}

bool is_zero(const std::string& field) {
  std::optional<double> x = number_field(field);
  return x && *x == 0;
}

void unshown(const char* item, const std::string& value,
             ColoringOptions& options) {
  options.unshown.push_back(item + ("=" + value));
}

void read_bailout_test(const std::string& value, ColoringOptions& options) {
  std::optional<BailoutTest> test = bailout_test(value);
  if (!test) return unshown("bailoutest", value, options);
  options.bailout.test = *test;
}

// Fractint's bailout=0 asks for its default, 4.
void read_bailout(const std::string& value, ColoringOptions& options) {
  std::optional<double> bailout = number_field(value);
  if (!bailout || !(*bailout >= 0) || std::isinf(*bailout)) {
    return unshown("bailout", value, options);
  }
  options.bailout.value = *bailout == 0 ? 4 : *bailout;
  options.bailout_given = *bailout != 0;
}

// biomorph=N, an index; a negative one leaves it off.
void read_biomorph(const std::string& value, ColoringOptions& options) {
  std::optional<int32_t> index = whole_number(value);
  if (!index) return unshown("biomorph", value, options);
  options.biomorph = *index < 0 ? -1 : *index;
}

// decomp=D, or D/B with a bailout of its own, which is not carried.
void read_decomp(const std::string& value, ColoringOptions& options) {
  std::vector<std::string> list = fields(value);
  if (is_zero(list[0])) return;
  std::optional<int32_t> sectors = whole_number(list[0]);
  if (!sectors || !is_decomp_sectors(*sectors) ||
      (list.size() > 1 && !is_zero(list[1]))) {
    return unshown("decomp", value, options);
  }
  options.decomp = *sectors;
}

// potential=P0/P1/B; a fourth field (16bit) only says how Fractint saves the
// potential to disk. A level of 0 leaves the potential off.
void read_potential(const std::string& value, ColoringOptions& options) {
  std::vector<std::string> list = fields(value);
  if (is_zero(list[0])) return;
  list.resize(std::max<size_t>(list.size(), 3), "0");
  std::optional<double> level = number_field(list[0]);
  std::optional<double> slope = number_field(list[1]);
  std::optional<double> bailout = number_field(list[2]);
  if (!level || !slope || !bailout || !std::isfinite(*level) ||
      !std::isfinite(*slope) || !(*bailout >= 0) || std::isinf(*bailout)) {
    return unshown("potential", value, options);
  }
  options.potential = Potential{*level, *slope, *bailout};
}

// Releases up to 20.02 divide a half turn into 180 indices, later ones 256.
constexpr int32_t kLastAtan180Release = 2002;

// Releases before 19.61 give an orbit rule's index out of the counts 0.
constexpr int32_t kFirstOutOfRange1Release = 1961;

void read_outside(const std::string& value, ColoringOptions& options) {
  static const struct {
    const char* name;
    OutsideRule::Kind kind;
  } kRules[] = {
      {"iter", OutsideRule::Kind::kIter}, {"-1", OutsideRule::Kind::kIter},
      {"real", OutsideRule::Kind::kReal}, {"imag", OutsideRule::Kind::kImag},
      {"mult", OutsideRule::Kind::kMult}, {"summ", OutsideRule::Kind::kSumm},
      {"atan", OutsideRule::Kind::kAtan},
  };
  OutsideRule& rule = options.outside;
  rule.atan_colors = options.release > kLastAtan180Release ? 256 : 180;
  rule.out_of_range = options.release < kFirstOutOfRange1Release ? 0 : 1;
  for (const auto& known : kRules) {
    if (value == known.name) {
      rule.kind = known.kind;
      return;
    }
  }
  std::optional<int32_t> number = whole_number(value);
  if (!number || *number < 0) return unshown("outside", value, options);
  rule.kind = OutsideRule::Kind::kNumber;
  rule.number = *number;
}

// An item no pattern shows, but at the values that leave the picture as
// it is.
template <bool (*shown)(const std::string&)>
void check_shown(const char* item, const std::string& value,
                 ColoringOptions& options) {
  if (!shown(value)) unshown(item, value, options);
}

bool passes_shown(const std::string& v) {
  return v != "o";
}
bool says_no(const std::string& v) {
  return v.empty() || v[0] == 'n' || v[0] == 'N';
}
bool fillcolor_shown(const std::string& v) {
  return v == "-1" || v == "normal";
}
bool first_field_zero(const std::string& v) {
  return is_zero(fields(v)[0]);
}

// The colouring items after logmap= and inside=, in the order they are
// named in `unshown`.
const struct {
  const char* name;
  std::optional<std::string> fractint::Entry::*item;
  void (*read)(const std::string& value, ColoringOptions& options);
} kItems[] = {
    {"passes", &fractint::Entry::passes,
     [](const std::string& v, ColoringOptions& o) {
       check_shown<passes_shown>("passes", v, o);
     }},
    {"bailoutest", &fractint::Entry::bailoutest, read_bailout_test},
    {"finattract", &fractint::Entry::finattract,
     [](const std::string& v, ColoringOptions& o) {
       check_shown<says_no>("finattract", v, o);
     }},
    {"bailout", &fractint::Entry::bailout, read_bailout},
    {"fillcolor", &fractint::Entry::fillcolor,
     [](const std::string& v, ColoringOptions& o) {
       check_shown<fillcolor_shown>("fillcolor", v, o);
     }},
    {"decomp", &fractint::Entry::decomp, read_decomp},
    {"potential", &fractint::Entry::potential, read_potential},
    {"outside", &fractint::Entry::outside, read_outside},
    {"distest", &fractint::Entry::distest,
     [](const std::string& v, ColoringOptions& o) {
       check_shown<first_field_zero>("distest", v, o);
     }},
    {"biomorph", &fractint::Entry::biomorph, read_biomorph},
};

void read_items(const fractint::Entry& entry, ColoringOptions& options) {
  for (const auto& item : kItems) {
    if (const std::optional<std::string>& value = entry.*item.item) {
      item.read(*value, options);
    }
  }
}

}  // namespace

Result<ColoringOptions> read_coloring_options(const fractint::Entry& entry) {
  ColoringOptions options;
  Result<int32_t> release = read_release(entry.reset);
  if (!release.ok()) return release.error();
  options.release = release.value();
  Result<InsideRule> inside = read_inside(entry.inside);
  if (!inside.ok()) return inside.error();
  options.inside = inside.value();
  Result<int32_t> logmap = read_logmap(entry.logmap, options.unshown);
  if (!logmap.ok()) return logmap.error();
  options.logmap = logmap.value();
  if (options.inside.kind == InsideRule::Kind::kMode) {
    options.unshown.push_back("inside=" + options.inside.mode);
  }
  read_items(entry, options);
  return options;
}
