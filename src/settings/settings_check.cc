#include "settings/settings_check.h"

#include <cmath>

#include "base/pov_identifier.h"
#include "settings/key_table.h"

namespace {

// Whether the real field of `row` holds a finite number; other fields do.
bool is_finite_field(const Settings& settings, const SettingKey& row) {
  if (auto field = std::get_if<float Settings::*>(&row.field)) {
    return std::isfinite(settings.**field);
  }
  if (auto field = std::get_if<double Settings::*>(&row.field)) {
    return std::isfinite(settings.**field);
  }
  return true;
}

Error refused(const std::string& message) {
  return Error{Failure::kUnusableValue, message};
}

// Names derived from the entry name are made identifiers; only a name the
// user set can fail.
std::optional<Error> check_identifier(const char* key,
                                      const std::string& name) {
  if (is_converter_name(name)) {
    // The include file or vintarex.inc declares it too, which POV-Ray
    // refuses or takes for the pigment.
    return refused("\nThe setting " + std::string(key) + "=" + name +
                   " is one of the converter's own names: vintarex and the "
                   "names that begin with vintarex_ are taken\n");
  }
  if (name.empty() || is_pov_identifier(name)) return std::nullopt;
  std::string why = name.size() > kLongestPovIdentifier
                        ? ": it has more than " +
                              std::to_string(kLongestPovIdentifier) +
                              " characters"
                        : "";
  return refused("\nThe setting " + std::string(key) + "=" + name +
                 " is not a POV-Ray identifier" + why + "\n");
}

// A value outside the range of its key; reading refuses such values, but
// settings can be built otherwise.
std::optional<Error> check_range(const Settings& settings,
                                 const SettingKey& row) {
  if (!row.range) return std::nullopt;
  long long value = 0;
  if (auto field = std::get_if<int16_t Settings::*>(&row.field)) {
    value = settings.**field;
  } else if (auto field =
                 std::get_if<std::optional<int16_t> Settings::*>(&row.field)) {
    if (!(settings.**field)) return std::nullopt;
    value = *(settings.**field);
  } else if (auto field = std::get_if<int32_t Settings::*>(&row.field)) {
    value = settings.**field;
  }
  if (value >= row.range->min && value <= row.range->max) return std::nullopt;
  return refused("\nThe setting " + std::string(row.key) + "=" +
                 std::to_string(value) + " is out of range: " + row.range->why +
                 "\n");
}

}  // namespace

std::optional<Error> check_settings(const Settings& settings) {
  for (const SettingKey& row : key_table()) {
    if (!is_finite_field(settings, row)) {
      // A bound of nan would also never end the colour-map reduction.
      return refused("\nThe setting " + std::string(row.key) +
                     " is not a finite number\n");
    }
  }
  if (auto error = check_identifier("tn", settings.pov_texture_name)) {
    return error;
  }
  if (auto error = check_identifier("cn", settings.pov_colormap_name)) {
    return error;
  }
  for (const SettingKey& row : key_table()) {
    if (auto error = check_range(settings, row)) return error;
  }
  return std::nullopt;
}
