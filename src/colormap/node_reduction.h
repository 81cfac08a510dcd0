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

/// The colours a colour map runs through, by row: rows 1 to 255 hold
/// palette colours 1 to 255 and row 256 holds colour 1 again, so that the
/// map ends on the colour it starts with. Row 0 is not used.
using MapRows = std::array<Rgb, 257>;

/// The rows of `palette`.
MapRows map_rows(const Palette& palette);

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

/// The colour map of `palette` under the smallest bound, from `mm` up in
/// steps of 1 to 20, that gives at most `nd` nodes; reports its progress in
/// `messages`, with every span test, in full, when `cc` is on.
ColorMap make_colormap(const Palette& palette, const Settings& settings,
                       Messages& messages,
                       SpanTests tests = SpanTests::kShortcut);

#endif  // VINTAREX_COLORMAP_NODE_REDUCTION_H_
