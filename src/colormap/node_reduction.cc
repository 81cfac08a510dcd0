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

// What a pass showed: whether a span with inner rows fitted, and the
// smallest bound that any span failing in it needs.
struct PassOutcome {
  bool long_span_fitted = false;
  float least_need = INFINITY;
};

// One pass at the current bound: fits spans from the longest down, never
// ending a span on a row dropped before.
PassOutcome reduction_pass(ColorTable& table, const Settings& settings,
                           std::vector<SpanMemo>& memos, std::FILE* out) {
  float(&color)[258][4] = table.color;
  PassOutcome outcome;
  for (int size = std::min<int>(settings.top, 255); size >= 1; --size) {
    for (int i = 1; i <= 256 - size; ++i) {
      if (color[i][kMark] == kDropped || color[i + size][kMark] == kDropped) {
        continue;
      }
      SpanMemo& memo = memos[size * 257 + i];
      int fits =
          settings.cc_flag != 0
              ? test_interval(table, static_cast<float>(i),
                              static_cast<float>(i + size), table.maxerr, size,
                              settings.cc_flag, out)
              : test_interval_quietly(table, i, i + size, table.maxerr, memo);
      if (fits != 1) {
        outcome.least_need = std::min(outcome.least_need, memo.need);
        continue;
      }
      if (size > 1) outcome.long_span_fitted = true;
      if (settings.cc_flag != 0) {
        std::fprintf(out, "\n successful nodes! at size=%i\n", size);
      }
      color[i][kMark] = kNode;
      color[i + size][kMark] = kNode;
      for (int row = i + 1; row < i + size; ++row) color[row][kMark] = kDropped;
      i = i + size - 1;
    }
  }
  color[1][kMark] = kNode;
  color[256][kMark] = kNode;
  return outcome;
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
  std::vector<SpanMemo> memos(256 * 257);
  // A pass in which no span with inner rows fitted leaves the candidate
  // spans as they were, and each of them failed needing at least
  // `least_need`; while the bound stays below that, every further pass
  // would test the same spans and fail them all again, so it is skipped.
  bool unchanged = false;
  float least_need = 0.0f;
  while (!(table.maxerr > settings.maxerrmax)) {
    if (settings.cc_flag != 0) {
      std::fprintf(out, "\n calculating for maxerr=%g\n",
                   static_cast<double>(table.maxerr));
    }
    std::fprintf(out, ".");
    if (!(unchanged && table.maxerr < least_need)) {
      PassOutcome outcome = reduction_pass(table, settings, memos, out);
      unchanged = !outcome.long_span_fitted && settings.cc_flag == 0;
      least_need = outcome.least_need;
    }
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
