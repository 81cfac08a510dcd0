#include "drawing/bifurcation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/parallel.h"
#include "drawing/orbit_plot.h"
#include "drawing/screen_map.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Where a population is taken to have overflowed.
constexpr double kOverflow = 100000.0;

// One population map at one rate.
struct Population {
  const BifurcationRun& run;
  double rate;
  double beta;
  FunctionScratch& scratch;
  double p;

  // One step; false when the population overflows.
  bool step() {
    double t;
    switch (run.map) {
      case BifurcationMap::kVerhulst:
        t = apply_real(run.function, p, scratch);
        p += rate * t * (1 - t);
        break;
      case BifurcationMap::kLambda:
        t = apply_real(run.function, p, scratch);
        p = rate * t * (1 - t);
        break;
      case BifurcationMap::kAddPi:
        p += rate * apply_real(run.function, p * kPi, scratch);
        break;
      case BifurcationMap::kSetPi:
        p = rate * apply_real(run.function, p * kPi, scratch);
        break;
      case BifurcationMap::kStewart:
        t = apply_real(run.function, p, scratch);
        p = rate * t * t - 1.0;
        break;
      case BifurcationMap::kMay:
        p = rate * p * std::pow(p + 1.0, -beta);
        break;
    }
    // An infinite population counts as overflowed, but a NaN fails the comparison and so does not.
    return !(std::fabs(p) > kOverflow);
  }
};

// Fractint's test of a periodic orbit: a value saved at growing intervals,
// and each later one compared with it.
struct Periodicity {
  double closeness;
  double saved = -1.0;
  long mask = 1;
  int countdown = 1;

  // Values are saved at times 0, 4, 8, 12 and 16, then 24, 32, 40 and 48, then every 16 steps, so
  // longer periods get their chance. Time must start at 0, which replaces the initial saved value
  // before any comparison.
  bool periodic(long time, double p) {
    if ((time & mask) == 0) {
      saved = p;
      if (--countdown == 0) {
        mask = (mask << 1) + 1;
        countdown = 4;
      }
      return false;
    }
    return std::fabs(saved - p) <= closeness;
  }
};

// The rows of one column that its rate's populations visit: the count of
// each row.
void column_counts(const BifurcationRun& run, Population& pop, double low,
                   double step, int height, std::vector<int>& counts) {
  std::fill(counts.begin(), counts.end(), 0);
  const long maxiter = run.maxiter;
  long filter = static_cast<long>(run.filter);
  if (run.periodicity && maxiter < filter) {
    // With filter 1000 and maxiter 150, 425 steps run unchecked and up to 150 checked; without a
    // period 425 more follow, 1000 in all. A period found ends the settling at once.
    long half = (filter - maxiter + 1) / 2;
    for (long k = 0; k < half; ++k) {
      if (!pop.step()) return;
    }
    Periodicity check{step / 8};
    long k = 0;
    for (; k < maxiter; ++k) {
      if (!pop.step()) return;
      if (check.periodic(k, pop.p)) break;
    }
    filter = k >= maxiter ? half : 0;
  }
  for (long k = 0; k < filter; ++k) {
    if (!pop.step()) return;
  }
  Periodicity check{step / 8};
  for (long k = 0; k < maxiter; ++k) {
    if (!pop.step()) return;
    // Subtracting in 64 bits keeps a far-off population from overflowing int.
    int64_t row = (height - 1) - int64_t{c_int((pop.p - low) / step)};
    bool seen = row >= 0 && row <= height - 1;
    if (seen) ++counts[row];
    // The repeat was counted when its value was saved, so it is taken back: a settled population
    // leaves a count of 1.
    if (run.periodicity && check.periodic(k, pop.p)) {
      if (seen) --counts[row];
      return;
    }
  }
}

}  // namespace

IndexPicture draw_bifurcation(const BifurcationRun& run, const Corners& corners,
                              int width, int height,
                              const DrawControl& control) {
  IndexPicture picture = blank_picture(width, height);
  double xmin = corners.xtl, xmax = corners.xbr;
  double ymin = corners.ybr, ymax = corners.ytl;
  if (xmin > xmax) std::swap(xmin, xmax);
  if (ymin > ymax) std::swap(ymin, ymax);
  // Fractint works out each column's rate in long double, from the
  // window's width taken in double.
  const long double dx = static_cast<long double>(xmax - xmin) / (width - 1);
  const double dy = (ymax - ymin) / (height - 1);
  const double low = ymax - (height - 1) * dy;
  double beta = std::floor(run.beta);
  if (beta < 2) beta = 2;
  // Each column starts from the same population, so the columns are drawn
  // on many threads, each with counts and registers of its own.
  const int threads = std::max(control.threads, 1);
  std::vector<std::vector<int>> counts(threads, std::vector<int>(height));
  std::vector<FunctionScratch> scratches(threads);
  for_each_item(
      width, threads,
      [&](int64_t item, int thread) {
        const int col = static_cast<int>(item);
        double rate = static_cast<double>(xmin + col * dx);
        Population pop{run, rate, beta, scratches[thread], run.population};
        std::vector<int>& column = counts[thread];
        column_counts(run, pop, low, dy, height, column);
        for (int row = 0; row < height; ++row) {
          picture.indices[static_cast<size_t>(row) * width + col] =
              static_cast<uint8_t>(std::min(column[row], kColors - 1));
        }
      },
      [&](int64_t finished) {
        control.progress(static_cast<double>(finished) / width);
      });
  return picture;
}
