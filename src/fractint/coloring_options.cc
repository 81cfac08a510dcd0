/*
 * Turns the colouring items of one parsed entry into a ColoringOptions, or into the first Error
 * met on the way. read_coloring_options settles the release first, because two fields of the
 * outside rule hang on it, then inside= and logmap=, and then runs the kItems table. Each reader
 * in that table gets the text of one item and writes into the same ColoringOptions, so the order
 * of the rows decides which item sees what another has set. The checks on invert= and on passes=b
 * with colour 0 come last, the latter because it needs inside, outside and passes already read.
 */
#include "fractint/coloring_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "fractint/release.h"
#include "fractint/whole_number.h"

namespace {

// `takes` has to read on after the word "takes". For inside=-3 the message starts "The entry's
// inside=-3 cannot be read: inside takes a colour number", with a line break before and after the
// whole.
Error unreadable(const std::string& item, const std::string& value,
                 const char* takes) {
  return Error{Failure::kUnusableValue, "\nThe entry's " + item + "=" + value +
                                            " cannot be read: " + item +
                                            " takes " + takes + "\n"};
}

struct ModeName {
  InsideMode mode;
  const char* name;
};

// Read in both directions: read_inside goes from name to mode, inside_mode_name from mode to name.
// A mode added to InsideMode needs a row here, or inside= refuses its name and inside_mode_name
// returns an empty string for it.
constexpr ModeName kModes[] = {
    {InsideMode::kZmag, "zmag"},
    {InsideMode::kBof60, "bof60"},
    {InsideMode::kBof61, "bof61"},
    {InsideMode::kEpsilonCross, "epsiloncross"},
    {InsideMode::kStarTrail, "startrail"},
    {InsideMode::kPeriod, "period"},
    {InsideMode::kAtan, "atan"},
    {InsideMode::kFmod, "fmod"},
};

// Fractint refuses every other word, epscross among them, and its
// descendant hangs on inside=-1 and draws other negative numbers as no
// mode of Fractint's.
Result<InsideRule> read_inside(const std::optional<std::string>& value) {
  InsideRule rule;
  // Without inside= the defaults of InsideRule stand: kNumber with index 1.
  if (!value) return rule;
  if (*value == "maxiter") {
    rule.kind = InsideRule::Kind::kMaxiter;
    return rule;
  }
  for (const ModeName& known : kModes) {
    if (*value == known.name) {
      rule.kind = InsideRule::Kind::kMode;
      rule.mode = known.mode;
      return rule;
    }
  }
  // There is no upper limit, unlike outside=: inside=70000 is kept as 70000.
  std::optional<int32_t> number = whole_number(*value);
  if (!number || *number < 0) {
    return unreadable("inside", *value,
                      "a colour number from 0 up, maxiter, or one of the "
                      "modes zmag, bof60, bof61, epsiloncross, startrail, "
                      "period, atan and fmod");
  }
  // rule.kind is still kNumber from its default, so only the index needs setting.
  rule.number = *number;
  return rule;
}

// logmap=old is the map of logmap=-1; a value that is no whole number
// leaves the map off, as Fractint reads it.
int32_t read_logmap(const std::optional<std::string>& value) {
  if (!value || *value == "no") return 0;
  if (*value == "yes") return 1;
  if (*value == "old") return -1;
  // Text such as fly or 1.5, and 99999999999, which does not fit an int32_t, all end as 0 and
  // never as an error.
  return whole_number(*value).value_or(0);
}

// The fields of a value such as "255/400/0".
std::vector<std::string> fields(const std::string& value) {
  // The list is never empty, since the text after the last slash is added even when there is no
  // slash. Callers rely on this when they take list[0]. For "255/400/0" the loop adds 255 and 400,
  // with start moving from 0 to 4 to 8, and the last push adds 0.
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
  // strtod leaves end at the first character it did not use, so 4x is refused. The empty field
  // needs its own test, because there end points at the terminator and it would pass as 0. The
  // texts inf and nan do pass, so callers that need a finite number test for it.
  if (field.empty() || *end != '\0') return std::nullopt;
  return x;
}

// A field as Fractint's atof reads it: 0 for text that is no number.
double atof_field(const std::string& field) {
  // Text after a leading number is ignored: 12x gives 12.
  return std::strtod(field.c_str(), nullptr);
}

using Reader = std::optional<Error> (*)(const std::string& value,
                                        ColoringOptions& options);

std::optional<Error> read_bailout_test(const std::string& value,
                                       ColoringOptions& options) {
  std::optional<BailoutTest> test = bailout_test(value);
  if (!test) {
    return unreadable("bailoutest", value,
                      "mod, real, imag, or, and, manh or manr");
  }
  options.bailout.test = *test;
  return std::nullopt;
}

// Fractint's bailout=0 asks for its default, 4.
std::optional<Error> read_bailout(const std::string& value,
                                  ColoringOptions& options) {
  std::optional<double> bailout = number_field(value);
  // Written as !(x >= 0) and not x < 0 so that a NaN, which compares false with everything, is
  // refused too.
  if (!bailout || !(*bailout >= 0) || std::isinf(*bailout)) {
    return unreadable("bailout", value, "a number from 0 up");
  }
  options.bailout.value = *bailout == 0 ? 4 : *bailout;
  // False for bailout=0, so a bailout from decomp= can still replace the 4: bailout=0 with
  // decomp=16/5 ends at 5.
  options.bailout_given = *bailout != 0;
  return std::nullopt;
}

// biomorph=N, an index; -1 leaves it off.
std::optional<Error> read_biomorph(const std::string& value,
                                   ColoringOptions& options) {
  std::optional<int32_t> index = whole_number(value);
  if (!index) {
    // No error here: the picture can go on without the item, so its text is noted in unshown and
    // biomorph keeps its -1.
    options.unshown.push_back("biomorph=" + value);
    return std::nullopt;
  }
  options.biomorph = *index;
  return std::nullopt;
}

// decomp=D, or D/B with the bailout B, which bailout= overrides; a D of 0
// or below leaves it off.
std::optional<Error> read_decomp(const std::string& value,
                                 ColoringOptions& options) {
  std::vector<std::string> list = fields(value);
  std::optional<int32_t> sectors = whole_number(list[0]);
  // A missing second field counts as 0, which sets no bailout below. A second field that is
  // present but no whole number is refused, even in decomp=0/abc. Further fields are ignored.
  std::optional<int32_t> bailout =
      list.size() > 1 ? whole_number(list[1]) : std::optional<int32_t>(0);
  if (!sectors || !bailout) {
    return unreadable("decomp", value,
                      "a whole number of sectors and a whole bailout, D/B");
  }
  options.decomp = std::max(*sectors, 0);
  // B is taken even when D switches the decomposition off: decomp=0/5 gives decomp 0 and bailout
  // 5.
  if (*bailout > 0 && !options.bailout_given) {
    options.bailout.value = *bailout;
    options.bailout_given = true;
  }
  return std::nullopt;
}

// potential=P0/P1/B, each field as atof reads it; a fourth field (16bit)
// only says how Fractint saves the potential to disk. A level of 0 leaves
// the potential off.
std::optional<Error> read_potential(const std::string& value,
                                    ColoringOptions& options) {
  std::vector<std::string> list = fields(value);
  // Pads the list to three fields, so potential=255 reads as 255/0/0 and the indexing below stays
  // in range.
  list.resize(std::max<size_t>(list.size(), 3), "0");
  double level = atof_field(list[0]);
  // Tested before the other fields, so potential=0/0/0 and potential=abc just leave the potential
  // off and add nothing to unshown.
  if (level == 0) return std::nullopt;
  double slope = atof_field(list[1]);
  double bailout = atof_field(list[2]);
  // strtod can yield infinities and NaN from text. Such values, and a bailout below 0, put the
  // item in unshown and leave the potential off.
  if (!std::isfinite(level) || !std::isfinite(slope) || !(bailout >= 0) ||
      std::isinf(bailout)) {
    options.unshown.push_back("potential=" + value);
    return std::nullopt;
  }
  options.potential = Potential{level, slope, bailout};
  return std::nullopt;
}

// Releases up to 20.02 divide a half turn into 180 indices, later ones 256.
constexpr int32_t kLastAtan180Release = 2002;

// Releases before 19.61 give an orbit rule's index out of the counts 0.
constexpr int32_t kFirstOutOfRange1Release = 1961;

// outside=-1 is Fractint's code for iter; its descendant draws -2 to -8 as
// outside=0.
constexpr int32_t kLowestOutsideCode = -8;
// Inclusive: 255 is taken, 256 is refused.
constexpr int32_t kHighestOutsideColour = 255;

std::optional<Error> read_outside(const std::string& value,
                                  ColoringOptions& options) {
  static const struct {
    const char* name;
    OutsideRule::Kind kind;
  } kRules[] = {
      {"iter", OutsideRule::Kind::kIter}, {"-1", OutsideRule::Kind::kIter},
      {"real", OutsideRule::Kind::kReal}, {"imag", OutsideRule::Kind::kImag},
      {"mult", OutsideRule::Kind::kMult}, {"summ", OutsideRule::Kind::kSumm},
      {"atan", OutsideRule::Kind::kAtan}, {"fmod", OutsideRule::Kind::kFmod},
      {"tdis", OutsideRule::Kind::kTdis},
  };
  // A reference into options, so only kind and number change here. The atan_colors and
  // out_of_range that read_coloring_options set from the release stay as they are.
  OutsideRule& rule = options.outside;
  for (const auto& known : kRules) {
    // The text -1 is caught here, ahead of the number branch, where it would become colour 0.
    if (value == known.name) {
      rule.kind = known.kind;
      return std::nullopt;
    }
  }
  std::optional<int32_t> number = whole_number(value);
  if (!number || *number < kLowestOutsideCode ||
      *number > kHighestOutsideColour) {
    return unreadable("outside", value,
                      "iter, real, imag, mult, summ, atan, fmod, tdis or a "
                      "colour number from 0 to 255");
  }
  rule.kind = OutsideRule::Kind::kNumber;
  // The codes -2 to -8 become colour 0, so the stored index is within 0 to 255.
  rule.number = std::max(*number, 0);
  return std::nullopt;
}

std::optional<Error> read_proximity(const std::string& value,
                                    ColoringOptions& options) {
  // Never refused: proximity=abc gives 0, not the default 0.01.
  options.proximity = atof_field(value);
  return std::nullopt;
}

// periodicity=show is the check that shows what it catches, as -1.
std::optional<Error> read_periodicity(const std::string& value,
                                      ColoringOptions& options) {
  std::optional<int32_t> number = whole_number(value);
  // The words are compared after the number is read and fill in what whole_number could not. A
  // plain number is kept unclamped, -256 for example.
  if (value == "no") number = 0;
  if (value == "yes") number = 1;
  if (value == "show") number = -1;
  if (!number) {
    return unreadable("periodicity", value, "a whole number, yes, no or show");
  }
  options.periodicity = *number;
  return std::nullopt;
}

// distest=N/W, and the resolution old entries add, which changes nothing;
// a width of 0 is the default.
std::optional<Error> read_distest(const std::string& value,
                                  ColoringOptions& options) {
  std::vector<std::string> list = fields(value);
  std::optional<int32_t> n = whole_number(list[0]);
  // Only the first two fields count: 2000/10/1024/768 gives n 2000 and width 10. A missing width
  // becomes 0, which leaves the default 71 in place below.
  std::optional<double> width =
      list.size() > 1 ? number_field(list[1]) : std::optional<double>(0);
  if (!n || !width || !std::isfinite(*width)) {
    return unreadable("distest", value,
                      "a whole number and a width, N/W, from 0 for none");
  }
  options.distest.n = *n;
  if (*width != 0) options.distest.width = *width;
  return std::nullopt;
}

std::optional<Error> read_finattract(const std::string& value,
                                     ColoringOptions& options) {
  // The first letter alone decides, so y and yes both switch it on, while 1 and an empty value are
  // refused.
  if (value.empty() || (value[0] != 'y' && value[0] != 'n')) {
    return unreadable("finattract", value, "yes or no");
  }
  options.finattract = value[0] == 'y';
  return std::nullopt;
}

std::optional<Error> read_fillcolor(const std::string& value,
                                    ColoringOptions& options) {
  std::optional<int32_t> colour = whole_number(value);
  if (value == "normal") colour = -1;
  if (!colour) {
    return unreadable("fillcolor", value, "a colour number, or normal");
  }
  // Folds every negative number into -1, so that "none" has a single value for later code to test.
  options.fillcolor = *colour < 0 ? -1 : *colour;
  return std::nullopt;
}

std::optional<Error> read_passes(const std::string& value,
                                 ColoringOptions& options) {
  static const struct {
    const char* name;
    Passes passes;
  } kPasses[] = {
      {"1", Passes::kOne},         {"3", Passes::kOne},
      {"2", Passes::kTwo},         {"g", Passes::kGuessing},
      {"b", Passes::kBoundary},    {"t", Passes::kTesseral},
      {"d", Passes::kDiffusion},   {"o", Passes::kOrbits},
      {"s", Passes::kSynchronous}, {"p", Passes::kPerturbation},
  };
  // The whole value has to match, so a letter with anything after it is refused.
  for (const auto& known : kPasses) {
    if (value == known.name) {
      options.passes = known.passes;
      return std::nullopt;
    }
  }
  return unreadable("passes", value, "1, 2, 3, g, b, t, d, o, s or p");
}

// Colouring items in the order they are read; decomp='s bailout yields to
// bailout=, read before it.
const struct {
  const char* name;
  // A pointer to a member of Entry, bound to an actual entry only in read_items. An item needs to
  // be an optional string there to fit in this table.
  std::optional<std::string> fractint::Entry::*item;
  Reader read;
} kItems[] = {
    {"passes", &fractint::Entry::passes, read_passes},
    {"bailoutest", &fractint::Entry::bailoutest, read_bailout_test},
    {"finattract", &fractint::Entry::finattract, read_finattract},
    {"bailout", &fractint::Entry::bailout, read_bailout},
    {"fillcolor", &fractint::Entry::fillcolor, read_fillcolor},
    {"decomp", &fractint::Entry::decomp, read_decomp},
    {"potential", &fractint::Entry::potential, read_potential},
    {"outside", &fractint::Entry::outside, read_outside},
    {"distest", &fractint::Entry::distest, read_distest},
    {"biomorph", &fractint::Entry::biomorph, read_biomorph},
    {"proximity", &fractint::Entry::proximity, read_proximity},
    {"periodicity", &fractint::Entry::periodicity, read_periodicity},
};

// Follows the table and not the order in the entry: decomp=256/5 bailout=9 ends with bailout 9
// although decomp= is written first. An absent item skips its reader and keeps its default, while
// one present with empty text still reaches its reader.
std::optional<Error> read_items(const fractint::Entry& entry,
                                ColoringOptions& options) {
  for (const auto& item : kItems) {
    if (const std::optional<std::string>& value = entry.*item.item) {
      if (std::optional<Error> error = item.read(*value, options)) {
        return error;
      }
    }
  }
  return std::nullopt;
}

// invert= takes numbers only: Fractint refuses invert=auto.
std::optional<Error> check_invert(const fractint::Entry& entry) {
  // Only checks the text; the numbers are not stored in ColoringOptions.
  if (!entry.invert) return std::nullopt;
  for (const std::string& field : fields(entry.invert->text)) {
    if (!number_field(field)) {
      return unreadable("invert", entry.invert->text,
                        "numbers, the radius and the centre, R/X/Y");
    }
  }
  return std::nullopt;
}

}  // namespace

const char* inside_mode_name(InsideMode mode) {
  for (const ModeName& known : kModes) {
    if (known.mode == mode) return known.name;
  }
  return "";
}

// With several unusable values the error is about the one read first: inside=-3 passes=x reports
// inside=, since read_inside runs before the table.
Result<ColoringOptions> read_coloring_options(const fractint::Entry& entry) {
  ColoringOptions options;
  Result<int32_t> release = read_release(entry.reset);
  if (!release.ok()) return release.error();
  options.release = release.value();
  // Release 2002 still gets 180, release 2003 gets 256.
  options.outside.atan_colors =
      options.release > kLastAtan180Release ? 256 : 180;
  // Release 1960 gets 0, release 1961 gets 1.
  options.outside.out_of_range =
      options.release < kFirstOutOfRange1Release ? 0 : 1;
  Result<InsideRule> inside = read_inside(entry.inside);
  if (!inside.ok()) return inside.error();
  options.inside = inside.value();
  options.logmap = read_logmap(entry.logmap);
  if (std::optional<Error> error = read_items(entry, options)) return *error;
  if (std::optional<Error> error = check_invert(entry)) return *error;
  // Boundary tracing takes colour 0 for a pixel not drawn yet.
  bool zero = (options.inside.kind == InsideRule::Kind::kNumber &&
               options.inside.number == 0) ||
              (options.outside.kind == OutsideRule::Kind::kNumber &&
               options.outside.number == 0);
  // read_outside has already turned -2 to -8 into 0, so passes=b with outside=-5 is refused just
  // like outside=0.
  if (options.passes == Passes::kBoundary && zero) {
    return Error{Failure::kUnusableValue,
                 "\nThe entry's passes=b cannot be drawn: Fractint's boundary "
                 "tracing cannot be used with inside=0 or outside=0\n"};
  }
  return options;
}
