/*
 * Places a view given by its centre: the first function tells whether the settings hold one, the
 * second picks its iteration limit, and the third turns both into a placement without rotation.
 */
#include "placement/manual_view.h"

std::optional<ManualView> manual_view(const Settings& settings) {
  if (!is_manual_view(settings)) return std::nullopt;
  return ManualView{settings.xcenter, settings.ycenter, settings.width,
                    settings.magnification};
}

int32_t manual_view_maxiter(const Settings& settings) {
  return settings.maxiter != 0 ? settings.maxiter : 32640;
}

Placement do_width_mag_transformation(const ManualView& view, float xwindow,
                                      int32_t maxiter) {
  Placement p;
  p.xtranslate = -view.xcenter;
  p.ytranslate = -view.ycenter;
  // Testing the width against 0 keeps the division defined; a negative width passes and turns both
  // scales negative.
  p.xscale =
      view.width != 0 ? xwindow / view.width : xwindow * view.magnification;
  p.yscale = p.xscale;
  // Unlike a view from corners, the limit is not counted one up.
  p.frequency = static_cast<double>(maxiter) / kMaxColors;
  p.xscale_unskew = 1;
  return p;
}
