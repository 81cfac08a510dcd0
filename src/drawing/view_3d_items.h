// The 3-D view an entry's items give an orbit seen in space.
#ifndef VINTAREX_DRAWING_VIEW_3D_ITEMS_H_
#define VINTAREX_DRAWING_VIEW_3D_ITEMS_H_

#include <string>
#include <vector>

#include "drawing/orbit_3d.h"
#include "fractint/entry.h"

/// The view of rotation=, perspective=, xyshift=, xyadjust=, stereo=,
/// interocular=, converge= and crop=; a stereo mode other than the red and
/// blue of stereo=2 is named in `warnings`.
View3d read_view_3d(const fractint::Entry& entry,
                    std::vector<std::string>& warnings);

#endif  // VINTAREX_DRAWING_VIEW_3D_ITEMS_H_
