/*
 * Lists the paths where a Fractint file may be, in order of trial, and lays such a list out as
 * text for a message; no file is opened here.
 */
#include "settings/search_places.h"

#include <algorithm>

#include "settings/paths.h"

std::vector<SearchPlace> fractint_file_places(const Settings& settings,
                                              const std::string& name,
                                              bool beside_parameter_file) {
  if (!name.empty() && name[0] == '/') return {{name, "as named"}};
  std::vector<SearchPlace> places;
  std::string in_fp = fractint_file(settings, name);
  if (beside_parameter_file) {
    // Kept with its parameter file more often than not, wherever that is.
    std::string beside =
        join_path(directory_part(parameter_file(settings)), name);
    // With fp=in and pf=vtx.par both places of blues.map are in/blues.map, which is then listed
    // once, as the one in fp.
    if (beside != in_fp)
      places.push_back({beside, "beside the parameter file"});
  }
  places.push_back({in_fp, settings.fractint_path.empty()
                               ? "in fp, which is empty: the working folder"
                               : "in fp=" + settings.fractint_path});
  return places;
}

std::string looked_in_text(const std::vector<SearchPlace>& places,
                           const std::string& changed_by) {
  size_t width = 0;
  // The longest path sets the column, so the padding computed below cannot go negative and the
  // reasons line up.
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
