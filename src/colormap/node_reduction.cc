#include "colormap/node_reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/float32.h"

// Every float value here is computed in double and rounded to float only
// when it is stored: the rounding of the slopes decides spans whose worst
// error lies at the bound, so plain float arithmetic would give other maps,
// and so would slopes and errors left in double.

namespace {

// The largest error bound the reduction tries.
constexpr float kLargestBound = 20.0f;

// What a pass has made of a row.
enum class Mark : unsigned char {
  kOpen,     // not decided yet
  kNode,     // ends a fitted span, and so a node of the map
  kDropped,  // inside a fitted span: left out of the map for good
};

using Marks = std::array<Mark, 257>;

std::string format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The change per row of one channel along a span.
inline float channel_slope(float first, float last, float interval) {
  return to_float32((static_cast<double>(last) - static_cast<double>(first)) /
                    static_cast<double>(interval));
}

// How far one channel of a row lies off the line from `first` with `slope`,
// `steps` rows on.
inline float channel_error(float value, float first, float steps, float slope) {
  return to_float32(
      std::fabs(static_cast<double>(value) -
                (static_cast<double>(first) +
                 static_cast<double>(steps) * static_cast<double>(slope))));
}

// Kept out of line, as is trace_span: a reduction runs the span test some
// million times, and almost never with a trace.
[[gnu::noinline]] void trace_row(std::string& trace, int size,
                                 const float (&err)[3]) {
  char text[96];
  std::snprintf(text, sizeof text, "\n%i    %-7.7g, %-7.7g, %-7.7g", size,
                static_cast<double>(err[0]), static_cast<double>(err[1]),
                static_cast<double>(err[2]));
  trace += text;
}

[[gnu::noinline]] void trace_span(std::string& trace, int start, int end) {
  trace += "\ntest interval start=" + format("%g", start) +
           " , end=" + format("%g", end) + "\n";
}

// The span test itself, inlined into the reduction's passes.
inline SpanTest test_span(const MapRows& rows, int start, int end, float maxerr,
                          std::string* trace, int first_row) {
  if (trace != nullptr) trace_span(*trace, start, end);
  const Rgb& first = rows[start];
  const Rgb& last = rows[end];
  float interval = static_cast<double>(end) - static_cast<double>(start);
  const Rgb slope{channel_slope(first.red, last.red, interval),
                  channel_slope(first.green, last.green, interval),
                  channel_slope(first.blue, last.blue, interval)};
  for (int l = first_row != 0 ? first_row : start + 1; l < end; ++l) {
    float steps = static_cast<double>(l) - static_cast<double>(start);
    const Rgb& row = rows[l];
    const float err[3] = {
        channel_error(row.red, first.red, steps, slope.red),
        channel_error(row.green, first.green, steps, slope.green),
        channel_error(row.blue, first.blue, steps, slope.blue)};
    if (trace != nullptr) trace_row(*trace, end - start, err);
    if (err[0] > maxerr || err[1] > maxerr || err[2] > maxerr) {
      // The bound this row needs, for the shortcuts of later passes.
      float need = -INFINITY;
      for (float e : err) need = e > need ? e : need;
      return SpanTest{false, l, need};
    }
  }
  return SpanTest{true, 0, 0.0f};
}

}  // namespace

MapRows map_rows(const Palette& palette, MapLayout layout) {
  MapRows rows{};
  if (layout == MapLayout::kIndexed) {
    for (int row = 1; row <= 256; ++row) rows[row] = palette[row - 1];
    return rows;
  }
  for (int row = 1; row <= 255; ++row) rows[row] = palette[row];
  rows[256] = palette[1];
  return rows;
}

ReductionLimits reduction_limits(const Settings& settings) {
  return ReductionLimits{settings.maxerrmin, settings.top,
                         settings.node_limit.value_or(kDefaultNodeLimit),
                         settings.trace_reduction};
}

SpanTest test_interval(const MapRows& rows, int start, int end, float maxerr,
                       std::string* trace, int first_row) {
  return test_span(rows, start, end, maxerr, trace, first_row);
}

namespace {

// What the quiet span tests of one reduction have shown: for each span the
// row it last failed at and the bound that row needs (rows before it fit a
// bound already tried, and bounds only grow, so a later test starts there),
// and for each size the least need of the spans of that size that failed
// when the size was last tried (-infinity: not tried yet).
struct Shortcuts {
  struct Memo {
    int resume = 0;
    float need = 0.0f;
  };
  std::vector<Memo> memos = std::vector<Memo>(256 * 257);
  std::vector<float> size_need = std::vector<float>(256, -INFINITY);
};

// Tests a span, skipping what earlier tests have shown.
SpanTest test_remembered(const MapRows& rows, int start, int end, float maxerr,
                         Shortcuts::Memo& memo) {
  if (memo.resume != 0 && memo.need > maxerr) {
    return SpanTest{false, memo.resume, memo.need};
  }
  SpanTest test = test_span(rows, start, end, maxerr, nullptr, memo.resume);
  if (!test.fits) memo = {test.failed_row, test.need};
  return test;
}

// One pass at the bound `maxerr`: fits spans from the longest down, never
// ending a span on a row dropped before.
//
// With shortcuts a size is passed over when every span of it failed last
// time needing more than the current bound. That changes nothing: the spans
// that can be tested now were all tested then (dropped rows stay dropped),
// those that failed fail again, and those that fitted have node ends and
// dropped inner rows, so fitting them again sets the marks they already
// have. Without them every span is tested in full, as a trace shows it.
void reduction_pass(const MapRows& rows, int top, float maxerr, Marks& marks,
                    Shortcuts* shortcuts, std::string* trace) {
  for (int size = std::min(top, 255); size >= 1; --size) {
    if (shortcuts != nullptr && shortcuts->size_need[size] > maxerr) continue;
    float least_need = INFINITY;
    for (int i = 1; i <= 256 - size; ++i) {
      if (marks[i] == Mark::kDropped || marks[i + size] == Mark::kDropped) {
        continue;
      }
      SpanTest test = shortcuts != nullptr
                          ? test_remembered(rows, i, i + size, maxerr,
                                            shortcuts->memos[size * 257 + i])
                          : test_span(rows, i, i + size, maxerr, trace, 0);
      if (!test.fits) {
        least_need = std::min(least_need, test.need);
        continue;
      }
      if (trace != nullptr) {
        *trace += "\n successful nodes! at size=" + std::to_string(size) + "\n";
      }
      marks[i] = Mark::kNode;
      marks[i + size] = Mark::kNode;
      std::fill(marks.begin() + i + 1, marks.begin() + i + size,
                Mark::kDropped);
      i = i + size - 1;
    }
    if (shortcuts != nullptr) shortcuts->size_need[size] = least_need;
  }
  marks[1] = Mark::kNode;
  marks[256] = Mark::kNode;
}

float row_position(int row, MapLayout layout) {
  if (layout == MapLayout::kIndexed) {
    return static_cast<double>(row - 1) / 256.0 + 0.5 / 256.0;
  }
  return static_cast<double>(row - 1) / 255.0;
}

std::vector<ColorMapNode> nodes_of(const MapRows& rows, const Marks& marks,
                                   MapLayout layout) {
  std::vector<ColorMapNode> nodes;
  for (int row = 1; row <= 256; ++row) {
    if (marks[row] != Mark::kNode) continue;
    nodes.push_back(ColorMapNode{row_position(row, layout), rows[row]});
  }
  return nodes;
}

int node_count(const ColorMap& map) {
  return static_cast<int>(map.nodes.size());
}

}  // namespace

ColorMap make_colormap(const Palette& palette, const Settings& settings,
                       Messages& messages, SpanTests tests) {
  return make_colormap(palette, MapLayout::kRing, reduction_limits(settings),
                       messages, tests);
}

ColorMap make_colormap(const Palette& palette, MapLayout layout,
                       const ReductionLimits& limits, Messages& messages,
                       SpanTests tests) {
  const MapRows rows = map_rows(palette, layout);
  std::string progress = "\nDecoding Fractint color map.";
  std::string* trace = limits.trace ? &progress : nullptr;
  Marks marks;
  marks.fill(Mark::kOpen);
  // The trace shows every span test, so it takes no shortcuts.
  std::optional<Shortcuts> shortcuts;
  if (tests == SpanTests::kShortcut && trace == nullptr) shortcuts.emplace();
  ColorMap map;
  map.maxerr = limits.first_bound;
  while (!(map.maxerr > kLargestBound)) {
    if (trace != nullptr) {
      progress +=
          "\n calculating for maxerr=" + format("%g", map.maxerr) + "\n";
    }
    progress += ".";
    reduction_pass(rows, limits.top, map.maxerr, marks,
                   shortcuts ? &*shortcuts : nullptr, trace);
    map.nodes = nodes_of(rows, marks, layout);
    if (node_count(map) <= limits.node_limit) break;
    map.maxerr = to_float32(static_cast<double>(map.maxerr) + 1.0);
  }
  messages.push_back(progress);
  if (node_count(map) > limits.node_limit) {
    map.fits = false;
    std::string too_many =
        "\nToo many nodes for POV-Ray. Try another color map.\n";
    if (limits.node_limit == kDefaultNodeLimit) {
      too_many +=
          "POV-Ray 3.5 and later take colour maps of up to 256 nodes: try "
          "nd=64, or nd=256 for the exact palette.\n";
    }
    messages.push_back(too_many);
  }
  messages.push_back("\nMaximum error used in color map conversion = " +
                     format("%g", map.maxerr) + "\n");
  return map;
}
