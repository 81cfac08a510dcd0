// The object in space a converted view is shown as besides its pigment:
// the points of an orbit in space, POV-Ray's julia_fractal of a
// four-dimensional Julia set, or else the view's colours raised as
// Fractint's 3-D mode raises them.
#ifndef VINTAREX_CONVERSION_OBJECT_CHOICE_H_
#define VINTAREX_CONVERSION_OBJECT_CHOICE_H_

#include <optional>

#include "base/diagnostics.h"
#include "fractint/entry.h"
#include "fractint/three_d_mode.h"
#include "output/include_file.h"
#include "output/scene_object.h"
#include "settings/settings.h"

/// The half extents in the cube of a picture of columns x rows raised by
/// `mode`: across and down at its scales, 256 colours at its roughness,
/// the largest made 1.
CubeExtent relief_extent(const ThreeDMode& mode, int columns, int rows);

/// The points a drawn picture plots in space, scaled into the cube, in
/// their colours; nothing for a picture of the plane.
std::optional<OrbitPoints> orbit_points(const PictureFile& picture);

/// The julia_fractal of an entry of quatjul or hypercomplexj whose
/// function POV-Ray has; nothing for any other.
std::optional<JuliaFractal> julia_fractal(const fractint::Entry& entry,
                                          int32_t maxiter);

/// The object of a view whose include file is `file`: its entry's (none
/// for a manual view), at the sampling `settings` ask for.
SceneObject choose_object(const fractint::Entry* entry, const IncludeFile& file,
                          const Settings& settings, Diagnostics& notes);

#endif  // VINTAREX_CONVERSION_OBJECT_CHOICE_H_
