#include "fractint/color_source.h"

#include "base/pov_identifier.h"
#include "settings/paths.h"
#include "settings/search_places.h"

namespace {

// The palette file `filename`, looked for as `places` say, then in FRACTDIR.
PaletteFile palette_file(const std::string& filename,
                         const FractintFolders& folders,
                         std::vector<SearchPlace> places,
                         const std::string& changed_by) {
  PaletteFile file{filename, paths_of(places)};
  std::vector<SearchPlace> last =
      fractdir_places(folders, filename, FractintFile::kPalette, file.paths);
  file.fractdir_paths = paths_of(last);
  places.insert(places.end(), last.begin(), last.end());
  file.looked_in = looked_in_text(
      places, changed_by + "\n" + fractdir_note(FractintFile::kPalette));
  return file;
}

// The palette file that cf names, read in fp.
PaletteFile setting_palette_file(const PaletteChoice& choice) {
  const std::string& filename = choice.palette_file;
  return palette_file(filename, choice.folders,
                      fractint_file_places(choice.folders, filename, false),
                      "cf= is read in fp=FOLDER; --palette FILE names a "
                      "palette file from the working folder.");
}

// A palette an entry names is kept with its parameter file more often than
// not, wherever that is; `fp` is where the palettes of every entry are.
PaletteFile entry_palette_file(const PaletteChoice& choice,
                               const std::string& filename) {
  return palette_file(filename, choice.folders,
                      fractint_file_places(choice.folders, filename, true),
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

ColorSource entry_color_source(const fractint::Entry& entry,
                               const PaletteChoice& choice,
                               Diagnostics& messages) {
  if (!choice.palette_file.empty()) return setting_palette_file(choice);
  if (!entry.colors) {
    tell(messages, "\nThere is no color map in " + entry.name +
                       ": using Fractint's default palette.\n");
    return DefaultPalette{};
  }
  const std::string& colors = *entry.colors;
  if (colors.empty() || colors[0] != '@') return EncodedColors{colors};
  std::string filename = colors.substr(1);
  // Fractint reads "@royal" as royal.map; a dot in a directory's name is no
  // extension, whether the entry names it with DOS's folders or not.
  if (file_name_part(filename, PathSyntax::kWindows).find('.') ==
      std::string::npos) {
    filename += ".map";
  }
  return entry_palette_file(choice, filename);
}

ColorSource manual_color_source(const PaletteChoice& choice,
                                Diagnostics& messages) {
  if (!choice.palette_file.empty()) return setting_palette_file(choice);
  tell(messages,
       "\nThere is no color map file given: using Fractint's default "
       "palette.\n");
  return DefaultPalette{};
}

std::string colormap_name(const std::string& set,
                          const std::string& texture_name,
                          const ColorSource& source) {
  if (!set.empty()) return set;
  if (const auto* file = std::get_if<PaletteFile>(&source)) {
    // Named after the file itself, not the directories on its way, which
    // an entry may name with DOS's folders.
    std::string name = file_name_part(file->filename, PathSyntax::kWindows);
    return with_colormap_prefix(name.substr(0, name.find('.')), texture_name);
  }
  // Colours without a palette file of their own are named after the texture.
  return with_colormap_prefix(texture_name, texture_name);
}
