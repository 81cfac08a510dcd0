/*
 * Turns the text of a settings item into a typed field of Settings, driven by one table.
 * parse_item() splits "kk=value", find_key() picks the row, and store_value() visits the row's
 * member pointer with a Store, whose overload for the field's type does the reading. The row
 * decides the rest: how words and zeros are read, which range applies, and whether a bad value is
 * refused or stored with a report. A refused value leaves its field as it was. Callers learn the
 * outcome only from the returned ValueProblem.
 */
#include "settings/key_table.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Only the whole value counts, so "NONE" and "0" clear a name while "00" is kept as a name.
bool is_name_clear(const std::string& value) {
  return key_equals(value, "none") || value == "0";
}

// What a flag's word says: on for a yes-like word, off for a no-like one,
// nothing for any other value.
std::optional<bool> flag_word(const std::string& value) {
  // The whole value must match, in any case: "10" is no flag word and is left to
  // first_letter_flag().
  for (const char* yes : {"y", "yes", "on", "true", "1"}) {
    if (key_equals(value, yes)) return true;
  }
  for (const char* no : {"n", "no", "off", "false", "0"}) {
    if (key_equals(value, no)) return false;
  }
  return std::nullopt;
}

// A real as a user would type it: the fewest digits that read back as it.
template <typename Real>
std::string real_text(Real value) {
  // The longest text has a sign, 17 digits, a point and an exponent such as e-308, 24 characters,
  // so 40 leaves room.
  char text[40];
  // 17 significant digits bring back any double, so the loop ends with an exact text. A NaN equals
  // nothing, runs through all rounds and still prints as nan.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits,
                  static_cast<double>(value));
    // The comparison is made in the field's own type. A float 0.1 stops at one digit as "0.1";
    // compared as a double it would need many more.
    if (static_cast<Real>(std::strtod(text, nullptr)) == value) break;
  }
  return text;
}

// Stores a value into the field of `row`, and says what was wrong with it.
struct Store {
  // The three members are references to the caller's objects, so a Store must not outlive the
  // store_value() call that makes it.
  Settings& settings;
  const SettingKey& row;
  const std::string& value;

  std::optional<ValueProblem> operator()(std::string Settings::*field) const {
    // The row's reading matters here: a kText value of "none" is kept as that very word. Text is
    // never reported as a problem.
    if (row.reading == Reading::kName && is_name_clear(value)) {
      (settings.*field).clear();
    } else {
      settings.*field = value;
    }
    return std::nullopt;
  }
  std::optional<ValueProblem> operator()(bool Settings::*field) const {
    if (row.reading == Reading::kInteger) {
      // A flag read as a number keeps 16 bits, as it always has.
      int16_t number = 0;
      auto problem = store_integer(number);
      // A problem without `used` means a refusal, and then the flag keeps its value. Otherwise the
      // wrapped number decides: 65536 becomes 0 in 16 bits, so the flag goes off.
      if (!problem || problem->used) settings.*field = number != 0;
      return problem;
    }
    std::optional<bool> word = flag_word(value);
    bool on = word ? *word : first_letter_flag();
    if (!word && row.refuses_bad_values)
      return refused("is neither yes nor no");
    // Reached by flag words and by other values of a row that does not refuse them. "maybe" under
    // kOnUnlessNo is stored as on and reported with "y" as the value used.
    settings.*field = on;
    if (word) return std::nullopt;
    return ValueProblem{"is neither yes nor no", on ? "y" : "n"};
  }
  std::optional<ValueProblem> operator()(int16_t Settings::*field) const {
    return store_integer(settings.*field);
  }
  std::optional<ValueProblem> operator()(
      std::optional<int16_t> Settings::*field) const {
    // The number goes through a local so that a refused value does not turn an unset field into
    // one that holds 0.
    int16_t number = 0;
    std::optional<ValueProblem> problem = store_integer(number);
    if (!problem || problem->used) settings.*field = number;
    return problem;
  }
  std::optional<ValueProblem> operator()(int32_t Settings::*field) const {
    return store_integer(settings.*field);
  }
  std::optional<ValueProblem> operator()(float Settings::*field) const {
    return store_real(settings.*field);
  }
  std::optional<ValueProblem> operator()(double Settings::*field) const {
    return store_real(settings.*field);
  }
  std::optional<ValueProblem> operator()(ImageSize Settings::*field) const {
    std::optional<ImageSize> size = read_image_size(value);
    if (!size) {
      // A size is refused whatever refuses_bad_values says, since a text that is not WxH offers no
      // value to fall back on.
      return refused("is not a size WxH of " +
                     std::to_string(kSmallestImageSide) + " to " +
                     std::to_string(kLargestImageSide) + " pixels each way");
    }
    settings.*field = *size;
    return std::nullopt;
  }

  // A flag's value that is no flag word, read as the first letter says.
  bool first_letter_flag() const {
    // An empty value matches none of the letters, so it gives the reading's default: on for
    // kOnUnlessNo, off for the others.
    char first = value.empty() ? '\0' : value[0];
    if (row.reading == Reading::kOnUnlessNo) {
      return !(first == 'n' || first == 'N' || first == '0');
    }
    return first == 'y' || first == 'Y' || first == '1';
  }

  // atol's reading, kept in the field's width as the C conversion would
  // keep it; a value that is not a whole number in the range is reported.
  template <typename Int>
  std::optional<ValueProblem> store_integer(Int& field) const {
    // strtoll skips leading white space and takes a sign, so " -12" is a whole number. In base 10
    // "0x10" stops at the x and reads as 0.
    const char* text = value.c_str();
    char* end;
    // strtoll sets errno only when it fails, so a value left by an earlier call would look like an
    // overflow.
    errno = 0;
    long long n = std::strtoll(text, &end, 10);
    bool overflow = errno == ERANGE;
    // Keeps the low bits of the number: 70000 in 16 bits is 70000 - 65536 = 4464. An overflowing
    // text reads as the largest long long, whose low 32 bits are all ones, so an int32_t gets -1.
    Int kept = static_cast<Int>(static_cast<unsigned long long>(n));
    std::string why;
    // Trailing characters are reported before the range is looked at, so "70000x" is called no
    // whole number.
    if (end == text || *end != '\0') {
      why = "is not a whole number";
    } else if (overflow || n < min<Int>() || n > max<Int>()) {
      why = "is out of range: " + range_why<Int>();
    }
    // Must come before the assignment, or a refused value would already be in the field.
    if (!why.empty() && row.refuses_bad_values) return refused(why);
    field = kept;
    if (why.empty()) return std::nullopt;
    return ValueProblem{why, std::to_string(kept)};
  }

  // The limits are compared with the full long long, not with the narrowed value. With a range of
  // 2 to 256, 65600 is out of range although it would wrap to 64 in 16 bits.
  template <typename Int>
  long long min() const {
    return row.range ? row.range->min : std::numeric_limits<Int>::min();
  }
  template <typename Int>
  long long max() const {
    return row.range ? row.range->max : std::numeric_limits<Int>::max();
  }
  template <typename Int>
  std::string range_why() const {
    // A row's own range explains itself in its `why`; the field's limits are spelled out only
    // without one.
    if (row.range) return row.range->why;
    return "it takes " + std::to_string(min<Int>()) + " to " +
           std::to_string(max<Int>());
  }

  // strtod's reading, rounded to the field's precision; where 0 stands for
  // the default, a value that reads as 0 becomes the default. A number too
  // small for the field reads as 0, which would make a width of 1e-400 no
  // width at all.
  template <typename Real>
  std::optional<ValueProblem> store_real(Real& field) const {
    const char* text = value.c_str();
    char* end;
    errno = 0;
    double number = std::strtod(text, &end);
    Real real = static_cast<Real>(number);
    // Two ways to lose a small number: 1e-50 is a double but rounds to 0 as a float, and 1e-400 is
    // already 0 from strtod, which shows only in errno. A plain "0" meets neither test, and 1e-320
    // kept in a double is not 0.
    bool underflow = real == 0 && (number != 0 || errno == ERANGE);
    std::string why;
    if (end == text || *end != '\0') why = "is not a number";
    // This also covers "abc", an empty value and "-0", which all compare equal to 0. An earlier
    // reason is kept, so "abc" is still reported as no number while the default is stored.
    if (real == 0 && row.zero_replacement != 0.0f) {
      real = row.zero_replacement;
      if (why.empty()) why = "reads as 0, which stands for the default";
    }
    // Speaks only for fields without a default for 0, as the step above has otherwise set the
    // reason.
    if (underflow && why.empty())
      why = "is too small for its field: it reads as 0";
    if (!why.empty() && row.refuses_bad_values) return refused(why);
    field = real;
    if (why.empty()) return std::nullopt;
    // The text is made from the value after replacement, so the message names what the field now
    // holds.
    return ValueProblem{why, real_text(real)};
  }

  static std::optional<ValueProblem> refused(const std::string& why) {
    return ValueProblem{why, std::nullopt};
  }
};

}  // namespace

// Each row gives key, field, reading, zero replacement and meaning. Rows that end there store bad
// values with a report and use the field's full range. The reading has to suit the field's type,
// since std::visit picks the overload by type alone.
const std::vector<SettingKey>& key_table() {
  using R = Reading;
  using S = Settings;
  static const std::vector<SettingKey> table = {
      {"fp", &S::fractint_path, R::kText, 0,
       "directory of the parameter and palette files"},
      {"pp", &S::povray_path, R::kText, 0,
       "directory the include files are written to"},
      {"pf", &S::parameter_filename, R::kText, 0, "parameter file"},
      {"pn", &S::parameter_name, R::kText, 0, "entry to convert"},
      {"ti", &S::texture_include_filename, R::kName, 0,
       "include file name (default: entry name cut to 8, plus .inc)"},
      {"tn", &S::pov_texture_name, R::kName, 0,
       "identifier of the pigment (default: the entry name)"},
      {"cf", &S::colormap_filename, R::kName, 0,
       "palette file used instead of the entry's colours"},
      {"cn", &S::pov_colormap_name, R::kName, 0,
       "identifier of the colour map (default: derived)"},
      {"ta", &S::append_to_include, R::kOffUnlessYes, 0,
       "append to the include file instead of replacing it"},
      {"ce", &S::colormap_inside, R::kOnUnlessNo, 0,
       "write the colour map inside the pigment"},
      {"do", &S::show_include, R::kOnUnlessNo, 0,
       "show the include file at the end"},
      {"ih", &S::write_header, R::kOnUnlessNo, 0, "write the comment header"},
      {"wt", &S::write_vintarex_inc, R::kOnUnlessNo, 0, "write vintarex.inc"},
      {"ab", &S::print_banner, R::kOnUnlessNo, 0, "print the banner"},
      {"cc", &S::trace_reduction, R::kInteger, 0,
       "non-zero: print the colour-map reduction in detail"},
      {"fc", &S::fractint_colors, R::kOffUnlessYes, 0,
       "y: Fractint's own colours and types, with its colouring options", true},
      {"ob", &S::object, R::kOffUnlessYes, 0,
       "y: declare NAME_object too, the view as an object in space", true},
      {"mi", &S::maxiter, R::kInteger, 0,
       "iteration limit (0: from the entry; 32640 for a manual view)"},
      {"tp", &S::top, R::kInteger, 0,
       "longest colour span the reduction tries first"},
      {"nd", &S::node_limit, R::kInteger, 0,
       "most nodes of the colour map, from 2 to 256 (256 with fc=y)", true,
       ValueRange{2, 256, "a colour map has 2 to 256 nodes"}},
      {"ff", &S::frequency_factor, R::kReal, 1.0f,
       "factor written after the pattern frequency"},
      {"ph", &S::phase, R::kReal, 0, "phase of the pattern"},
      {"mm", &S::maxerrmin, R::kReal, 0,
       "error bound the colour-map reduction starts with"},
      {"xw", &S::xwindow, R::kReal, 2.0f, "width of the window on the pattern"},
      {"yw", &S::ywindow, R::kReal, 1.5f,
       "height of the window on the pattern"},
      {"xc", &S::xcenter, R::kReal, 0, "x of the centre of a manual view"},
      {"yc", &S::ycenter, R::kReal, 0, "y of the centre of a manual view"},
      {"wi", &S::width, R::kReal, 0, "width of a manual view"},
      {"mg", &S::magnification, R::kReal, 0, "magnification of a manual view"},
      {"is", &S::image_size, R::kSize, 0,
       "size WxH of the picture of a type Fractint draws point by point "
       "and of the pixel grid a symmetric view is mirrored in (fc=y), and "
       "the samples of a landscape (ob=y)",
       true},
  };
  return table;
}

std::optional<ImageSize> read_image_size(const std::string& value) {
  // The first x splits the text, so in "40x30x" the second one falls into the height and fails the
  // digit test.
  size_t x = value.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  auto side = [](const std::string& digits) -> std::optional<int> {
    // Five digits at most keep atoi() far from overflow; leading zeros count, so "000640" is
    // refused.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    for (char c : digits) {
      // atoi() would take a sign or leading blanks; this keeps "-4x3" and "4x 3" out.
      if (c < '0' || c > '9') return std::nullopt;
    }
    int n = std::atoi(digits.c_str());
    if (n < kSmallestImageSide || n > kLargestImageSide) return std::nullopt;
    return n;
  };
  std::optional<int> width = side(value.substr(0, x));
  std::optional<int> height = side(value.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ImageSize{*width, *height};
}

bool key_equals(const std::string& key, const char* name) {
  size_t k = 0;
  // Stops at the end of the shorter text, so the test after the loop is what tells "pn" from
  // "pnn".
  for (; k < key.size() && name[k] != '\0'; ++k) {
    char a = key[k], b = name[k];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return k == key.size() && name[k] == '\0';
}

std::optional<Item> parse_item(const std::string& text) {
  // The length is tested first so that text[2] exists. The key itself is not looked up, so "zz=1"
  // is an item too.
  if (text.size() < 3 || text[2] != '=') return std::nullopt;
  // The value ends at a blank, so a blank starts a comment. A '/' does not
  // end it: it separates the directories of a path. The text ends at a NUL
  // as a C string would.
  size_t end = text.find_first_of(std::string(" \n\0", 3), 3);
  if (end == std::string::npos) end = text.size();
  return Item{text.substr(0, 2), text.substr(3, end - 3)};
}

std::optional<ValueProblem> store_value(Settings& settings,
                                        const SettingKey& row,
                                        const std::string& value) {
  return std::visit(Store{settings, row, value}, row.field);
}

const SettingKey* find_key(const std::string& key) {
  for (const SettingKey& row : key_table()) {
    if (key_equals(key, row.key)) return &row;
  }
  return nullptr;
}

// An unknown key returns nothing, just as a good value does; a caller that must tell them apart
// asks find_key() first.
std::optional<ValueProblem> set_parameters(Settings& settings,
                                           const std::string& parameter,
                                           const std::string& par_value) {
  const SettingKey* row = find_key(parameter);
  if (row == nullptr) return std::nullopt;
  return store_value(settings, *row, par_value);
}
