#include "settings/settings_check.h"

#include <cmath>

#include "output/pov_identifier.h"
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

}  // namespace

int check_settings(const Settings& settings, std::FILE* out) {
  for (const SettingKey& row : key_table()) {
    if (!is_finite_field(settings, row)) {
      // A bound of nan would also never end the colour-map reduction.
      std::fprintf(out, "\nThe setting %s is not a finite number\n", row.key);
      return kSettingRefused;
    }
  }
  if (!is_pov_identifier(settings.pov_texture_name)) {
    std::fprintf(out, "\nThe setting tn=%s is not a POV-Ray identifier\n",
                 settings.pov_texture_name.c_str());
    return kSettingRefused;
  }
  if (!settings.pov_colormap_name.empty() &&
      !is_pov_identifier(settings.pov_colormap_name)) {
    std::fprintf(out, "\nThe setting cn=%s is not a POV-Ray identifier\n",
                 settings.pov_colormap_name.c_str());
    return kSettingRefused;
  }
  if (settings.node_limit < 2 || settings.node_limit > 256) {
    std::fprintf(out,
                 "\nThe setting nd=%d is out of range: a colour map has 2 to "
                 "256 nodes\n",
                 settings.node_limit);
    return kSettingRefused;
  }
  return 0;
}
