// An escape-time view drawn into a picture pixel by pixel in the order
// Fractint draws it, for the colourings that depend on that order: row by
// row, or by boundary tracing, which follows the outline of each region of
// one colour and fills its inside (with fillcolor= where the entry sets
// it), or by tesseral, which fills the rectangles whose border is of one
// colour. The periodicity check's start passes from pixel to pixel in the
// order they are computed.
#ifndef VINTAREX_DRAWING_ESCAPE_PICTURE_H_
#define VINTAREX_DRAWING_ESCAPE_PICTURE_H_

#include <cstdint>

#include "drawing/index_picture.h"
#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "fractint/coloring_options.h"
#include "fractint/corners.h"

/// What the picture of an escape-time view depends on besides its view.
struct EscapeRun {
  Orbit orbit;  // coloured (fractint/orbit_colouring.h), no check written in
  ColorRule rule;
  bool checks_periodicity = true;  // the type leaves Fractint's check on
  Passes passes = Passes::kOne;    // kBoundary and kTesseral; else by rows
  int32_t fillcolor = -1;  // the colour regions are filled in; -1 their own
};

/// The picture at width x height (both at least 2), drawn row by row on
/// up to `threads` threads where Fractint's order allows.
IndexPicture draw_escape_picture(const EscapeRun& run, const Corners& corners,
                                 int width, int height, int threads = 1);

#endif  // VINTAREX_DRAWING_ESCAPE_PICTURE_H_
