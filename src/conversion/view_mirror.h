// How Fractint mirrors its picture of an escape-time entry's view, in the
// pixel grid of a picture of the is= size, for the pigment to mirror alike.
#ifndef VINTAREX_CONVERSION_VIEW_MIRROR_H_
#define VINTAREX_CONVERSION_VIEW_MIRROR_H_

#include "base/text_file.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/symmetry.h"
#include "fractint/type_formula.h"
#include "settings/search_places.h"
#include "settings/settings.h"

/// The mirror of the view with `corners` of `entry`, of `type` (its
/// built-in type `builtin`, or its formula found in `folders` through
/// `read_file` as its orbit is), on a screen of `screen` pixels.
Mirror view_mirror(const fractint::Entry& entry, const FractalType& type,
                   const TypeEntry* builtin, const Corners& corners,
                   const ImageSize& screen, const FractintFolders& folders,
                   const FileReader& read_file);

#endif  // VINTAREX_CONVERSION_VIEW_MIRROR_H_
