// The names a conversion writes under: the include file's name and the
// identifier of its pigment, as set or as derived from the entry name.
#ifndef VINTAREX_SETTINGS_OUTPUT_NAMES_H_
#define VINTAREX_SETTINGS_OUTPUT_NAMES_H_

#include <string>

#include "settings/settings.h"

/// The file name and pigment identifier of one include file.
struct OutputNames {
  std::string texture_include_filename;  // file name, without a directory
  std::string pov_texture_name;          // identifier of the pigment
};

/// How an include file is named after its entry when `ti` is not set.
enum class IncludeNaming {
  kEightCharacters,  // its first eight characters, as DOS named files
  kWholeName,        // all of it, made a name every system takes
};

/// `ti` and `tn` where they are set; otherwise the entry name cut to eight
/// characters, made a name the system takes (usable_file_name()), or whole,
/// made portable_file_stem(), as `naming` says, plus ".inc", and the entry
/// name made a POV-Ray identifier.
OutputNames derive_output_names(
    const Settings& settings,
    IncludeNaming naming = IncludeNaming::kEightCharacters);

#endif  // VINTAREX_SETTINGS_OUTPUT_NAMES_H_
