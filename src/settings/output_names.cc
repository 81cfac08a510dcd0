#include "settings/output_names.h"

#include "base/pov_identifier.h"
#include "settings/paths.h"
#include "settings/portable_name.h"

OutputNames derive_output_names(const Settings& settings,
                                IncludeNaming naming) {
  OutputNames names{settings.texture_include_filename,
                    settings.pov_texture_name};
  if (names.texture_include_filename.empty()) {
    const std::string& entry = settings.parameter_name;
    names.texture_include_filename =
        (naming == IncludeNaming::kWholeName
             ? portable_file_stem(entry)
             : usable_file_name(entry.substr(0, 8))) +
        ".inc";
  }
  if (names.pov_texture_name.empty()) {
    // Entry names may hold characters, or be words, that POV-Ray does not
    // take as an identifier.
    names.pov_texture_name = pov_identifier(settings.parameter_name, "t_");
  }
  return names;
}
