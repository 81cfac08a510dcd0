#include "settings/search_places.h"

#include <algorithm>

#include "settings/paths.h"

FractintFolders fractint_folders(const Settings& settings) {
  return FractintFolders{settings.fractint_path, parameter_file(settings)};
}

std::vector<SearchPlace> fractint_file_places(const FractintFolders& folders,
                                              const std::string& name,
                                              bool beside_parameter_file) {
  if (!name.empty() && name[0] == '/') return {{name, "as named"}};
  std::vector<SearchPlace> places;
  std::string in_fp = join_path(folders.fractint_path, name);
  if (beside_parameter_file) {
    // Kept with its parameter file more often than not, wherever that is.
    std::string beside =
        join_path(directory_part(folders.parameter_file), name);
    if (beside != in_fp)
      places.push_back({beside, "beside the parameter file"});
  }
  places.push_back({in_fp, folders.fractint_path.empty()
                               ? "in fp, which is empty: the working folder"
                               : "in fp=" + folders.fractint_path});
  return places;
}

std::string looked_in_text(const std::vector<SearchPlace>& places,
                           const std::string& changed_by) {
  size_t width = 0;
  for (const SearchPlace& place : places) {
    width = std::max(width, place.path.size());
  }
  std::string text = "Looked for as:\n";
  for (const SearchPlace& place : places) {
    text += "  " + place.path + std::string(width - place.path.size(), ' ') +
            "  (" + place.where + ")\n";
  }
  return text + changed_by + "\n";
}
