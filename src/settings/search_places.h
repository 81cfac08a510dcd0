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
  std::string fractdir;        // FRACTDIR: Fractint's own; empty: not set
};

/// The kinds of file Fractint finds in FRACTDIR, each in a folder of its own
/// there as well.
enum class FractintFile { kPalette, kFormula, kIfs, kLsystem };

/// The folders the settings name.
FractintFolders fractint_folders(const Settings& settings);

/// The places of the Fractint file `name`, in the order they are tried:
/// beside the parameter file (with `beside_parameter_file`), then in the
/// folder `fp`; a rooted name as it stands, then by the name that
/// name_in_folders() gives, if any.
std::vector<SearchPlace> fractint_file_places(const FractintFolders& folders,
                                              const std::string& name,
                                              bool beside_parameter_file);

/// The paths of `places`, in their order.
std::vector<std::string> paths_of(const std::vector<SearchPlace>& places);

/// The places of the Fractint file `name` of `kind` in FRACTDIR, tried after
/// every other: the folder itself, then its folder for that kind (map/,
/// formula/, ifs/, lsystem/, as Fractint's descendant lays them out), by
/// the name that name_in_folders() gives; none where FRACTDIR is not set or
/// that gives none, and none of the paths in `before`, which are tried
/// already.
std::vector<SearchPlace> fractdir_places(
    const FractintFolders& folders, const std::string& name, FractintFile kind,
    const std::vector<std::string>& before);

/// A sentence for the lines after a file of `kind` not found: what FRACTDIR
/// adds to the places looked in.
std::string fractdir_note(FractintFile kind);

/// The lines that follow the message of a file found in none of `places`:
/// each place with why it was tried, then `changed_by`, which says what
/// changes them.
std::string looked_in_text(const std::vector<SearchPlace>& places,
                           const std::string& changed_by);

#endif  // VINTAREX_SETTINGS_SEARCH_PLACES_H_
