#include "fractint_loop.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "fractint/fractint_long.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The start of the check that never comes.
constexpr int64_t kNever = INT64_MAX;

double norm(Point z) {
  return z.x * z.x + z.y * z.y;
}

// The |z|^2 that inside=fmod and outside=fmod keep, as the bailout test
// measures z.
double fmod_measure(const ColorRule& rule, Point z) {
  switch (rule.bailout.test) {
    case BailoutTest::kReal:
      return z.x * z.x;
    case BailoutTest::kImag:
      return z.y * z.y;
    case BailoutTest::kOr:
      return std::max(z.x * z.x, z.y * z.y);
    case BailoutTest::kManh:
      return (std::fabs(z.x) + std::fabs(z.y)) *
             (std::fabs(z.x) + std::fabs(z.y));
    case BailoutTest::kManr:
      return (z.x + z.y) * (z.x + z.y);
    case BailoutTest::kMod:
    case BailoutTest::kAnd:
      break;
  }
  return norm(z);
}

bool is_mode(const ColorRule& rule, InsideMode mode) {
  return rule.inside.kind == InsideRule::Kind::kMode &&
         rule.inside.mode == mode;
}

// The periodicity check of one pixel: from which count it compares, how
// often it saves z, and what it found.
struct Check {
  int64_t from = kNever;
  int64_t saved_and = 0;
  int saved_incr = 1;
  int next_incr = 4;
  double tolerance = 0;
  Point saved;
  int64_t saved_count = 0;
  bool caught = false;
  int64_t cycle = 0;

  // After a step that did not escape: saves z, or compares it with the
  // z saved.
  void after(int64_t count, Point z) {
    if (count <= from) return;
    if ((count & saved_and) == 0) {
      saved = z;
      saved_count = count;
      if (--saved_incr == 0) {
        saved_and = 2 * saved_and + 1;
        saved_incr = next_incr;
      }
    } else if (std::fabs(saved.x - z.x) < tolerance &&
               std::fabs(saved.y - z.y) < tolerance) {
      caught = true;
      cycle = count - saved_count;
    }
  }
};

Check start_check(const ColorRule& rule, const LoopRules& rules,
                  const CheckCarry& carry) {
  Check c;
  c.next_incr = std::max(
      4, static_cast<int>(std::log10(static_cast<double>(rule.maxiter))));
  int64_t first_and = 2 * c.next_incr + 1;
  c.saved_and = is_mode(rule, InsideMode::kPeriod) ? 16 : first_and;
  c.tolerance = rules.pixel_step * std::pow(2.0, -std::abs(rule.periodicity));
  if (rule.periodicity == 0 || !rules.checks_periodicity ||
      is_mode(rule, InsideMode::kZmag) ||
      is_mode(rule, InsideMode::kStarTrail)) {
    return c;
  }
  if (is_mode(rule, InsideMode::kPeriod)) {
    c.from = (rule.maxiter / 5) * 4;
  } else {
    c.from = carry.row_start ? 255 : carry.start;
  }
  c.from = std::max(c.from, first_and);
  return c;
}

// What the loop records of the orbit along the way, for the colourings.
struct Record {
  double least = 100000;    // bof60: the least |z|^2
  int64_t least_count = 0;  // bof61: the count + 1 where it was reached
  double fmod_value = kNoFmodValue;
  double path = 0;  // outside=tdis
  Point last;
  double trail[16] = {0};  // startrail: z.y / z.x of the first counts
  int cross = 0;           // epsiloncross: 1 the real axis, 2 the imaginary
  Point derivative{1, 0};
};

// One pixel of the loop.
class Pixel {
 public:
  Pixel(const FormulaModel& formula, const ColorRule& rule,
        const LoopRules& rules, Point point, const CheckCarry& carry)
      : rule_(rule),
        rules_(rules),
        run_(formula, point),
        check_(start_check(rule, rules, carry)),
        step_start_(formula.start_from >= 0) {}

  // Runs the orbit and gives its colour.
  int index() {
    run();
    loop_count_ = count_;
    if (stopped_inside_ || ended_) return inside_index();
    return escaped_index();
  }

  // The start the next pixel's check takes: after an escape its count +
  // 10 (an epsiloncross stop counts as one), after an inside point 255
  // under the general loop, else at once.
  int64_t next_start() const {
    bool inside = check_.caught || ended_;
    if (!inside) return loop_count_ + 10;
    return rule_.general_loop ? 255 : 0;
  }

 private:
  bool distance_on() const { return rule_.distest.n != 0; }

  // distest='s derivative before a step from z: false where it has grown
  // too big, which stops the orbit as an escape.
  bool derive(Point z) {
    if (!distance_on()) return true;
    Point& d = record_.derivative;
    double x = 2 * (z.x * d.x - z.y * d.y) + (rules_.mandel_derivative ? 1 : 0);
    d.y = 2 * (z.y * d.x + z.x * d.y);
    d.x = x;
    return std::max(std::fabs(d.x), std::fabs(d.y)) <= rule_.distance.too_big;
  }

  void run() {
    bool goes_on = run_.start();
    Point before = step_start_ ? run_.start_from() : run_.z();
    record_.last = before;
    count_ = 0;
    if (step_start_) {
      // The initialisation ends with Fractint's step of count 0.
      start_stop_ = true;
      if (!derive(before)) {
        z_ = before;
        return;
      }
      z_ = run_.z();
      if (!goes_on && !is_mode(rule_, InsideMode::kStarTrail)) return;
      start_stop_ = false;
      if (after_step()) return;
    } else {
      z_ = run_.z();
    }
    bool startrail = is_mode(rule_, InsideMode::kStarTrail);
    while (++count_ < rule_.maxiter) {
      Point from = run_.z();
      if (!derive(from)) {
        z_ = from;
        return;
      }
      bool stays = run_.step();
      z_ = run_.z();
      if (!stays && !startrail) {
        // A type's own stop at its attractor (the magnets') is Fractint's
        // attractor test.
        if (!attracted(z_)) {
          count_ = run_.stop_count(static_cast<int32_t>(count_));
        }
        return;
      }
      if (after_step()) return;
    }
    ended_ = true;
  }

  // The loop's work after a step that did not escape; true where it stops
  // the orbit.
  bool after_step() {
    Point z = z_;
    if (rule_.inside.kind == InsideRule::Kind::kMode) {
      switch (rule_.inside.mode) {
        case InsideMode::kStarTrail:
          if (count_ > 0 && count_ < 16) {
            record_.trail[count_ - 1] = z.y / (z.x + 0.000001);
          }
          break;
        case InsideMode::kEpsilonCross: {
          double p = std::fabs(rule_.proximity);
          if (std::fabs(z.x) < p) {
            record_.cross = 1;
          } else if (std::fabs(z.y) < p) {
            record_.cross = 2;
          }
          if (record_.cross != 0) {
            stopped_inside_ = true;
            return true;
          }
          break;
        }
        case InsideMode::kFmod: {
          double m = fmod_measure(rule_, z);
          if (m < rule_.proximity) record_.fmod_value = m;
          break;
        }
        case InsideMode::kBof60:
        case InsideMode::kBof61:
          if (norm(z) < record_.least) {
            record_.least = norm(z);
            record_.least_count = count_ + 1;
          }
          break;
        default:
          break;
      }
    }
    if (rule_.outside.kind == OutsideRule::Kind::kTdis) {
      record_.path +=
          std::sqrt(norm({z.x - record_.last.x, z.y - record_.last.y}));
      record_.last = z;
    } else if (rule_.outside.kind == OutsideRule::Kind::kFmod) {
      double m = fmod_measure(rule_, z);
      if (m < rule_.proximity) record_.fmod_value = m;
    }
    if (attracted(z)) return true;
    check_.after(count_, z);
    if (check_.caught) {
      stopped_inside_ = true;
      return true;
    }
    return false;
  }

  // Whether z is at a finite attractor, which stops the orbit: its count
  // becomes the cycle's phase where the loop colours by it.
  bool attracted(Point z) {
    for (const ModelAttractor& a : rules_.attractors) {
      double dx = (z.x - a.z.x) * (z.x - a.z.x);
      double dy = (z.y - a.z.y) * (z.y - a.z.y);
      constexpr double kNear = 1.0 / 32768;
      if (dx < kNear && dy < kNear && dx + dy < kNear) {
        attracted_ = true;
        if (rules_.attractor_phase) count_ = count_ % a.period + 1;
        return true;
      }
    }
    return false;
  }

  int64_t startrail_index() const {
    for (int i = 1; i < 16; ++i) {
      if (std::fabs(record_.trail[0] - record_.trail[i]) < 0.05) return i;
    }
    return 0;
  }

  int64_t epsiloncross_index() const {
    if (record_.cross == 0) return rule_.maxiter;
    if (rule_.proximity < 0) return count_;
    return record_.cross == 1 ? 2 : 6;
  }

  int inside_index() const {
    // A potential colours the inside itself, but for epsiloncross's
    // crossings.
    if (rule_.potential && record_.cross == 0) return rule_.inside_index;
    if (rule_.periodicity < 0 && check_.caught) return 7;
    if (rule_.inside.kind != InsideRule::Kind::kMode) return rule_.inside_index;
    int64_t raw = 0;
    switch (rule_.inside.mode) {
      case InsideMode::kZmag:
        raw = fractint_long(norm(z_) * (rule_.maxiter / 2) + 1);
        break;
      case InsideMode::kBof60:
        raw = fractint_long(std::sqrt(record_.least) * 75);
        break;
      case InsideMode::kBof61:
        raw = record_.least_count;
        break;
      case InsideMode::kEpsilonCross:
        raw = epsiloncross_index();
        break;
      case InsideMode::kStarTrail:
        raw = startrail_index();
        break;
      case InsideMode::kPeriod:
        raw = check_.caught ? check_.cycle : rule_.maxiter;
        break;
      case InsideMode::kAtan:
        // A half turn of 180 indices up to release 20.02, as outside=atan.
        raw = fractint_long(std::fabs(std::atan2(z_.y, z_.x) *
                                      rule_.outside.atan_colors / kPi));
        break;
      case InsideMode::kFmod:
        raw = fractint_long(record_.fmod_value * 256 / rule_.proximity);
        break;
    }
    // Through the log map; 0 and values past maxiter take its ends.
    return wrap_color_index(rule_.log_map ? log_map_index(*rule_.log_map, raw)
                                          : raw);
  }

  // distest='s estimate of the escape: |z|^2 ln(|z|^2)^2 / |z'|^2.
  double distance() const {
    double d = norm(z_);
    if (d == 0) return 0;
    double l = std::log(d);
    return d * l * l / norm(record_.derivative);
  }

  int escaped_index() {
    // Fractint's count 0 is shown as 1.
    if (start_stop_) count_ = 1;
    EscapeValues values;
    values.outside_value = rule_.outside.kind == OutsideRule::Kind::kTdis
                               ? record_.path
                               : record_.fmod_value;
    values.distance = distance();
    values.attracted = attracted_;
    if (distance_on() && !rule_.potential && rule_.distest.n > 0 &&
        values.distance < rule_.distance.threshold) {
      return inside_index();
    }
    return escaped_color_index(rule_, count_, z_.x, z_.y, values);
  }

  const ColorRule& rule_;
  const LoopRules& rules_;
  FormulaRun run_;
  Check check_;
  bool step_start_;
  Record record_;
  Point z_;
  int64_t count_ = 0;
  int64_t loop_count_ = 0;  // where the loop ended, for the next pixel
  bool stopped_inside_ = false;
  bool attracted_ = false;
  bool start_stop_ = false;  // stopped at the initialisation's step
  bool ended_ = false;       // ran to maxiter
};

}  // namespace

CheckCarry lone_pixel_carry(const ColorRule& rule) {
  CheckCarry carry;
  carry.row_start = false;
  carry.start = rule.general_loop ? 255 : 0;
  return carry;
}

int loop_index(const FormulaModel& formula, const ColorRule& rule,
               const LoopRules& rules, Point point, CheckCarry& carry) {
  if (rules.invert_radius != 0) {
    // R scales the inverse of the squared distance: it is the square of
    // the circle's radius.
    double dx = point.x - rules.invert_centre.x;
    double dy = point.y - rules.invert_centre.y;
    double d = dx * dx + dy * dy;
    double k = std::fabs(d) > FLT_MIN ? rules.invert_radius / d : FLT_MAX;
    point = {rules.invert_centre.x + dx * k, rules.invert_centre.y + dy * k};
  }
  Pixel pixel(formula, rule, rules, point, carry);
  int index = pixel.index();
  carry.start = pixel.next_start();
  carry.row_start = false;
  return index;
}

std::vector<ModelAttractor> find_attractors(const FormulaModel& formula,
                                            const ColorRule& rule,
                                            double pixel_step) {
  FormulaRun run(formula, Point{});
  run.start();
  run.set_z(Point{});
  double tolerance = pixel_step * std::pow(2.0, -std::abs(rule.periodicity));
  for (int32_t k = std::max(rule.maxiter, 500) - 1; k > 0; --k) {
    if (!run.step()) return {};
  }
  Point saved = run.z();
  for (int period = 1; period <= 10; ++period) {
    if (!run.step()) return {};
    Point z = run.z();
    if (std::fabs(saved.x - z.x) < tolerance &&
        std::fabs(saved.y - z.y) < tolerance) {
      return {ModelAttractor{z, period}};
    }
  }
  return {};
}
