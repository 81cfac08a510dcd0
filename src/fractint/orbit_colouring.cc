#include "fractint/orbit_colouring.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formula/orbit_builder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Attracted: each square of the distance below 1/32768.
constexpr double kNearAttractor = 1.0 / 32768;

// The least |z|^2 before any step: bof60's start.
constexpr double kNoLeast = 100000;

// startrail compares the angle of the first 15 counts' z.
constexpr int kTrailCounts = 15;

bool is_mode(const ColorRule& rule, InsideMode mode) {
  return rule.inside.kind == InsideRule::Kind::kMode &&
         rule.inside.mode == mode;
}

// A complex value of the program: two nodes.
struct Pair {
  int x, y;
};

// Adds the colouring's nodes to an orbit, iteration and start alike.
class Colourer {
 public:
  Colourer(Orbit& orbit, const OrbitColouring& colouring)
      : o_(orbit), c_(colouring), r_(colouring.rule), b_(orbit.nodes) {}

  void run() {
    prepare();
    distance();
    epsiloncross();
    least();
    fmod();
    path();
    attractors();
    check();
    startrail();
    finish();
  }

 private:
  int k(double v) { return b_.constant(v); }
  int add(int a, int b) { return b_.add(a, b); }
  int sub(int a, int b) { return b_.sub(a, b); }
  int mul(int a, int b) { return b_.mul(a, b); }
  int abs(int a) { return b_.apply(Op::kAbs, a); }
  // 1 where a < b, else 0 (also where either is not a number).
  int less(int a, int b) { return b_.select(sub(a, b), k(1), k(0)); }
  int all(int a, int b) { return mul(a, b); }
  int any(int a, int b) { return sub(add(a, b), mul(a, b)); }
  int none(int a) { return sub(k(1), a); }
  // `yes` where the 0-or-1 node t is 1, else `no`.
  int choose(int t, int yes, int no) {
    return b_.select(sub(t, k(0.5)), no, yes);
  }
  Pair choose(int t, Pair yes, Pair no) {
    return {choose(t, yes.x, no.x), choose(t, yes.y, no.y)};
  }
  int norm(Pair z) { return add(mul(z.x, z.x), mul(z.y, z.y)); }

  // A state value of the colouring's own: its input, and its slot, whose
  // next value is set later.
  struct Slot {
    size_t index;
    int input;
  };
  Slot add_state(int start) {
    o_.start.push_back(start);
    o_.next.push_back(-1);
    ++o_.colouring_state;
    size_t index = o_.start.size() - 1;
    return Slot{index, b_.input(kFirstState + static_cast<int>(index))};
  }
  void set_next(const Slot& slot, int next) { o_.next[slot.index] = next; }

  // The z an iteration starts from: the state slots z is handed on in, or
  // a slot of its own.
  Pair state_z() {
    int x = -1, y = -1;
    for (size_t i = 0; i < own_state_; ++i) {
      int input = kFirstState + static_cast<int>(i);
      if (o_.next[i] == o_.final_x && x < 0) x = b_.input(input);
      if (o_.next[i] == o_.final_y && y < 0) y = b_.input(input);
    }
    if (x >= 0 && y >= 0) return {x, y};
    Slot sx = add_state(o_.start_x), sy = add_state(o_.start_y);
    set_next(sx, o_.final_x);
    set_next(sy, o_.final_y);
    return {sx.input, sy.input};
  }

  // The count of the iteration, from a slot that counts them.
  int count() {
    if (count_ < 0) {
      Slot slot = add_state(k(0));
      count_ = add(slot.input, k(1));
      set_next(slot, count_);
    }
    return count_;
  }

  bool needs_count() const {
    return is_mode(r_, InsideMode::kStarTrail) ||
           is_mode(r_, InsideMode::kBof61) ||
           (is_mode(r_, InsideMode::kEpsilonCross) && r_.proximity < 0) ||
           c_.check || (!c_.attractors.empty() && c_.attractor_phase);
  }

  void prepare() {
    own_state_ = o_.start.size();
    z_after_ = {o_.final_x, o_.final_y};
    z_in_ = state_z();
    if (needs_count()) count();
    goes_on_ = o_.proceed;
    step_start_ = o_.start_from_x >= 0;
    start_z_ = {o_.start_x, o_.start_y};
    // startrail is not stopped by the bailout, at the start neither.
    start_stop_ = is_mode(r_, InsideMode::kStarTrail) ? k(0) : o_.start_escape;
    start_goes_on_ = none(start_stop_);
    escape_values_ = escape_values_read(r_);
  }

  // distest='s derivative d' = 2 z d + (1 or 0) from the z before a step,
  // which stops the orbit before the step where it grows too big.
  Pair derive(Pair z, Pair d) {
    int x = sub(mul(z.x, d.x), mul(z.y, d.y));
    x = add(x, x);
    if (c_.mandel_derivative) x = add(x, k(1));
    int y = add(mul(z.y, d.x), mul(z.x, d.y));
    return {x, add(y, y)};
  }
  int too_big(Pair d) {
    int limit = k(r_.distance.too_big);
    return any(less(limit, abs(d.x)), less(limit, abs(d.y)));
  }
  // |z|^2 ln(|z|^2)^2 / |d|^2, 0 where |z|^2 is 0.
  int estimate(Pair z, Pair d) {
    int m = norm(z);
    int l = b_.apply(Op::kLn, m);
    int e = b_.div(mul(m, mul(l, l)), norm(d));
    return b_.select(sub(m, k(0)), e, choose(less(k(0), m), e, k(0)));
  }

  void distance() {
    if (r_.distest.n == 0) return;
    Pair d0{k(1), k(0)};
    if (step_start_) {
      Pair from{o_.start_from_x, o_.start_from_y};
      d0 = derive(from, d0);
      int big = too_big(d0);
      start_z_ = choose(big, from, start_z_);
      start_stop_ = any(start_stop_, big);
      start_goes_on_ = none(start_stop_);
    }
    Slot dx = add_state(d0.x), dy = add_state(d0.y);
    Pair d = derive(z_in_, {dx.input, dy.input});
    set_next(dx, d.x);
    set_next(dy, d.y);
    int big = too_big(d);
    z_after_ = choose(big, z_in_, z_after_);
    goes_on_ = all(goes_on_, none(big));
    distance_ = estimate(z_after_, d);
    start_distance_ = estimate(start_z_, d0);
    if (r_.distest.n > 0 && !r_.potential) {
      int near = k(r_.distance.threshold);
      inside_stop(all(none(goes_on_), less(distance_, near)));
      start_inside_stop(all(start_stop_, less(start_distance_, near)));
    }
  }

  // Stops the orbit as inside where `t` is 1, after the iteration.
  void inside_stop(int t) {
    stops_inside_ = stops_inside_ < 0 ? t : any(stops_inside_, t);
  }
  void start_inside_stop(int t) {
    start_stops_inside_ =
        start_stops_inside_ < 0 ? t : any(start_stops_inside_, t);
  }

  // epsiloncross: a z near an axis stops the orbit as inside, coloured 2
  // near the real axis, 6 near the imaginary one, or by its count.
  void epsiloncross() {
    if (!is_mode(r_, InsideMode::kEpsilonCross)) return;
    int p = k(std::fabs(r_.proximity));
    auto colour = [&](Pair z, int count, int& crossed) {
      int cx = less(abs(z.x), p), cy = less(abs(z.y), p);
      crossed = any(cx, cy);
      int near = r_.proximity > 0 ? choose(cx, k(2), k(6)) : count;
      return choose(crossed, near, k(r_.maxiter));
    };
    int crossed;
    inside_ = colour(z_after_, count_ >= 0 ? count_ : k(0), crossed);
    inside_stop(all(goes_on_, crossed));
    goes_on_ = all(goes_on_, none(crossed));
    end_inside_ = k(r_.maxiter);
    if (step_start_) {
      int start_crossed;
      start_inside_ = colour(start_z_, k(0), start_crossed);
      start_inside_stop(all(start_goes_on_, start_crossed));
      start_stop_ = any(start_stop_, start_crossed);
      start_goes_on_ = none(start_stop_);
    }
  }

  // bof60 and bof61: the least |z|^2 after a step, and the count + 1 where
  // the orbit first came that close.
  void least() {
    bool bof60 = is_mode(r_, InsideMode::kBof60);
    if (!bof60 && !is_mode(r_, InsideMode::kBof61)) return;
    Slot least = add_state(
        step_start_ ? choose(start_goes_on_, norm(start_z_), k(kNoLeast))
                    : k(kNoLeast));
    Slot at = add_state(step_start_ ? start_goes_on_ : k(0));
    // Only a step that does not escape counts: distest= colours an escape
    // near the set as inside, by the orbit before it.
    int m = norm(z_after_);
    int closer = all(goes_on_, less(m, least.input));
    int next_least = choose(closer, m, least.input);
    set_next(least, next_least);
    if (bof60) {
      set_next(at, at.input);
      auto raw = [&](int v) { return mul(b_.apply(Op::kSqrt, v), k(75)); };
      inside_ = raw(next_least);
      end_inside_ = raw(least.input);
      start_inside_ = raw(least_start(least));
    } else {
      int next_at = choose(closer, add(count(), k(1)), at.input);
      set_next(at, next_at);
      inside_ = next_at;
      end_inside_ = at.input;
      start_inside_ = o_.start[at.index];
    }
  }
  int least_start(const Slot& slot) { return o_.start[slot.index]; }

  // The |z|^2 (as the bailout test measures z) that inside=fmod and
  // outside=fmod keep.
  int fmod_measure(Pair z) {
    switch (r_.bailout.test) {
      case BailoutTest::kReal:
        return mul(z.x, z.x);
      case BailoutTest::kImag:
        return mul(z.y, z.y);
      case BailoutTest::kOr: {
        int xx = mul(z.x, z.x), yy = mul(z.y, z.y);
        return choose(less(yy, xx), xx, yy);
      }
      case BailoutTest::kManh: {
        int s = add(abs(z.x), abs(z.y));
        return mul(s, s);
      }
      case BailoutTest::kManr: {
        int s = add(z.x, z.y);
        return mul(s, s);
      }
      case BailoutTest::kMod:
      case BailoutTest::kAnd:
        break;
    }
    return norm(z);
  }

  // inside=fmod and outside=fmod: the last such |z|^2 below the proximity.
  void fmod() {
    bool inside = is_mode(r_, InsideMode::kFmod);
    bool outside = r_.outside.kind == OutsideRule::Kind::kFmod;
    if (!inside && !outside) return;
    int p = k(r_.proximity);
    auto kept = [&](Pair z, int before) {
      int m = fmod_measure(z);
      return choose(less(m, p), m, before);
    };
    int none_below = k(kNoFmodValue);
    Slot mem =
        add_state(step_start_ ? choose(start_goes_on_,
                                       kept(start_z_, none_below), none_below)
                              : none_below);
    int next = choose(goes_on_, kept(z_after_, mem.input), mem.input);
    set_next(mem, next);
    if (outside) {
      outside_value_ = mem.input;
      start_outside_value_ = none_below;
    }
    if (inside) {
      int scale = k(256 / r_.proximity);
      inside_ = mul(next, scale);
      end_inside_ = mul(mem.input, scale);
      start_inside_ = mul(o_.start[mem.index], scale);
    }
  }

  // outside=tdis: the length of the path from the start to the last z
  // that did not escape.
  void path() {
    if (r_.outside.kind != OutsideRule::Kind::kTdis) return;
    auto step = [&](Pair a, Pair b) {
      return b_.apply(Op::kSqrt, norm({sub(a.x, b.x), sub(a.y, b.y)}));
    };
    int first = k(0);
    if (step_start_) {
      first = step(start_z_, {o_.start_from_x, o_.start_from_y});
    }
    // Each step runs from the z the iteration starts from.
    Slot total = add_state(first);
    set_next(total, add(total.input, step(z_after_, z_in_)));
    outside_value_ = total.input;
    start_outside_value_ = k(0);
  }

  // Whether z is at one of the attractors.
  int near_attractor(Pair z, int& phase, int count) {
    int near = k(0);
    phase = count;
    for (auto a = c_.attractors.rbegin(); a != c_.attractors.rend(); ++a) {
      int dx = sub(z.x, k(a->x)), dy = sub(z.y, k(a->y));
      int xx = mul(dx, dx), yy = mul(dy, dy);
      int limit = k(kNearAttractor);
      int at =
          all(all(less(xx, limit), less(yy, limit)), less(add(xx, yy), limit));
      if (c_.attractor_phase) {
        // The count's phase in the cycle: count mod period + 1.
        int p = k(a->period);
        int cycles = b_.apply(Op::kFloor, b_.div(count, p));
        phase = choose(at, add(sub(count, mul(cycles, p)), k(1)), phase);
      }
      near = any(near, at);
    }
    return near;
  }

  void attractors() {
    if (c_.attractors.empty()) return;
    int own_count = o_.stop_count >= 0 ? o_.stop_count
                    : count_ >= 0      ? count_
                                       : -1;
    int phase;
    int counted = c_.attractor_phase ? count() : own_count;
    int at = near_attractor(z_after_, phase, counted >= 0 ? counted : k(0));
    // A type's own stop at its attractor counts as the loop's.
    attracted_ = all(at, eps_free());
    goes_on_ = all(goes_on_, none(attracted_));
    if (c_.attractor_phase) {
      int stop = own_count >= 0 ? own_count : count();
      o_.stop_count = choose(attracted_, phase, stop);
    }
    if (step_start_) {
      int start_phase;
      start_attracted_ =
          all(near_attractor(start_z_, start_phase, k(0)), start_goes_on_);
      start_stop_ = any(start_stop_, start_attracted_);
      start_goes_on_ = none(start_stop_);
    }
  }
  // 1 where epsiloncross has not stopped the orbit there.
  int eps_free() { return stops_inside_ < 0 ? k(1) : none(stops_inside_); }

  // Fractint's periodicity check: z saved at the counts of check_saves(),
  // compared at the others above its start.
  void check() {
    if (!c_.check) return;
    const PeriodCheck& pc = *c_.check;
    int64_t first_and = is_mode(r_, InsideMode::kPeriod) ? 16 : pc.first_and;
    std::vector<int64_t> saves = check_saves(pc, first_and, r_.maxiter);
    const double beyond = static_cast<double>(r_.maxiter) + 1;
    Slot sx = add_state(k(0)), sy = add_state(k(0));
    Slot at = add_state(k(0));
    Slot next = add_state(k(saves.empty() ? beyond : saves.front()));
    int n = count();
    int saving = less(abs(sub(n, next.input)), k(0.5));
    int compares =
        all(less(k(static_cast<double>(pc.from) + 0.5), n), none(saving));
    int tol = k(pc.tolerance);
    int close = all(less(abs(sub(sx.input, z_after_.x)), tol),
                    less(abs(sub(sy.input, z_after_.y)), tol));
    int caught = all(all(goes_on_, compares), close);
    set_next(sx, choose(saving, z_after_.x, sx.input));
    set_next(sy, choose(saving, z_after_.y, sy.input));
    set_next(at, choose(saving, n, at.input));
    // Without saves the check compares with the 0 it starts from.
    set_next(next, saves.empty() ? next.input
                                 : choose(saving,
                                          following(saves, 0, saves.size(),
                                                    next.input, beyond),
                                          next.input));
    o_.caught = caught;
    inside_stop(caught);
    goes_on_ = all(goes_on_, none(caught));
    if (is_mode(r_, InsideMode::kPeriod)) {
      inside_ = choose(caught, sub(n, at.input), k(r_.maxiter));
      end_inside_ = k(r_.maxiter);
    }
  }
  // The save after `v`, which is one of saves[from, to).
  int following(const std::vector<int64_t>& saves, size_t from, size_t to,
                int v, double beyond) {
    if (to - from == 1) {
      return k(to < saves.size() ? static_cast<double>(saves[to]) : beyond);
    }
    size_t middle = from + (to - from) / 2;
    return b_.select(sub(v, k(static_cast<double>(saves[middle]) - 0.5)),
                     following(saves, from, middle, v, beyond),
                     following(saves, middle, to, v, beyond));
  }

  // startrail: not stopped by the bailout, coloured by the first of the
  // next 15 counts whose z.y / z.x comes within 0.05 of the first count's;
  // after 15 counts the colour is known, and the orbit stops.
  void startrail() {
    if (!is_mode(r_, InsideMode::kStarTrail)) return;
    int n = count();
    auto ratio = [&](Pair z) { return b_.div(z.y, add(z.x, k(0.000001))); };
    Slot first = add_state(k(0)), found = add_state(k(0));
    int t = ratio(z_after_);
    int is_first = less(n, k(1.5));
    int next_first = choose(is_first, t, first.input);
    int matches = all(all(less(found.input, k(0.5)), none(is_first)),
                      less(abs(sub(first.input, t)), k(0.05)));
    int next_found = choose(matches, sub(n, k(1)), found.input);
    set_next(first, next_first);
    set_next(found, next_found);
    // Entries of the table after the last count stored hold 0.
    auto colour = [&](int f, int t1, int last) {
      int unset = b_.select(sub(last, k(kTrailCounts)), last, k(kTrailCounts));
      int fallback = choose(less(abs(t1), k(0.05)), unset, k(0));
      return choose(less(f, k(0.5)), fallback, f);
    };
    inside_ = colour(next_found, next_first, n);
    end_inside_ = colour(found.input, first.input, sub(n, k(1)));
    goes_on_ = less(n, k(kTrailCounts - 0.5));
    stops_inside_ = k(1);
    start_inside_ = k(0);
  }

  // An inside index of the orbit's z, the last or the one it starts from.
  void z_inside() {
    if (is_mode(r_, InsideMode::kZmag)) {
      auto raw = [&](Pair z) {
        return add(mul(norm(z), k(r_.maxiter / 2)), k(1));
      };
      inside_ = raw(z_after_);
      end_inside_ = raw(z_in_);
      start_inside_ = raw(start_z_);
    } else if (is_mode(r_, InsideMode::kAtan)) {
      auto raw = [&](Pair z) {
        return mul(abs(b_.apply(Op::kAtan2, z.y, z.x)),
                   k(r_.outside.atan_colors / kPi));
      };
      inside_ = raw(z_after_);
      end_inside_ = raw(z_in_);
      start_inside_ = raw(start_z_);
    }
  }

  void finish() {
    z_inside();
    o_.proceed = goes_on_;
    o_.final_x = z_after_.x;
    o_.final_y = z_after_.y;
    o_.start_escape = start_stop_;
    o_.start_x = start_z_.x;
    o_.start_y = start_z_.y;
    o_.stops_inside = stops_inside_;
    o_.start_stops_inside = start_stops_inside_;
    if (inside_ >= 0) {
      o_.inside_index = inside_;
      o_.end_inside_index = end_inside_ >= 0 ? end_inside_ : inside_;
      o_.start_inside_index = start_inside_ >= 0 ? start_inside_ : k(0);
    }
    if (escape_values_.outside_value) {
      o_.escape_values.push_back(outside_value_);
      o_.start_escape_values.push_back(start_outside_value_);
    }
    if (escape_values_.distance) {
      o_.escape_values.push_back(distance_);
      o_.start_escape_values.push_back(start_distance_);
    }
    if (escape_values_.attracted) {
      o_.escape_values.push_back(attracted_ >= 0 ? attracted_ : k(0));
      o_.start_escape_values.push_back(start_attracted_ >= 0 ? start_attracted_
                                                             : k(0));
    }
    o_.nodes = b_.take();
  }

  Orbit& o_;
  const OrbitColouring& c_;
  const ColorRule& r_;
  OrbitBuilder b_;
  EscapeValuesRead escape_values_;
  size_t own_state_ = 0;
  Pair z_after_{-1, -1}, z_in_{-1, -1}, start_z_{-1, -1};
  int goes_on_ = -1, count_ = -1;
  bool step_start_ = false;
  int start_stop_ = -1, start_goes_on_ = -1;
  int stops_inside_ = -1, start_stops_inside_ = -1;
  int inside_ = -1, end_inside_ = -1, start_inside_ = -1;
  int outside_value_ = -1, start_outside_value_ = -1;
  int distance_ = -1, start_distance_ = -1;
  int attracted_ = -1, start_attracted_ = -1;
};

}  // namespace

bool colours_the_orbit(const OrbitColouring& c) {
  const ColorRule& r = c.rule;
  using Kind = OutsideRule::Kind;
  return r.inside.kind == InsideRule::Kind::kMode ||
         r.outside.kind == Kind::kTdis || r.outside.kind == Kind::kFmod ||
         r.distest.n != 0 || !c.attractors.empty() || c.check.has_value();
}

std::vector<int64_t> check_saves(const PeriodCheck& check, int64_t first_and,
                                 int32_t maxiter) {
  std::vector<int64_t> saves;
  int64_t mask = first_and;
  int incr = 1;
  int64_t k = check.from + 1;
  while (k < maxiter) {
    // The least count from k with no bit of the mask: each set bit of
    // k & mask carried past, the highest first.
    while ((k & mask) != 0) {
      int64_t bits = k & mask;
      int64_t high = int64_t{1} << (63 - __builtin_clzll(bits));
      k = (k | (high - 1)) + 1;
    }
    if (k >= maxiter) break;
    saves.push_back(k);
    if (--incr == 0) {
      mask = 2 * mask + 1;
      incr = check.next_incr;
    }
    ++k;
  }
  return saves;
}

std::optional<PeriodCheck> lone_pixel_check(const ColorRule& rule,
                                            double pixel_step) {
  if (rule.periodicity == 0 || is_mode(rule, InsideMode::kZmag) ||
      is_mode(rule, InsideMode::kStarTrail)) {
    return std::nullopt;
  }
  PeriodCheck c;
  c.next_incr = std::max(
      4, static_cast<int>(std::log10(static_cast<double>(rule.maxiter))));
  c.first_and = 2 * c.next_incr + 1;
  if (is_mode(rule, InsideMode::kPeriod)) {
    c.from = (rule.maxiter / 5) * 4;
  } else {
    c.from = rule.inside.kind == InsideRule::Kind::kMode ? 255 : 0;
  }
  c.from = std::max(c.from, c.first_and);
  c.tolerance = pixel_step * std::pow(2.0, -std::abs(rule.periodicity));
  return c;
}

Orbit coloured_orbit(Orbit orbit, const OrbitColouring& colouring) {
  if (!colours_the_orbit(colouring)) return orbit;
  Colourer(orbit, colouring).run();
  return orbit;
}
