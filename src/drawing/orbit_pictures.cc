#include "drawing/orbit_pictures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "base/parallel.h"
#include "drawing/line.h"
#include "drawing/orbit_plot.h"
#include "drawing/pixel_grid.h"
#include "formula/compiled_orbit.h"

// Each pixel's orbit is a function of its point alone, and what plotting
// it does to the screen does not depend on the order of the orbits: a hit
// moves a pixel's count on by one whatever the count, so a pixel's final
// colour follows from its number of hits, and any other point leaves the
// colour of the last orbit that plotted there, which is the one of the
// latest pixel. So orbits are run on many threads at once into counts and
// latest pixels, and the screen is made from them at the end.
//
// An orbit whose state comes back to a value it held, to the bit, repeats
// from there on: the steps of one more turn of the repetition (a whole
// number of orbitinterval= steps) are all the points it will ever plot,
// and later turns only add the same hits again, which are counted instead
// of run.
//
// An escape ends the orbit of a type's own steps, which keep the escaped
// point from then on: its hits at the steps left are counted at once. The
// Mandelbrot set's steps go on after an escape, from its squares, which
// are part of their state.

namespace {

// The steps after which a picture ends: 8 billion, a minute or so.
constexpr int64_t kMostSteps = int64_t{1} << 33;

// The pixels of an item of work of the drawing's threads.
constexpr int64_t kPixelsPerItem = 64;

// The pixels whose orbits are plotted, in the order Fractint takes them:
// the rows from the top, or the pixels of the diagonal; with the colour
// each plots in as Fractint moves it on from pixel to pixel (but for hits,
// which need none), and how many are drawn before the picture's steps run
// out.
struct Visits {
  int width = 0;
  std::vector<std::pair<int32_t, int32_t>> line;  // the diagonal's pixels
  int64_t count = 0;
  int64_t drawn = 0;
  std::vector<uint8_t> colors;

  int32_t col(int64_t i) const {
    return line.empty() ? static_cast<int32_t>(i % width)
                        : line[static_cast<size_t>(i)].first;
  }
  int32_t row(int64_t i) const {
    return line.empty() ? static_cast<int32_t>(i / width)
                        : line[static_cast<size_t>(i)].second;
  }
};

Visits visits_of(const OrbitPictureRun& run, int width, int height) {
  Visits visits;
  visits.width = width;
  if (run.line) {
    draw_line(0, 0, width - 1, height - 1,
              [&](int col, int row) { visits.line.emplace_back(col, row); });
    visits.count = static_cast<int64_t>(visits.line.size());
  } else {
    visits.count = int64_t{width} * height;
  }
  const bool colored = run.color != OrbitColor::kHits;
  if (colored) visits.colors.resize(static_cast<size_t>(visits.count));
  int color = run.color == OrbitColor::kFixed ? run.fixed_color : 1;
  int64_t steps_left = kMostSteps;
  for (int64_t i = 0; i < visits.count; ++i) {
    if (run.color == OrbitColor::kPerPixel && ++color >= kColors) color = 1;
    if (run.color == OrbitColor::kByRow) {
      color = (1 + visits.row(i)) % kColors;
    }
    if (colored)
      visits.colors[static_cast<size_t>(i)] = static_cast<uint8_t>(color);
    // Once the steps have run out they stay out: the steps left only fall.
    if (steps_left > 0) {
      steps_left -= run.maxiter;
      visits.drawn = i + 1;
    }
  }
  return visits;
}

// What the orbits leave on the screen, from any number of threads.
struct Screen {
  bool hits = false;
  std::unique_ptr<std::atomic<uint64_t>[]> counts;  // hits
  std::unique_ptr<std::atomic<int32_t>[]> latest;   // the latest visit, or -1

  Screen(bool count_hits, size_t cells) : hits(count_hits) {
    if (hits) {
      counts.reset(new std::atomic<uint64_t>[cells]);
      for (size_t i = 0; i < cells; ++i) counts[i] = 0;
    } else {
      latest.reset(new std::atomic<int32_t>[cells]);
      for (size_t i = 0; i < cells; ++i) latest[i] = -1;
    }
  }

  void plot(size_t cell, int32_t visit, uint64_t times = 1) {
    if (hits) {
      counts[cell].fetch_add(times, std::memory_order_relaxed);
      return;
    }
    std::atomic<int32_t>& at = latest[cell];
    int32_t seen = at.load(std::memory_order_relaxed);
    while (seen < visit &&
           !at.compare_exchange_weak(seen, visit, std::memory_order_relaxed)) {
    }
  }
};

// The steps of types mandel and julia, without running their program. A
// step that escapes keeps z, but its squares move on: the next step takes
// its real part from the escaped point's squares and its imaginary part
// from z, and so on until a step falls back within the bailout.
struct MandelStepper {
  static constexpr bool kEndsAtEscape = false;
  const MandelSteps& m;
  double cx = 0, cy = 0;
  double state[4] = {0, 0, 0, 0};  // z and its squares

  void start(double x, double y) {
    cx = m.julia ? m.start_re : x;
    cy = m.julia ? m.start_im : y;
    state[0] = m.julia ? x : x + m.start_re;
    state[1] = m.julia ? y : y + m.start_im;
    state[2] = state[0] * state[0];
    state[3] = state[1] * state[1];
  }
  OrbitStep step() {
    const double nx = state[2] - state[3] + cx;
    const double ny = 2 * state[0] * state[1] + cy;
    state[2] = nx * nx;
    state[3] = ny * ny;
    const bool escaped = state[2] + state[3] >= m.bailout;
    if (!escaped) {
      state[0] = nx;
      state[1] = ny;
    }
    return OrbitStep{!escaped, nx, ny};
  }
  const double* state_values() const { return state; }
  size_t state_size() const { return 4; }
};

// The steps of the orbit's program.
struct ProgramStepper {
  static constexpr bool kEndsAtEscape = true;
  const CompiledOrbit& orbit;
  OrbitRegisters r;

  void start(double x, double y) { start_orbit(orbit, x, y, r); }
  OrbitStep step() { return step_orbit(orbit, r); }
  const double* state_values() const { return r.values.data() + kFirstState; }
  size_t state_size() const { return orbit.state.size(); }
};

// Popcorn's steps up to release 19.60, each tangent a sine over a cosine.
struct OldPopcornStepper {
  static constexpr bool kEndsAtEscape = true;
  const OldPopcorn& p;
  double limit;  // of |y|
  double state[2] = {0, 0};

  void start(double x, double y) {
    state[0] = x;
    state[1] = y;
  }
  OrbitStep step() {
    double& x = state[0];
    double& y = state[1];
    const double tx = std::sin(3 * x) / std::cos(3 * x) + x;
    const double ty = std::sin(3 * y) / std::cos(3 * y) + y;
    const double nx = x - p.h * std::sin(ty);
    y -= p.h * std::sin(tx);
    x = nx;
    return OrbitStep{!(std::fabs(y) >= limit), x, y};
  }
  const double* state_values() const { return state; }
  size_t state_size() const { return 2; }
};

// How many of the steps from `first` to the last of `steps` are plotted:
// those past the delay on a whole number of intervals.
int64_t plotted_steps(int32_t first, int32_t steps, int32_t delay,
                      int32_t interval) {
  const int64_t from = std::max(first, delay);
  if (from >= steps) return 0;
  return (int64_t{steps} - 1) / interval - (from + interval - 1) / interval + 1;
}

// A hit of the turn after which an orbit is known to repeat.
struct TurnHit {
  int32_t step;
  size_t cell;
};

// Plots the orbits of pixels.
struct Tracer {
  const OrbitPictureRun& run;
  const ScreenMap& map;
  int width, height;
  int32_t delay;
  Screen& screen;

  // The cell of the point (zx, zy), rounded to the nearest pixel or
  // truncated, or -1 where it is off the screen.
  int64_t cell_of(double zx, double zy, double half) const {
    int32_t col = c_int(map.a * zx + map.b * zy + map.e + half);
    int32_t row = c_int(map.c * zx + map.d * zy + map.f + half);
    if (col < 0 || col >= width || row < 0 || row >= height) return -1;
    return static_cast<int64_t>(row) * width + col;
  }

  // Plots the orbit of visit `index` from the point (x, y). Popcorn's
  // orbit has maxiter - 1 steps, each point plotted where it falls
  // (truncated), the escaped one the last.
  template <typename Stepper>
  void trace(Stepper& stepper, double x, double y, int32_t index,
             std::vector<double>& saved, std::vector<TurnHit>& turn) const {
    stepper.start(x, y);
    const size_t state_size = stepper.state_size();
    const size_t state_bytes = state_size * sizeof(double);
    // The Mandelbrot set's steps keep their own rule.
    const bool popcorn = run.popcorn && !run.mandel;
    const int32_t steps = popcorn ? run.maxiter - 1 : run.maxiter;
    const double half = popcorn ? 0.0 : 0.5;
    // The steps whose plotting depends on their number alone through
    // orbitinterval=, from the first the search may take in.
    const int32_t interval = popcorn ? 1 : run.interval;
    const int32_t first_searched =
        popcorn ? 0 : std::max<int32_t>(delay - 1, 0);
    bool searching = state_size > 0;
    bool have_saved = false;
    int64_t power = 1, length = 0;  // Brent's search for the repetition
    int64_t turn_end = -1, turn_steps = 0;
    turn.clear();
    for (int32_t k = 0; k < steps; ++k) {
      const OrbitStep s = stepper.step();
      int64_t cell = -1;
      bool goes_on = true;
      if (popcorn) {
        cell = cell_of(s.x, s.y, half);
        goes_on = s.proceeds;
      } else if (!s.proceeds && Stepper::kEndsAtEscape) {
        // The escaped point stays: unplotted where periodicity is checked,
        // else plotted at each step left.
        if (run.periodicity) return;
        const int64_t times = plotted_steps(k, steps, delay, run.interval);
        cell = cell_of(s.x, s.y, half);
        if (cell >= 0 && times > 0) {
          screen.plot(static_cast<size_t>(cell), index,
                      static_cast<uint64_t>(times));
        }
        return;
      } else if ((!s.proceeds && run.periodicity) || k < delay ||
                 k % run.interval != 0) {
        // An escaped point is not plotted; nor are those of the delay and
        // between the intervals.
      } else {
        cell = cell_of(s.x, s.y, half);
        goes_on = cell >= 0 || !run.periodicity;
      }
      if (cell >= 0) {
        screen.plot(static_cast<size_t>(cell), index);
        if (turn_end >= 0 && screen.hits) {
          turn.push_back(TurnHit{k, static_cast<size_t>(cell)});
        }
      }
      if (!goes_on) return;
      if (turn_end >= 0) {
        if (k < turn_end) continue;
        // Every later step repeats one of the turn's, the same number of
        // steps into a turn.
        for (const TurnHit& hit : turn) {
          const int64_t later = (int64_t{steps} - 1 - hit.step) / turn_steps;
          if (later > 0) {
            screen.plot(hit.cell, index, static_cast<uint64_t>(later));
          }
        }
        return;
      }
      if (!searching || k < first_searched) continue;
      const double* state = stepper.state_values();
      if (!have_saved) {
        saved.assign(state, state + state_size);
        have_saved = true;
        continue;
      }
      ++length;
      if (std::memcmp(state, saved.data(), state_bytes) == 0) {
        // The state repeats every `length` steps; a turn is also a whole
        // number of intervals.
        turn_steps = std::lcm<int64_t>(length, interval);
        if (k + turn_steps < int64_t{steps} - 1) {
          turn_end = k + turn_steps;
        } else {
          searching = false;
        }
      } else if (length == power) {
        saved.assign(state, state + state_size);
        power *= 2;
        length = 0;
      }
    }
  }
};

// The screen the counts and latest visits make.
IndexPicture screen_picture(const Screen& screen, const Visits& visits,
                            int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  for (size_t cell = 0; cell < picture.indices.size(); ++cell) {
    uint8_t& p = picture.indices[cell];
    if (screen.hits) {
      // Each hit takes the colour up by one, from 255 back to 1.
      const uint64_t n = screen.counts[cell].load(std::memory_order_relaxed);
      p = static_cast<uint8_t>(n == 0 ? 0 : (n - 1) % (kColors - 1) + 1);
    } else {
      const int32_t v = screen.latest[cell].load(std::memory_order_relaxed);
      if (v >= 0) p = visits.colors[static_cast<size_t>(v)];
    }
  }
  return picture;
}

}  // namespace

IndexPicture draw_orbit_picture(const OrbitPictureRun& run,
                                const Corners& corners, int width, int height,
                                const DrawControl& control) {
  const PixelGrid grid(corners, width, height);
  const ScreenMap map =
      screen_map(run.orbit_corners.value_or(corners), width, height);
  const Visits visits = visits_of(run, width, height);
  Screen screen(run.color == OrbitColor::kHits,
                static_cast<size_t>(width) * height);
  const Tracer tracer{run,
                      map,
                      width,
                      height,
                      static_cast<int32_t>(std::min<int64_t>(
                          run.delay, int64_t{run.maxiter} - 1)),
                      screen};
  const CompiledOrbit orbit = compile_orbit(run.orbit);
  const double old_popcorn_limit =
      run.old_popcorn ? std::sqrt(run.old_popcorn->bailout) : 0;
  const int64_t count = visits.drawn;
  const int64_t items = (count + kPixelsPerItem - 1) / kPixelsPerItem;
  const int threads = std::max(control.threads, 1);
  // Room of each thread's own.
  std::vector<ProgramStepper> programs(
      threads, ProgramStepper{orbit, orbit_registers(orbit)});
  std::vector<std::vector<double>> saved(threads);
  std::vector<std::vector<TurnHit>> turns(threads);
  for_each_item(
      items, threads,
      [&](int64_t item, int thread) {
        const int64_t end = std::min(count, (item + 1) * kPixelsPerItem);
        for (int64_t i = item * kPixelsPerItem; i < end; ++i) {
          const int32_t col = visits.col(i), row = visits.row(i);
          const double x = grid.x(col, row), y = grid.y(col, row);
          const int32_t index = static_cast<int32_t>(i);
          if (run.mandel) {
            MandelStepper steps{*run.mandel};
            tracer.trace(steps, x, y, index, saved[thread], turns[thread]);
          } else if (run.popcorn && run.old_popcorn) {
            OldPopcornStepper steps{*run.old_popcorn, old_popcorn_limit};
            tracer.trace(steps, x, y, index, saved[thread], turns[thread]);
          } else {
            tracer.trace(programs[thread], x, y, index, saved[thread],
                         turns[thread]);
          }
        }
      },
      [&](int64_t finished) {
        control.progress(static_cast<double>(finished) /
                         static_cast<double>(items));
      });
  return screen_picture(screen, visits, width, height);
}
