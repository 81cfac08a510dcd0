// Drawing an entry of a drawn type: its family's engine at a size.
#ifndef VINTAREX_DRAWING_DRAW_ENTRY_H_
#define VINTAREX_DRAWING_DRAW_ENTRY_H_

#include "drawing/drawn_entry.h"
#include "drawing/index_picture.h"
#include "drawing/orbit_3d.h"

/// The picture of the entry at width x height (both at least 2); the
/// points an orbit in space plots are told to `plotted`, where given.
IndexPicture draw_entry(const DrawnEntry& entry, int width, int height,
                        const PointSink* plotted = nullptr);

#endif  // VINTAREX_DRAWING_DRAW_ENTRY_H_
