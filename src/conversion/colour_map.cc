/*
 * Turns a colour source into a palette and the palette into a colour map. The source is the
 * default palette, a palette file or encoded colours, and load_palette picks the loader by which
 * of these it holds. colour_map_of then reduces the palette in one of two layouts, passing the
 * messages of both steps on to the notes. A palette that cannot be loaded ends the work with an
 * error, while a map with too many nodes is still returned.
 */
#include "conversion/colour_map.h"

#include "colormap/default_palette.h"
#include "colormap/palette_loader.h"

PaletteChoice palette_choice(const Settings& settings) {
  return PaletteChoice{settings.colormap_filename, fractint_folders(settings)};
}

namespace {

// The colours of a palette file, found where it is looked for first, else in
// FRACTDIR; found in neither, the error names the first places alone.
Result<DecodedColors> load_palette_file_of(const PaletteFile& file,
                                           const FileReader& read_file) {
  Result<DecodedColors> decoded = load_palette_file(file.paths, read_file);
  if (decoded.ok() || file.fractdir_paths.empty()) return decoded;
  Result<DecodedColors> in_fractdir =
      load_palette_file(file.fractdir_paths, read_file);
  return in_fractdir.ok() ? in_fractdir : decoded;
}

}  // namespace

Result<Palette> load_palette(const ColorSource& source,
                             const FileReader& read_file, Messages& messages) {
  if (std::holds_alternative<DefaultPalette>(source)) return default_palette();
  // Null for encoded colours; the pointer also decides the error detail and the wording of the
  // message below.
  const auto* file = std::get_if<PaletteFile>(&source);
  Result<DecodedColors> decoded =
      file ? load_palette_file_of(*file, read_file)
           : decode_colors(std::get<EncodedColors>(source).text);
  if (!decoded.ok()) {
    Error error = decoded.error();
    if (file) error.detail = file->looked_in;
    return error;
  }
  int count = decoded.value().count;
  // The loaders have already filled the rest with 160 in each channel, which is 4 * 40.
  if (count < 256) {
    messages.push_back(
        std::string(file ? "\nThe color map file defines "
                         : "\nThe encoded colors define ") +
        std::to_string(count) +
        " colors: the others are Fractint's grey, 40/40/40 of 63.\n");
  }
  return decoded.value().palette;
}

// Only a file's values need rounding down, for example 255 to 4 * 63 = 252; encoded colours are
// multiples of 4 already.
Palette shown_palette(const ColorSource& source, const Palette& palette) {
  return std::holds_alternative<PaletteFile>(source)
             ? as_fractint_loads(palette)
             : palette;
}

Result<ColorMap> colour_map_of(const ColorSource& source,
                               const ReductionLimits& limits, bool indexed,
                               const FileReader& read_palette,
                               Diagnostics& notes) {
  Messages progress;
  Result<Palette> palette = load_palette(source, read_palette, progress);
  tell_all(notes, progress);
  if (!palette.ok()) return palette.error();
  // Emptied so that the second tell_all passes on only what the reduction adds.
  progress.clear();
  // The ring layout takes a file's values as written, so 255 stays 255 there.
  ColorMap map = indexed ? make_colormap(shown_palette(source, palette.value()),
                                         MapLayout::kIndexed, limits, progress)
                         : make_colormap(palette.value(), MapLayout::kRing,
                                         limits, progress);
  tell_all(notes, progress);
  // Callers can still read fits from the returned map, as hint_fractint_colours does.
  if (!map.fits) {
    differs(notes, "no colour map within " + std::to_string(limits.node_limit) +
                       " nodes");
  }
  return map;
}
