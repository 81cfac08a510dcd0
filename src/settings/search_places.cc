/*
 * Lists the paths to try for a file that an entry names, in order, each with words that tell the
 * user where it lies. fractint_file_places() gives the first candidates and fractdir_places()
 * those in FRACTDIR, leaving out the paths in `before`, for which paths_of() can supply the form.
 * looked_in_text() turns such a list into a message. No path is opened or checked for existence
 * here.
 */
#include "settings/search_places.h"

#include <algorithm>

#include "settings/paths.h"

namespace {

const char* kind_folder(FractintFile kind) {
  // Without a default label, a compiler that checks switches over enums can point out a kind added
  // later.
  switch (kind) {
    case FractintFile::kPalette:
      return "map";
    case FractintFile::kFormula:
      return "formula";
    case FractintFile::kIfs:
      return "ifs";
    case FractintFile::kLsystem:
      break;
  }
  return "lsystem";
}

}  // namespace

FractintFolders fractint_folders(const Settings& settings) {
  return FractintFolders{settings.fractint_path, parameter_file(settings),
                         settings.fractdir};
}

std::vector<SearchPlace> fractint_file_places(const FractintFolders& folders,
                                              const std::string& name,
                                              bool beside_parameter_file) {
  std::vector<SearchPlace> places;
  // A rooted path comes first, and may be the only place: name_in_folders() gives nothing for
  // "/maps/glow.map", but "GLOW.MAP" for "C:\MAPS\GLOW.MAP".
  if (is_rooted(name)) places.push_back({name, "as named"});
  std::optional<std::string> own = name_in_folders(name);
  if (!own) return places;
  std::string in_fp = join_path(folders.fractint_path, *own);
  if (beside_parameter_file) {
    // Kept with its parameter file more often than not, wherever that is.
    std::string beside =
        join_path(directory_part(folders.parameter_file), *own);
    // With `fp` "frac" and the parameter file "frac/vtx.par", both come to "frac/glow.map", which
    // is listed once.
    if (beside != in_fp)
      places.push_back({beside, "beside the parameter file"});
  }
  places.push_back({in_fp, folders.fractint_path.empty()
                               ? "in fp, which is empty: the working folder"
                               : "in fp=" + folders.fractint_path});
  return places;
}

std::vector<std::string> paths_of(const std::vector<SearchPlace>& places) {
  std::vector<std::string> paths;
  for (const SearchPlace& place : places) paths.push_back(place.path);
  return paths;
}

std::vector<SearchPlace> fractdir_places(
    const FractintFolders& folders, const std::string& name, FractintFile kind,
    const std::vector<std::string>& before) {
  const std::string& fractdir = folders.fractdir;
  std::optional<std::string> own = name_in_folders(name);
  // An empty FRACTDIR must stop here, since join_path() would make the bare name of it, a file in
  // the working folder.
  if (fractdir.empty() || !own) return {};
  const std::string folder = kind_folder(kind);
  std::vector<SearchPlace> places;
  for (const SearchPlace& place :
       {SearchPlace{join_path(fractdir, *own), "in FRACTDIR=" + fractdir},
        SearchPlace{join_path(join_path(fractdir, folder), *own),
                    "in FRACTDIR's " + folder + " folder"}}) {
    // Compared as text, so a path counts as already tried only when it is spelled the same.
    if (std::find(before.begin(), before.end(), place.path) == before.end()) {
      places.push_back(place);
    }
  }
  return places;
}

std::string fractdir_note(FractintFile kind) {
  return std::string(
             "FRACTDIR=FOLDER in the environment adds Fractint's "
             "folder and its ") +
         kind_folder(kind) + " folder, looked in last.";
}

std::string looked_in_text(const std::vector<SearchPlace>& places,
                           const std::string& changed_by) {
  size_t width = 0;
  for (const SearchPlace& place : places) {
    width = std::max(width, place.path.size());
  }
  std::string text = "Looked for as:\n";
  for (const SearchPlace& place : places) {
    // Pads to the longest path so that the notes line up: beside one of 14 bytes, a path of 10
    // gets 4 extra blanks.
    text += "  " + place.path + std::string(width - place.path.size(), ' ') +
            "  (" + place.where + ")\n";
  }
  return text + changed_by + "\n";
}
