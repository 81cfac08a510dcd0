// Where a view's 256-colour palette comes from, and the name of the colour
// map that follows it.
#ifndef VINTAREX_FRACTINT_COLOR_SOURCE_H_
#define VINTAREX_FRACTINT_COLOR_SOURCE_H_

#include <string>
#include <variant>
#include <vector>

#include "base/diagnostics.h"
#include "fractint/entry.h"
#include "settings/search_places.h"

/// A Fractint palette file.
struct PaletteFile {
  std::string filename;  // as named: the `cf` setting, or colors=@NAME
  // Where it is looked for, in this order: the first that can be read is
  // read. An absolute name is used as it stands.
  std::vector<std::string> paths;
  // Then in FRACTDIR, whose places the error of a file found nowhere names
  // in `looked_in` alone.
  std::vector<std::string> fractdir_paths = {};
  // When none can be read: each place with why it was tried, and the
  // settings that change them.
  std::string looked_in = "";
};

/// Colours encoded in the entry: the value of colors=.
struct EncodedColors {
  std::string text;
};

/// Fractint's own palette, for a view that names none.
struct DefaultPalette {};

/// The source of a view's palette.
using ColorSource = std::variant<PaletteFile, EncodedColors, DefaultPalette>;

/// Where a view's palette file is looked for, and the one a user names
/// instead of the view's own colours.
struct PaletteChoice {
  std::string palette_file;  // cf: empty for the view's own colours
  FractintFolders folders;
};

/// The palette of a parameter entry: the palette file `cf` in `fp` when it
/// is set; else what colors= says: encoded colours, or @NAME for a palette
/// file (NAME.map when the file's own name has no extension) beside the
/// parameter file or else in `fp`; else Fractint's default palette, which
/// `messages` reports.
ColorSource entry_color_source(const fractint::Entry& entry,
                               const PaletteChoice& choice,
                               Diagnostics& messages);

/// The palette of a manual view: the palette file `cf`, else Fractint's
/// default palette, which `messages` reports.
ColorSource manual_color_source(const PaletteChoice& choice,
                                Diagnostics& messages);

/// The identifier of the colour map: `cn` (`set`) when not empty; else
/// derived from the palette file's own name (without directories and
/// extension), or from the texture's identifier, and made a POV-Ray
/// identifier that differs from `texture_name`.
std::string colormap_name(const std::string& set,
                          const std::string& texture_name,
                          const ColorSource& source);

#endif  // VINTAREX_FRACTINT_COLOR_SOURCE_H_
