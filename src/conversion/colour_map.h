// The palette a view's colours come from, and the colour map that follows
// it: in Fractint's cycle for the usual texture, indexed for Fractint's
// colours.
#ifndef VINTAREX_CONVERSION_COLOUR_MAP_H_
#define VINTAREX_CONVERSION_COLOUR_MAP_H_

#include "base/diagnostics.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/text_file.h"
#include "colormap/color_map.h"
#include "colormap/node_reduction.h"
#include "colormap/palette.h"
#include "fractint/color_source.h"
#include "settings/settings.h"

/// Where the settings look for a view's palette, and the one `cf` names.
PaletteChoice palette_choice(const Settings& settings);

/// The palette that `source` names, or the error of a palette file that
/// cannot be read or of encoded colours that cannot be decoded. Encoded
/// colours or a palette file that define fewer than 256 are reported in
/// `messages`.
Result<Palette> load_palette(const ColorSource& source,
                             const FileReader& read_file, Messages& messages);

/// The palette as Fractint puts it on the screen: a palette file's values
/// as Fractint loads them.
Palette shown_palette(const ColorSource& source, const Palette& palette);

/// The colour map of the palette that `source` names under `limits`: in
/// Fractint's cycle, or with `indexed` (Fractint's colours) one node for
/// each index as far as the node limit allows, from the colours Fractint
/// puts on the screen. A map that does not fit is a warning.
Result<ColorMap> colour_map_of(const ColorSource& source,
                               const ReductionLimits& limits, bool indexed,
                               const FileReader& read_palette,
                               Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_COLOUR_MAP_H_
