// Reduces the palette to the few nodes of a colour map: a polyline through
// rows 1 to 256 whose segments stay within a growing error bound.
#ifndef VINTAREX_COLORMAP_NODE_REDUCTION_H_
#define VINTAREX_COLORMAP_NODE_REDUCTION_H_

#include <cstdio>

#include "colormap/color_table.h"
#include "settings/settings.h"

/// 1 when every row strictly between `start` and `end` lies within `maxerr`
/// of the straight line through them in each channel, else 0. `size` is only
/// shown in the diagnostic lines printed when `cc_flag` is non-zero.
int test_interval(const ColorTable& table, float start, float end, float maxerr,
                  int size, int cc_flag, std::FILE* out);

/// Marks the nodes of rows 1 to 256 under the smallest bound that gives at
/// most `node_limit` nodes; clears `pov_colormap_name` when none does.
/// Returns 0.
int make_colormap(ColorTable& table, Settings& settings, std::FILE* out);

#endif  // VINTAREX_COLORMAP_NODE_REDUCTION_H_
