// The placement of a view given by its centre and a width or magnification.
#ifndef VINTAREX_PLACEMENT_MANUAL_VIEW_H_
#define VINTAREX_PLACEMENT_MANUAL_VIEW_H_

#include "run/record.h"

/// Computes the plain placement of a manual view and obtains its colour map.
/// Returns 0, or the exit status when the palette cannot be loaded.
int do_width_mag_transformation(Record& r);

#endif  // VINTAREX_PLACEMENT_MANUAL_VIEW_H_
