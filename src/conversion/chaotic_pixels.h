// How much of a view changes colour with the last bits of a pixel's
// point, which POV-Ray's camera does not give exactly as Fractint's screen.
#ifndef VINTAREX_CONVERSION_CHAOTIC_PIXELS_H_
#define VINTAREX_CONVERSION_CHAOTIC_PIXELS_H_

#include "base/diagnostics.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/corners.h"
#include "settings/settings.h"

/// Of a lattice of pixels of a width x height picture (both at least 2) of
/// the view with `corners`, the share whose colour changes when the
/// pixel's point moves by a unit of its last bit.
double chaotic_share(const Orbit& orbit, const ColorRule& rule,
                     const Corners& corners, int width, int height);

/// Warns in `notes` when the colours of the view on a screen of `screen`
/// pixels follow the last bits of each pixel's point, which POV-Ray's
/// camera and the pigment's transformation do not give exactly as
/// Fractint's screen does.
void tell_chaos(const Orbit& orbit, const ColorRule& rule,
                const Corners& corners, const ImageSize& screen,
                Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_CHAOTIC_PIXELS_H_
