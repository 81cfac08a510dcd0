// Where a file named in a parameter entry or a setting is looked for, and
// how a file found in none of those places is reported.
#ifndef VINTAREX_SETTINGS_SEARCH_PLACES_H_
#define VINTAREX_SETTINGS_SEARCH_PLACES_H_

#include <string>
#include <vector>

#include "settings/settings.h"

/// A place a file is looked for in.
struct SearchPlace {
  std::string path;   // the path tried
  std::string where;  // why there, e.g. "beside the parameter file"
};

/// The folders Fractint's files are looked for in.
struct FractintFolders {
  std::string fractint_path;   // fp: the folder of Fractint's files
  std::string parameter_file;  // the parameter file, found in fp
};

/// The folders the settings name.
FractintFolders fractint_folders(const Settings& settings);

/// The places of the Fractint file `name`, in the order they are tried:
/// beside the parameter file (with `beside_parameter_file`), then in the
/// folder `fp`; an absolute name only as it stands.
std::vector<SearchPlace> fractint_file_places(const FractintFolders& folders,
                                              const std::string& name,
                                              bool beside_parameter_file);

/// The lines that follow the message of a file found in none of `places`:
/// each place with why it was tried, then `changed_by`, which says what
/// changes them.
std::string looked_in_text(const std::vector<SearchPlace>& places,
                           const std::string& changed_by);

#endif  // VINTAREX_SETTINGS_SEARCH_PLACES_H_
