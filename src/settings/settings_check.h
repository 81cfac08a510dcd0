// Refuses settings that no conversion can use, before anything is written.
#ifndef VINTAREX_SETTINGS_SETTINGS_CHECK_H_
#define VINTAREX_SETTINGS_SETTINGS_CHECK_H_

#include <optional>

#include "base/error.h"
#include "settings/settings.h"

/// Nothing when every setting can be used; otherwise the error that names
/// the first one that cannot: a real value that is not finite, a texture or
/// colour-map name that is no POV-Ray identifier or is one of the
/// converter's own, a node limit outside 2 to 256.
std::optional<Error> check_settings(const Settings& settings);

#endif  // VINTAREX_SETTINGS_SETTINGS_CHECK_H_
