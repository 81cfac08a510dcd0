// Loads a palette from a Fractint palette file or from an entry's encoded
// colours.
#ifndef VINTAREX_COLORMAP_PALETTE_LOADER_H_
#define VINTAREX_COLORMAP_PALETTE_LOADER_H_

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/text_file.h"
#include "colormap/palette.h"

/// The value of one encoded colour character, 4 times its digit; nothing for
/// a character outside the alphabet.
std::optional<float> decode_color(char c);

/// The palette of an entry's encoded colours or of a palette file.
struct DecodedColors {
  Palette palette;  // the colours the text defines, then kUndefinedColor
  int count;        // how many colours the text defines, 0 to 256
};

/// The palette that encoded colours (the text after "colors=") define, or
/// the error that reports a character outside the alphabet or a run without
/// a colour before it. The colours end at the end of the text, a blank, a
/// tab, a line feed or a '}' where a colour would begin; the colours after
/// the last one defined are kUndefinedColor, as in Fractint.
Result<DecodedColors> decode_colors(const std::string& text);

/// The palette of palette-file text: one "red green blue" line per colour,
/// and kUndefinedColor after the last line, as in Fractint.
DecodedColors read_palette(const std::string& text);

/// The colours Fractint puts on the screen for a palette file's values: it
/// keeps the upper six bits of each (v / 4, rounded down), which the screen
/// shows at 4 times that in this palette's units.
Palette as_fractint_loads(const Palette& palette);

/// The palette of the first of `paths` that can be read, or the error that
/// names them all when none can.
Result<DecodedColors> load_palette_file(const std::vector<std::string>& paths,
                                        const FileReader& read_file);

#endif  // VINTAREX_COLORMAP_PALETTE_LOADER_H_
