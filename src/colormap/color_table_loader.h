// Fills the colour table from a Fractint palette file or from the entry's
// encoded colours.
#ifndef VINTAREX_COLORMAP_COLOR_TABLE_LOADER_H_
#define VINTAREX_COLORMAP_COLOR_TABLE_LOADER_H_

#include <cstdio>
#include <optional>
#include <string>

#include "colormap/color_table.h"
#include "fractint/entry.h"

/// Results of loading the colour table.
enum ColormapResult : int {
  kColormapLoaded = 0,
  kColormapFileNotOpened = 1,
  kColormapBadCharacter = 3,
};

/// The value of one encoded colour character, 4 times its digit; nothing for
/// a character outside the alphabet.
std::optional<float> decode_color(char c);

/// Decodes encoded colours (the text after "colors=") into rows 0 to 255.
ColormapResult decode_colors(const char* text, ColorTable& table);

/// Reads palette-file text (one "red green blue" line per colour) into rows
/// 0 to 255.
void read_palette(const std::string& text, ColorTable& table);

/// Fills the table from the source `colormap_filename_ret` names, then copies
/// row 1 into row 256. Messages go to `out`.
int get_colormap(int colormap_filename_ret, const Entry& entry,
                 ColorTable& table, std::FILE* out);

#endif  // VINTAREX_COLORMAP_COLOR_TABLE_LOADER_H_
