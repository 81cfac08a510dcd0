#include "fractint/log_map.h"

#include <algorithm>
#include <cmath>

#include "base/float32.h"
#include "fractint/release.h"

namespace {

// Colours a log map spreads the counts over: all but colour 0.
constexpr int32_t kTopIndex = 255;

// The first index above the counts that get 1: 2 when there are such
// counts (lf > 0), else 1.
int32_t first_scaled_index(int32_t lf) {
  return lf > 0 ? 2 : 1;
}

// A log map needs a count that escapes, 1, below maxiter.
int32_t usable_maxiter(int32_t maxiter) {
  return std::max(maxiter, 2);
}

// logmap=L shows counts up to L (when L > 1) in colour 1; at least one
// count must remain above them.
int32_t low_counts(int32_t logmap, int32_t maxiter) {
  int32_t lf = logmap > 1 ? logmap : 0;
  return lf >= maxiter ? maxiter - 1 : lf;
}

// Fractint's fixed-point logarithm: 16 fraction bits, truncated.
double log14(double x) {
  return std::trunc(std::log(x) * 65536) / 65536;
}

// Fractint's fixed-point exponential: the argument cut to 16 fraction bits,
// the result to 24 significant bits (for an argument from 0 up).
double exp14(double v) {
  double fixed = std::trunc(v * 65536) / 65536;
  int octave = static_cast<int>(std::trunc(v / 0.6931472));
  double scale = std::ldexp(1.0, 23 - octave);
  return std::trunc(std::exp(fixed) * scale) / scale;
}

// One run of the unsmoothed legacy table: counts after the previous run's
// last count up to `last` get `index`.
struct Run {
  int32_t index;
  int32_t last;
};

std::vector<Run> legacy_runs(int32_t logmap, int32_t maxiter) {
  maxiter = usable_maxiter(maxiter);
  int32_t lf = low_counts(logmap, maxiter);
  int32_t first = first_scaled_index(lf);
  float m = to_float32(log14(maxiter - lf) / (256 - first));
  std::vector<Run> runs;
  if (lf > 0) runs.push_back({1, lf});
  int32_t previous = lf;
  for (int32_t n = first; n <= kTopIndex; ++n) {
    float f = to_float32(n * static_cast<double>(m));
    int64_t limit = static_cast<int64_t>(exp14(f)) + lf;
    if (limit > maxiter || n == kTopIndex) limit = maxiter;
    if (limit > previous) {
      previous = static_cast<int32_t>(limit);
      runs.push_back({n, previous});
    }
  }
  return runs;
}

// The unsmoothed runs of the legacy square-root table: index n for the
// counts up to lf + the square of n times sqrt(maxiter - lf) / 254, the
// root taken as the fixed-point exponential of half the logarithm.
std::vector<Run> legacy_root_runs(int32_t lf, int32_t maxiter) {
  float root = to_float32(exp14(to_float32(log14(maxiter - lf) / 2)));
  float m = to_float32(root / (256.0 - first_scaled_index(lf)));
  std::vector<Run> runs;
  if (lf > 0) runs.push_back({1, lf});
  int32_t previous = lf;
  for (int32_t n = first_scaled_index(lf); n <= kTopIndex; ++n) {
    float f = to_float32(n * static_cast<double>(m));
    int64_t limit = static_cast<int64_t>(to_float32(double{f} * f)) + lf;
    if (limit > maxiter || n == kTopIndex) limit = maxiter;
    if (limit > previous) {
      previous = static_cast<int32_t>(limit);
      runs.push_back({n, previous});
    }
  }
  return runs;
}

// The staircase of an index that never falls from a count to the next,
// for counts 1 to maxiter - 1: each index's first count, found by halving.
template <typename Index>
LogMap rising_map(int32_t maxiter, Index index) {
  LogMap map;
  map.maxiter = maxiter;
  int32_t top = index(maxiter - 1);
  int64_t from = 1;
  for (int32_t k = 1; k <= top; ++k) {
    int64_t low = from, high = maxiter - 1;
    while (low < high) {
      int64_t middle = low + (high - low) / 2;
      if (index(middle) >= k) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    map.rises.push_back(static_cast<int32_t>(low));
    from = low;
  }
  return map;
}

}  // namespace

LogFormula log_formula(int32_t logmap, int32_t maxiter, int32_t release) {
  maxiter = usable_maxiter(maxiter);
  LogFormula f;
  f.lf = low_counts(logmap, maxiter);
  // Releases before 20.02 start the linear part one index higher when
  // counts up to lf share index 1 (measured on pictures Fractint drew).
  f.shift = release < kFirstUnshiftedLogRelease && f.lf > 0 ? 1 : 0;
  f.mlf = (256 - first_scaled_index(f.lf)) / std::log(maxiter - f.lf);
  // From x = 2 to e, x / ln(x) falls, and mlf > 11 for every 32-bit
  // maxiter, so the linear part is one run of counts from lf + 2 up.
  f.linear_end = f.lf + 1;
  for (int64_t x = 2; x <= maxiter - f.lf && x / std::log(x) <= f.mlf; ++x) {
    f.linear_end = static_cast<int32_t>(f.lf + x);
  }
  return f;
}

int32_t log_formula_index(const LogFormula& f, int64_t count) {
  if (count <= f.lf + 1) return 1;
  double x = static_cast<double>(count - f.lf);
  if (x / std::log(x) <= f.mlf) return static_cast<int32_t>(x) + f.shift;
  // The table holds bytes: maxiter's index of 256 is 0.
  return (static_cast<int32_t>(std::floor(f.mlf * std::log(x))) + 1) & 0xff;
}

LogMap formula_log_map(int32_t logmap, int32_t maxiter, int32_t release) {
  maxiter = usable_maxiter(maxiter);
  LogFormula f = log_formula(logmap, maxiter, release);
  LogMap map;
  map.maxiter = maxiter;
  map.maxiter_index = log_formula_index(f, maxiter);
  map.zero_index = 1;
  map.rises.push_back(1);
  for (int32_t n = f.lf + 2; n <= f.linear_end && n < maxiter; ++n) {
    map.rises.push_back(n);
    // The shift: the first count of the linear part rises by two.
    if (n == f.lf + 2 && f.shift > 0) map.rises.push_back(n);
  }
  // Above the linear part the index rises by less than one per count:
  // find the count of each next index from its logarithm, then settle it
  // on the formula itself.
  int32_t index = log_formula_index(f, f.linear_end);
  for (;;) {
    int32_t next = index + 1;
    double estimate = f.lf + std::ceil(std::exp((next - 1) / f.mlf));
    int64_t n = static_cast<int64_t>(std::min<double>(estimate, maxiter));
    n = std::max<int64_t>(n, f.linear_end + 1);
    while (n > f.linear_end + 1 && log_formula_index(f, n - 1) >= next) --n;
    while (n < maxiter && log_formula_index(f, n) < next) ++n;
    if (n >= maxiter) break;
    map.rises.push_back(static_cast<int32_t>(n));
    index = log_formula_index(f, n);
  }
  return map;
}

// The staircase of runs of counts, each run's index for the counts after
// the run before up to its last; smoothed, the index climbs by one a count
// until it reaches each run's own.
LogMap runs_log_map(const std::vector<Run>& runs, int32_t maxiter,
                    bool smoothed) {
  LogMap map;
  map.maxiter = maxiter;
  map.maxiter_index = runs.back().index;
  int32_t index = 0;
  int32_t count = 0;
  for (const Run& run : runs) {
    int32_t end = std::min(run.last, maxiter - 1);
    if (smoothed) {
      while (count < end && index < run.index) {
        ++count;
        ++index;
        map.rises.push_back(count);
      }
    } else if (count < end) {
      for (; index < run.index; ++index) map.rises.push_back(count + 1);
    }
    count = std::max(count, end);
  }
  return map;
}

LogMap legacy_log_map(int32_t logmap, int32_t maxiter) {
  maxiter = usable_maxiter(maxiter);
  return runs_log_map(legacy_runs(logmap, maxiter), maxiter, true);
}

LogMap old_log_map(int32_t maxiter, int32_t release) {
  maxiter = usable_maxiter(maxiter);
  if (release <= kLastLegacyLogmapRelease) {
    return runs_log_map(legacy_runs(0, maxiter), maxiter, false);
  }
  double mlf = (256 - first_scaled_index(0)) / std::log(maxiter);
  auto index = [mlf](int64_t n) {
    return static_cast<int32_t>(
               std::floor(mlf * std::log(static_cast<double>(n)))) +
           1;
  };
  LogMap map = rising_map(maxiter, index);
  map.maxiter_index = index(maxiter) & 0xff;
  map.zero_index = 1;
  return map;
}

LogMap root_log_map(int32_t lf, int32_t maxiter, int32_t release) {
  maxiter = usable_maxiter(maxiter);
  lf = std::min(lf, maxiter - 1);
  if (release <= kLastLegacyLogmapRelease) {
    return runs_log_map(legacy_root_runs(lf, maxiter), maxiter, true);
  }
  double mlf = (256 - first_scaled_index(lf)) / std::sqrt(maxiter - lf);
  auto index = [lf, mlf](int64_t n) {
    if (n <= lf) return int32_t{1};
    double x = static_cast<double>(n - lf);
    if (x / std::sqrt(x) <= mlf) return static_cast<int32_t>(x) + 1;
    return static_cast<int32_t>(std::floor(mlf * std::sqrt(x))) + 1;
  };
  LogMap map = rising_map(maxiter, index);
  map.maxiter_index = index(maxiter) & 0xff;
  map.zero_index = 1;
  return map;
}

std::optional<LogMap> entry_log_map(int32_t logmap, int32_t release,
                                    int32_t maxiter) {
  if (logmap == 0 || maxiter < 2) return std::nullopt;
  if (logmap == -1) return old_log_map(maxiter, release);
  if (logmap < -1) return root_log_map(-logmap, maxiter, release);
  if (release <= kLastLegacyLogmapRelease) {
    return legacy_log_map(logmap, maxiter);
  }
  return formula_log_map(logmap, maxiter, release);
}

int32_t log_map_index(const LogMap& map, int64_t count) {
  if (count <= 0) return map.zero_index;
  if (count >= map.maxiter) return map.maxiter_index;
  return static_cast<int32_t>(
      std::upper_bound(map.rises.begin(), map.rises.end(), count) -
      map.rises.begin());
}
