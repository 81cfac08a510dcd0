// The names of a run that converts many entries at once: every entry gets the
// include file name and identifiers a single run would give it, unless they
// are taken, and then the first free one with _2, _3, ... added.
#ifndef VINTAREX_SETTINGS_UNIQUE_NAMES_H_
#define VINTAREX_SETTINGS_UNIQUE_NAMES_H_

#include <map>
#include <string>
#include <vector>

/// The names given so far in a run, each with who holds it.
struct TakenNames {
  // Include files and the pictures beside them, by their names in lower
  // case: on many systems (DOS, where the entries come from, among them) a
  // name in other letter case is the same file.
  std::map<std::string, std::string> files;
  // Pigments, and the converter's own identifiers. POV-Ray tells identifiers
  // apart by letter case.
  std::map<std::string, std::string> identifiers;
  // Colour maps declared on their own. Two entries may declare one colour
  // map name (both take it from one palette file; each pigment keeps the
  // map declared before it), but a colour map and a pigment never share one.
  std::map<std::string, std::string> colormaps;
};

/// A name that was taken, and the one given in its place.
struct Renaming {
  std::string wanted;
  std::string holder;  // who has it
  std::string given;
};

/// Gives `holder` the include file name `name` (up to a NUL in it, where the
/// system ends it), or when a file of that name in any letter case is taken,
/// the name with _2, _3, ... before its extension; a renaming is added to
/// `renamings`.
std::string take_file_name(TakenNames& taken, const std::string& name,
                           const std::string& holder,
                           std::vector<Renaming>& renamings);

/// The name of a file written beside another and named after it.
using CompanionName = std::string (*)(const std::string& name);

/// take_file_name() for a file that may have a companion written beside it
/// under the name `companion` makes of its own (an include file's picture):
/// a name is free when the companion's is free too, and both are taken.
std::string take_file_name(TakenNames& taken, const std::string& name,
                           CompanionName companion, const std::string& holder,
                           std::vector<Renaming>& renamings);

/// Gives `holder` the pigment identifier `wanted`, unless it is an identifier
/// or colour map already, and then `wanted` with _2, _3, ... added (cut
/// where that makes it too long for POV-Ray).
std::string take_pigment_name(TakenNames& taken, const std::string& wanted,
                              const std::string& holder,
                              std::vector<Renaming>& renamings);

/// Gives `holder` the colour-map identifier `wanted`, unless it is a pigment
/// or one of the converter's identifiers, as take_pigment_name() does.
std::string take_colormap_name(TakenNames& taken, const std::string& wanted,
                               const std::string& holder,
                               std::vector<Renaming>& renamings);

#endif  // VINTAREX_SETTINGS_UNIQUE_NAMES_H_
