#include "colormap/node_reduction.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Every float value here is computed in double and rounded to float only
// when it is stored: the rounding of the slopes decides spans whose worst
// error lies at the bound, so plain float arithmetic would give other maps.

namespace {

// The slopes of the three channels along the span from `first` to `last`.
void span_slopes(const float* first, const float* last, float interval,
                 float* slope) {
  for (int k = kRed; k <= kBlue; ++k) {
    slope[k] = (static_cast<double>(last[k]) - static_cast<double>(first[k])) /
               static_cast<double>(interval);
  }
}

// The error of `row` in channel k against the line from `first`, `steps`
// rows on.
inline float row_error(const float* row, const float* first, float steps,
                       const float* slope, int k) {
  return std::fabs(
      static_cast<double>(row[k]) -
      (static_cast<double>(first[k]) +
       static_cast<double>(steps) * static_cast<double>(slope[k])));
}

}  // namespace

int test_interval(const ColorTable& table, float start, float end, float maxerr,
                  int size, int cc_flag, std::FILE* out) {
  if (cc_flag != 0) {
    std::fprintf(out, "\ntest interval start=%g , end=%g\n",
                 static_cast<double>(start), static_cast<double>(end));
  }
  const float* first = table.color[static_cast<int>(start)];
  float interval = static_cast<double>(end) - static_cast<double>(start);
  float slope[4];
  span_slopes(first, table.color[static_cast<int>(end)], interval, slope);
  for (float l = static_cast<double>(start) + 1.0;
       l <= static_cast<double>(end) - 1.0; l = static_cast<double>(l) + 1.0) {
    float steps = static_cast<double>(l) - static_cast<double>(start);
    float err[4];
    for (int k = kRed; k <= kBlue; ++k) {
      err[k] =
          row_error(table.color[static_cast<int>(l)], first, steps, slope, k);
    }
    if (cc_flag != 0) {
      std::fprintf(out, "\n%i    %-7.7g, %-7.7g, %-7.7g", size,
                   static_cast<double>(err[kRed]),
                   static_cast<double>(err[kGreen]),
                   static_cast<double>(err[kBlue]));
    }
    if (err[kRed] > maxerr || err[kGreen] > maxerr || err[kBlue] > maxerr) {
      return 0;
    }
  }
  return 1;
}

namespace {

// What the tests of one span have shown so far: the rows before `resume`
// fit a bound already tried, and row `resume` needs a bound of at least
// `need`. Bounds only grow, so a later test starts where the last one failed.
struct SpanMemo {
  int16_t resume = 0;
  float need = 0.0f;
};

// The span test without diagnostic lines, remembering where it failed.
int test_interval_quietly(const ColorTable& table, int start, int end,
                          float maxerr, SpanMemo& memo) {
  if (memo.resume != 0 && memo.need > maxerr) return 0;
  const float* first = table.color[start];
  float interval = static_cast<double>(end) - static_cast<double>(start);
  float slope[4];
  span_slopes(first, table.color[end], interval, slope);
  for (int l = memo.resume != 0 ? memo.resume : start + 1; l < end; ++l) {
    float steps = static_cast<double>(l) - static_cast<double>(start);
    float worst = -INFINITY;
    for (int k = kRed; k <= kBlue; ++k) {
      float err = row_error(table.color[l], first, steps, slope, k);
      if (err > worst) worst = err;
    }
    if (worst > maxerr) {
      memo.resume = static_cast<int16_t>(l);
      memo.need = worst;
      return 0;
    }
  }
  return 1;
}

// What the quiet tests of one reduction have shown: each span's memo, and
// for each size the least need of the spans of that size that failed when
// the size was last tried (-infinity: not tried yet).
struct Shortcuts {
  std::vector<SpanMemo> memos = std::vector<SpanMemo>(256 * 257);
  std::vector<float> size_need = std::vector<float>(256, -INFINITY);
};

// One pass at the current bound: fits spans from the longest down, never
// ending a span on a row dropped before.
//
// Without diagnostic lines a size is passed over when every span of it
// failed last time needing more than the current bound. That changes
// nothing: the spans that can be tested now were all tested then (dropped
// rows stay dropped), those that failed fail again, and those that fitted
// have node ends and dropped inner rows, so fitting them again sets the
// marks they already have.
void reduction_pass(ColorTable& table, const Settings& settings,
                    Shortcuts& shortcuts, std::FILE* out) {
  float(&color)[258][4] = table.color;
  bool quiet = settings.cc_flag == 0;
  for (int size = std::min<int>(settings.top, 255); size >= 1; --size) {
    if (quiet && shortcuts.size_need[size] > table.maxerr) continue;
    float least_need = INFINITY;
    for (int i = 1; i <= 256 - size; ++i) {
      if (color[i][kMark] == kDropped || color[i + size][kMark] == kDropped) {
        continue;
      }
      SpanMemo& memo = shortcuts.memos[size * 257 + i];
      int fits =
          quiet ? test_interval_quietly(table, i, i + size, table.maxerr, memo)
                : test_interval(table, static_cast<float>(i),
                                static_cast<float>(i + size), table.maxerr,
                                size, settings.cc_flag, out);
      if (fits != 1) {
        least_need = std::min(least_need, memo.need);
        continue;
      }
      if (!quiet) std::fprintf(out, "\n successful nodes! at size=%i\n", size);
      color[i][kMark] = kNode;
      color[i + size][kMark] = kNode;
      for (int row = i + 1; row < i + size; ++row) color[row][kMark] = kDropped;
      i = i + size - 1;
    }
    shortcuts.size_need[size] = least_need;
  }
  color[1][kMark] = kNode;
  color[256][kMark] = kNode;
}

int16_t count_nodes(const ColorTable& table) {
  int16_t nodes = 0;
  for (int row = 1; row <= 256; ++row) {
    if (table.color[row][kMark] == kNode) ++nodes;
  }
  return nodes;
}

}  // namespace

int make_colormap(ColorTable& table, Settings& settings, std::FILE* out) {
  std::fprintf(out, "\nDecoding Fractint color map.");
  table.maxerr = settings.maxerrmin;
  Shortcuts shortcuts;
  while (!(table.maxerr > settings.maxerrmax)) {
    if (settings.cc_flag != 0) {
      std::fprintf(out, "\n calculating for maxerr=%g\n",
                   static_cast<double>(table.maxerr));
    }
    std::fprintf(out, ".");
    reduction_pass(table, settings, shortcuts, out);
    table.nodes = count_nodes(table);
    if (table.nodes <= settings.node_limit) break;
    table.maxerr = static_cast<double>(table.maxerr) + 1.0;
  }
  if (table.nodes > settings.node_limit) {
    std::fprintf(out, "\nToo many nodes for POV-Ray. Try another color map.\n");
    if (settings.node_limit == kDefaultNodeLimit) {
      std::fprintf(out,
                   "POV-Ray 3.5 and later take colour maps of up to 256 "
                   "nodes: try nd=64, or nd=256 for the exact palette.\n");
    }
    settings.pov_colormap_name.clear();
  }
  std::fprintf(out, "\nMaximum error used in color map conversion = %g\n",
               static_cast<double>(table.maxerr));
  return 0;
}
