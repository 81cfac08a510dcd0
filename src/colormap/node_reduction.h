// Reduces a palette to the few nodes of a colour map: a polyline through
// the palette's colours whose segments stay within a growing error bound.
#ifndef VINTAREX_COLORMAP_NODE_REDUCTION_H_
#define VINTAREX_COLORMAP_NODE_REDUCTION_H_

#include <array>
#include <string>

#include "base/messages.h"
#include "colormap/color_map.h"
#include "colormap/palette.h"
#include "settings/settings.h"

/// The colours a colour map runs through, by row 1 to 256; row 0 is not
/// used.
using MapRows = std::array<Rgb, 257>;

/// How a colour map runs through the palette.
enum class MapLayout {
  // Colours 1 to 255 and colour 1 again (rows 1 to 256), row r at
  // (r - 1) / 255: a pattern value that wraps round meets the colours in
  // Fractint's cycle and ends where it starts.
  kRing,
  // Colours 0 to 255 (rows 1 to 256), colour i at (i + 0.5) / 256: a
  // function that gives a colour index looks up exactly that colour.
  kIndexed,
};

/// The rows of `palette` in `layout`.
MapRows map_rows(const Palette& palette, MapLayout layout = MapLayout::kRing);

/// Where a reduction starts and what it may give.
struct ReductionLimits {
  float first_bound = 2.0f;  // the error bound of the first pass
  int top = 255;             // the longest span tried
  int node_limit = kDefaultNodeLimit;
  bool trace = false;  // report every span test
};

/// The limits the settings `mm`, `tp`, `nd` and `cc` give.
ReductionLimits reduction_limits(const Settings& settings);

/// How a span test ended.
struct SpanTest {
  bool fits;
  int failed_row;  // the first row off the line by more than the bound
  float need;      // that row's largest error: the bound it would need
};

/// Tests the span from row `start` to row `end` (1 <= start < end <= 256):
/// it fits when every row strictly between lies within `maxerr` of the
/// straight line through the two, in each channel. Rows before `first_row`
/// are taken as tested already (0: none are). The lines that the `cc`
/// setting prints are appended to `trace` when it is given.
SpanTest test_interval(const MapRows& rows, int start, int end, float maxerr,
                       std::string* trace = nullptr, int first_row = 0);

/// How a reduction goes about its span tests. Both give the same map.
enum class SpanTests {
  kShortcut,  // pass over the spans that earlier passes showed too far off
  kInFull,    // test every span in full, as the `cc` trace shows them
};

/// The colour map of `palette` in `layout` under the smallest bound, from
/// the first up in steps of 1 to 20, that gives at most the node limit;
/// reports its progress in `messages`, with every span test, in full, when
/// tracing.
ColorMap make_colormap(const Palette& palette, MapLayout layout,
                       const ReductionLimits& limits, Messages& messages,
                       SpanTests tests = SpanTests::kShortcut);

/// The colour map of `palette` in Fractint's cycle under the settings'
/// limits.
ColorMap make_colormap(const Palette& palette, const Settings& settings,
                       Messages& messages,
                       SpanTests tests = SpanTests::kShortcut);

#endif  // VINTAREX_COLORMAP_NODE_REDUCTION_H_
