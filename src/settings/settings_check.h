// Refuses settings that no conversion can use, before anything is written.
#ifndef VINTAREX_SETTINGS_SETTINGS_CHECK_H_
#define VINTAREX_SETTINGS_SETTINGS_CHECK_H_

#include <cstdio>

#include "settings/settings.h"

/// Status of a run that refuses a setting.
constexpr int kSettingRefused = 5;

/// 0 when every setting can be used; otherwise prints why the first one
/// cannot (a real value that is not finite, a texture or colour-map name
/// that is no POV-Ray identifier, a node limit outside 2 to 256) and returns
/// kSettingRefused. The texture name must have been derived already.
int check_settings(const Settings& settings, std::FILE* out);

#endif  // VINTAREX_SETTINGS_SETTINGS_CHECK_H_
