// Drawing an entry of a drawn type: its family's engine at a size.
#ifndef VINTAREX_DRAWING_DRAW_ENTRY_H_
#define VINTAREX_DRAWING_DRAW_ENTRY_H_

#include "drawing/draw_control.h"
#include "drawing/drawn_entry.h"
#include "drawing/index_picture.h"

/// The picture of the entry at width x height (both at least 2), drawn
/// under `control`.
IndexPicture draw_entry(const DrawnEntry& entry, int width, int height,
                        const DrawControl& control = DrawControl{});

#endif  // VINTAREX_DRAWING_DRAW_ENTRY_H_
