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
  if (name.empty() || is_pov_identifier(name)) return std::nullopt;
  std::string why = name.size() > kLongestPovIdentifier
                        ? ": it has more than " +
                              std::to_string(kLongestPovIdentifier) +
                              " characters"
                        : "";
  return refused("\nThe setting " + std::string(key) + "=" + name +
                 " is not a POV-Ray identifier" + why + "\n");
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
  if (settings.node_limit < 2 || settings.node_limit > 256) {
    return refused("\nThe setting nd=" + std::to_string(settings.node_limit) +
                   " is out of range: a colour map has 2 to 256 nodes\n");
  }
  return std::nullopt;
}
