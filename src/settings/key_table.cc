#include "settings/key_table.h"

#include <cstdlib>

namespace {

bool is_name_clear(const std::string& value) {
  return key_equals(value, "none") || value == "0";
}

template <typename Int>
Int read_integer(const std::string& value) {
  // atol's reading; the result is kept in the field's width as the C
  // conversion would keep it.
  long long n = std::strtoll(value.c_str(), nullptr, 10);
  return static_cast<Int>(static_cast<unsigned long long>(n));
}

struct Store {
  Settings& settings;
  const SettingKey& row;
  const std::string& value;

  void operator()(std::string Settings::*field) const {
    if (row.reading == Reading::kName && is_name_clear(value)) {
      (settings.*field).clear();
    } else {
      settings.*field = value;
    }
  }
  void operator()(bool Settings::*field) const {
    // A flag read as a number keeps the 16 bits of the original's field.
    settings.*field = integer_value<int16_t>() != 0;
  }
  void operator()(int16_t Settings::*field) const {
    settings.*field = integer_value<int16_t>();
  }
  void operator()(int32_t Settings::*field) const {
    settings.*field = integer_value<int32_t>();
  }
  void operator()(float Settings::*field) const {
    float f = static_cast<float>(std::strtod(value.c_str(), nullptr));
    if (f == 0.0f && row.zero_replacement != 0.0f) f = row.zero_replacement;
    settings.*field = f;
  }
  void operator()(double Settings::*field) const {
    settings.*field = std::strtod(value.c_str(), nullptr);
  }

  template <typename Int>
  Int integer_value() const {
    char first = value.empty() ? '\0' : value[0];
    switch (row.reading) {
      case Reading::kOnUnlessNo:
        return (first == 'n' || first == 'N' || first == '0') ? 0 : 1;
      case Reading::kOffUnlessYes:
        return (first == 'y' || first == 'Y' || first == '1') ? 1 : 0;
      default:
        return read_integer<Int>(value);
    }
  }
};

}  // namespace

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
      {"ta", &S::ta_flag, R::kOffUnlessYes, 0,
       "append to the include file instead of replacing it"},
      {"ce", &S::ce_flag, R::kOnUnlessNo, 0,
       "write the colour map inside the pigment"},
      {"do", &S::do_flag, R::kOnUnlessNo, 0,
       "show the include file at the end"},
      {"ih", &S::ih_flag, R::kOnUnlessNo, 0, "write the comment header"},
      {"wt", &S::wt_flag, R::kOnUnlessNo, 0, "write vintarex.inc"},
      {"ab", &S::ab_flag, R::kOnUnlessNo, 0, "print the banner"},
      {"cc", &S::cc_flag, R::kInteger, 0,
       "non-zero: print the colour-map reduction in detail"},
      {"fc", &S::fc_flag, R::kOffUnlessYes, 0,
       "y: Fractint's own colours, inside and logmap included"},
      {"mi", &S::maxiter, R::kInteger, 0,
       "iteration limit (0: from the entry; 32640 for a manual view)"},
      {"tp", &S::top, R::kInteger, 0,
       "longest colour span the reduction tries first"},
      {"nd", &S::node_limit, R::kInteger, 0,
       "most nodes of the colour map, from 2 to 256"},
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
  };
  return table;
}

bool key_equals(const std::string& key, const char* name) {
  size_t k = 0;
  for (; k < key.size() && name[k] != '\0'; ++k) {
    char a = key[k], b = name[k];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return k == key.size() && name[k] == '\0';
}

std::optional<Item> parse_item(const std::string& text) {
  if (text.size() < 3 || text[2] != '=') return std::nullopt;
  // The value ends at a blank, so a blank starts a comment. A '/' does not
  // end it: it separates the directories of a path. The text ends at a NUL
  // as a C string would.
  size_t end = text.find_first_of(std::string(" \n\0", 3), 3);
  if (end == std::string::npos) end = text.size();
  return Item{text.substr(0, 2), text.substr(3, end - 3)};
}

void set_parameters(Settings& settings, const std::string& parameter,
                    const std::string& par_value) {
  for (const SettingKey& row : key_table()) {
    if (key_equals(parameter, row.key)) {
      std::visit(Store{settings, row, par_value}, row.field);
      return;
    }
  }
}
