// How much of a view Fractint's solid guessing (passes=g) would show
// otherwise than the colours of its pixels' own orbits.
#ifndef VINTAREX_CONVERSION_GUESSED_PIXELS_H_
#define VINTAREX_CONVERSION_GUESSED_PIXELS_H_

#include "base/diagnostics.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "settings/settings.h"

/// Of a lattice of pixels of a width x height picture (both at least 3) of
/// the view with `corners`, the share of those that guessing would fill
/// with another colour: a pixel whose four diagonal neighbours share one
/// colour that is not its own, over those and the pixels whose four direct
/// neighbours share their colour.
double guessed_share(const Orbit& orbit, const ColorRule& rule,
                     const Corners& corners, int width, int height);

/// Warns in `notes` when Fractint's solid guessing (passes=g, its default,
/// which fills a block whose edges share one colour unseen) shows the view
/// of `entry` on a screen of `screen` pixels otherwise than each pixel's
/// orbit: where lone pixels stand in fields of one colour.
void tell_guessing(const fractint::Entry& entry, const Orbit& orbit,
                   const ColorRule& rule, const Corners& corners,
                   const ImageSize& screen, Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_GUESSED_PIXELS_H_
