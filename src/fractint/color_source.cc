#include "fractint/color_source.h"

#include "base/pov_identifier.h"
#include "settings/paths.h"
#include "settings/search_places.h"

namespace {

// The palette file `filename`, looked for as `places` say.
PaletteFile palette_file(const std::string& filename,
                         const std::vector<SearchPlace>& places,
                         const std::string& changed_by) {
  PaletteFile file{filename, {}};
  for (const SearchPlace& place : places) file.paths.push_back(place.path);
  file.looked_in = looked_in_text(places, changed_by);
  return file;
}

// The palette file that cf names, read in fp.
PaletteFile setting_palette_file(const Settings& settings,
                                 const std::string& filename) {
  return palette_file(filename, fractint_file_places(settings, filename, false),
                      "cf= is read in fp=FOLDER; --palette FILE names a "
                      "palette file from the working folder.");
}

// A palette an entry names is kept with its parameter file more often than
// not, wherever that is; `fp` is where the palettes of every entry are.
PaletteFile entry_palette_file(const Settings& settings,
                               const std::string& filename) {
  return palette_file(filename, fractint_file_places(settings, filename, true),
                      "fp=FOLDER sets the folder looked in after the "
                      "parameter file's; --palette FILE (cf=FILE) names "
                      "another palette file.");
}

// "c_" goes in front of a derived name that does not begin with a letter,
// is a reserved word, or would clash with the texture's identifier.
std::string with_colormap_prefix(const std::string& name,
                                 const std::string& texture_name) {
  std::string identifier = pov_identifier(name, "c_");
  if (identifier != texture_name) return identifier;
  identifier = pov_identifier("c_" + identifier, "c_");
  // Cut to the longest identifier, "c_c_c..." can come back to itself.
  if (identifier == texture_name) identifier.pop_back();
  return identifier;
}

}  // namespace

ColorSource entry_color_source(const Settings& settings,
                               const std::string& entry_text,
                               Messages& messages) {
  if (!settings.colormap_filename.empty()) {
    return setting_palette_file(settings, settings.colormap_filename);
  }
  size_t item = entry_text.find("colors=");
  if (item == std::string::npos) {
    messages.push_back("\nThere is no color map in " + settings.parameter_name +
                       ": using Fractint's default palette.\n");
    return DefaultPalette{};
  }
  size_t start = item + 7;
  if (start >= entry_text.size() || entry_text[start] != '@') {
    return EncodedColors{entry_text.substr(start)};
  }
  size_t end = entry_text.find_first_of(std::string(" \n}\0", 4), start + 1);
  if (end == std::string::npos) end = entry_text.size();
  std::string filename = entry_text.substr(start + 1, end - start - 1);
  // Fractint reads "@royal" as royal.map; a dot in a directory's name is no
  // extension.
  if (file_name_part(filename).find('.') == std::string::npos) {
    filename += ".map";
  }
  return entry_palette_file(settings, filename);
}

ColorSource manual_color_source(const Settings& settings, Messages& messages) {
  if (!settings.colormap_filename.empty()) {
    return setting_palette_file(settings, settings.colormap_filename);
  }
  messages.push_back(
      "\nThere is no color map file given: using Fractint's default "
      "palette.\n");
  return DefaultPalette{};
}

std::string colormap_name(const Settings& settings,
                          const std::string& texture_name,
                          const ColorSource& source) {
  if (!settings.pov_colormap_name.empty()) return settings.pov_colormap_name;
  if (const auto* file = std::get_if<PaletteFile>(&source)) {
    // Named after the file itself, not the directories on its way.
    std::string name = file_name_part(file->filename);
    return with_colormap_prefix(name.substr(0, name.find('.')), texture_name);
  }
  // Colours without a palette file of their own are named after the texture.
  return with_colormap_prefix(texture_name, texture_name);
}
