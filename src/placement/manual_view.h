// The placement of a view given by its centre and a width or magnification.
#ifndef VINTAREX_PLACEMENT_MANUAL_VIEW_H_
#define VINTAREX_PLACEMENT_MANUAL_VIEW_H_

#include <cstdint>
#include <optional>

#include "placement/placement.h"
#include "settings/settings.h"

/// A view given by the settings `xc`, `yc` and `wi` or `mg`.
struct ManualView {
  double xcenter = 0.0;
  double ycenter = 0.0;
  double width = 0.0;  // wins over the magnification when not 0
  double magnification = 0.0;
};

/// The manual view the settings give; nothing when `wi` and `mg` are both
/// 0, and the view is a parameter entry's.
std::optional<ManualView> manual_view(const Settings& settings);

/// The iteration limit in force for a manual view: the `mi` setting when it
/// is not 0, else 32640, which POV-Ray's pattern cycles through 128 times.
int32_t manual_view_maxiter(const Settings& settings);

/// The plain placement of a manual view: its centre to the origin and its
/// width (or 1 / magnification) to `xw`, the same scale on both axes; and
/// the frequency for `maxiter`.
Placement do_width_mag_transformation(const ManualView& view, float xwindow,
                                      int32_t maxiter);

#endif  // VINTAREX_PLACEMENT_MANUAL_VIEW_H_
