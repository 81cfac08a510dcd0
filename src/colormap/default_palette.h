// The palette Fractint shows a view in when the view names none: the
// standard VGA palette.
#ifndef VINTAREX_COLORMAP_DEFAULT_PALETTE_H_
#define VINTAREX_COLORMAP_DEFAULT_PALETTE_H_

#include "colormap/palette.h"

/// The VGA default palette in Fractint's units (0 to 252): 16 EGA colours, a
/// 16-step grey ramp, 216 colours of 24 hues at three intensities and three
/// saturations, and 8 black.
Palette default_palette();

#endif  // VINTAREX_COLORMAP_DEFAULT_PALETTE_H_
