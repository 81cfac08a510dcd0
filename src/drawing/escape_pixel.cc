/*
 * Iterates one pixel's orbit program until it stops, its point is caught repeating or maxiter runs
 * out, and turns that ending into a palette index. pixel_program() and picture_check() prepare
 * what a whole picture shares; escape_pixel_index() then builds a new Check and Pixel for each
 * point. The carry links one pixel to the next, so the drawing order can change where a check
 * starts and with it the colour.
 */
#include "drawing/escape_pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "formula/orbit_eval.h"
#include "fractint/fractint_long.h"

namespace {

// Runs the orbit's nodes on the inputs: the one call of the evaluator.
bool is_mode(const ColorRule& rule, InsideMode mode) {
  return rule.inside.kind == InsideRule::Kind::kMode &&
         rule.inside.mode == mode;
}

// The check of one pixel: saves z at counts whose bits miss the mask,
// compares it at the others.
struct Check {
  // A start no count can pass: the check stays off unless start_check() lowers it.
  int64_t from = INT64_MAX;
  int64_t saved_and = 0;
  int saved_incr = 1;
  int next_incr = 4;
  double tolerance = 0;
  double saved_x = 0, saved_y = 0;
  int64_t saved_count = 0;
  int64_t cycle = 0;

  // After a step that did not escape: true where z has come back.
  bool caught(int64_t count, double x, double y) {
    if (count <= from) return false;
    // With next_incr 4 and mask 9, a check from 255 saves at 256 and the mask grows to 19; the
    // next save is at 260, and after four saves the mask becomes 39. Saves grow rarer, which
    // leaves room for longer cycles between them.
    if ((count & saved_and) == 0) {
      saved_x = x;
      saved_y = y;
      saved_count = count;
      if (--saved_incr == 0) {
        saved_and = 2 * saved_and + 1;
        saved_incr = next_incr;
      }
      return false;
    }
    if (std::fabs(saved_x - x) < tolerance &&
        std::fabs(saved_y - y) < tolerance) {
      // Saved at 256 and met again at 259 gives 3.
      cycle = count - saved_count;
      return true;
    }
    return false;
  }
};

Check start_check(const ColorRule& rule,
                  const std::optional<PictureCheck>& picture,
                  const CheckCarry& carry) {
  Check c;
  if (!picture) return c;
  c.next_incr = picture->next_incr;
  c.tolerance = picture->tolerance;
  bool period = is_mode(rule, InsideMode::kPeriod);
  // Period colouring ignores the carry and waits for the last fifth of the run: maxiter 150 gives
  // 120, and mask 16 puts the first save at 128, since 121 to 127 have that bit set.
  c.saved_and = period ? 16 : picture->first_and;
  c.from =
      period ? (rule.maxiter / 5) * 4 : (carry.row_start ? 255 : carry.start);
  // A carried 0 is raised too: with first_and 9, the first count checked is 10.
  c.from = std::max(c.from, picture->first_and);
  return c;
}

// One pixel's run.
class Pixel {
 public:
  Pixel(const PixelProgram& program, const ColorRule& rule, const Check& check,
        OrbitRegisters& registers)
      : o_(*program.orbit),
        c_(program.compiled),
        r_(rule),
        check_(check),
        s_(registers) {}

  int index(double x, double y) {
    run_start(c_, x, y, s_);
    if (is(o_.start_escape)) {
      // This count only feeds next_start(), which gives 10 or 11; an escape here is coloured with
      // count 1.
      count_ = o_.start_from_x >= 0 ? 0 : 1;
      if (is(o_.start_stops_inside)) {
        return inside(value(o_.start_inside_index), false, crosses());
      }
      return escaped(1, value(o_.start_x), value(o_.start_y),
                     o_.start_escape_values);
    }
    double last_inside = value(o_.start_inside_index);
    // At most maxiter - 1 iterations run: 149 for maxiter 150.
    for (count_ = 1; count_ < r_.maxiter; ++count_) {
      move_on(c_, s_, count_ == 1);
      run_iteration(c_, s_);
      // Read before the stop is tested, so a stop as inside takes the value of the iteration that
      // stopped.
      last_inside = value(o_.inside_index);
      if (value(o_.proceed) < 0.5) {
        if (is(o_.stops_inside)) {
          bool caught = is(o_.caught);
          return inside(last_inside, caught, !caught && crosses());
        }
        // The orbit may supply its own count for the colour; the carry still uses count_.
        int64_t counted = o_.stop_count >= 0
                              ? fractint_long(s_.values[o_.stop_count])
                              : count_;
        return escaped(counted, value(o_.final_x), value(o_.final_y),
                       o_.escape_values);
      }
      if (check_.caught(count_, value(o_.final_x), value(o_.final_y))) {
        caught_ = true;
        return inside(last_inside, true);
      }
    }
    ended_ = true;
    return inside(last_inside, false);
  }

  // The start the next pixel's check takes.
  int64_t next_start() const {
    // An orbit that stops itself as inside sets neither flag, so it carries count_ + 10 as an
    // escape does.
    if (caught_ || ended_) {
      return r_.general_loop ? 255 : 0;
    }
    return count_ + 10;
  }

 private:
  bool is(int node) const { return node >= 0 && value(node) >= 0.5; }
  // Whether a stop as inside that is no catch is epsiloncross's crossing.
  bool crosses() const { return is_mode(r_, InsideMode::kEpsilonCross); }
  // A negative node is a value the orbit lacks, read as 0.
  double value(int node) const {
    return node >= 0 ? s_.values[c_.registers[node]] : 0;
  }

  // `crossed` where epsiloncross stopped the orbit.
  int inside(double raw, bool caught, bool crossed = false) {
    if (r_.potential) {
      // A potential colours the inside but for epsiloncross's crossings.
      if (!crossed) return r_.inside_index;
      return escape_color_index(r_, fractint_long(raw));
    }
    if (caught && r_.periodicity < 0) return 7;
    if (is_mode(r_, InsideMode::kPeriod) && o_.caught < 0) {
      // The check is the drawing's own.
      raw = caught ? static_cast<double>(check_.cycle) : r_.maxiter;
    }
    if (o_.inside_index < 0 && !is_mode(r_, InsideMode::kPeriod)) {
      return r_.inside_index;
    }
    return inside_color_index(r_, fractint_long(raw));
  }

  int escaped(int64_t count, double x, double y,
              const std::vector<int>& extra) {
    EscapeValues v;
    EscapeValuesRead read = escape_values_read(r_);
    // `extra` holds nodes just for the values the rule reads, in this order: a rule that reads
    // only the distance finds it at extra[0].
    size_t k = 0;
    if (read.outside_value) v.outside_value = value(extra[k++]);
    if (read.distance) v.distance = value(extra[k++]);
    if (read.attracted) v.attracted = value(extra[k++]) >= 0.5;
    return escaped_color_index(r_, count, x, y, v);
  }

  const Orbit& o_;
  const CompiledOrbit& c_;
  const ColorRule& r_;
  Check check_;
  OrbitRegisters& s_;
  int64_t count_ = 0;
  bool caught_ = false, ended_ = false;
};

}  // namespace

std::optional<PictureCheck> picture_check(const ColorRule& rule,
                                          double pixel_step) {
  if (rule.periodicity == 0 || is_mode(rule, InsideMode::kZmag) ||
      is_mode(rule, InsideMode::kStarTrail)) {
    return std::nullopt;
  }
  PictureCheck c;
  // The logarithm is cut to a whole number and first exceeds 4 at maxiter 100000, where it is 5
  // and first_and 11.
  c.next_incr = std::max(
      4, static_cast<int>(std::log10(static_cast<double>(rule.maxiter))));
  c.first_and = 2 * c.next_incr + 1;
  // Periodicity 1 or -1 halves the pixel step, and 10 divides it by 1024.
  c.tolerance = pixel_step * std::pow(2.0, -std::abs(rule.periodicity));
  return c;
}

// Lists the nodes the colouring looks up, so that each has a register to read. The orbit's address
// is kept, so it must outlive the program.
PixelProgram pixel_program(const Orbit& orbit) {
  std::vector<int> start = orbit.start_escape_values,
                   step = orbit.escape_values;
  for (int n : {orbit.start_stops_inside, orbit.start_inside_index}) {
    if (n >= 0) start.push_back(n);
  }
  for (int n : {orbit.stops_inside, orbit.inside_index, orbit.caught}) {
    if (n >= 0) step.push_back(n);
  }
  return PixelProgram{&orbit, compile_orbit(orbit, start, step)};
}

int escape_pixel_index(const PixelProgram& program, const ColorRule& rule,
                       const std::optional<PictureCheck>& check, double x,
                       double y, CheckCarry& carry, OrbitRegisters& registers) {
  Pixel pixel(program, rule, start_check(rule, check, carry), registers);
  int index = pixel.index(x, y);
  // Must follow index(), which records how the run ended. Setting row_start again for a new row is
  // left to the caller.
  carry.start = pixel.next_start();
  carry.row_start = false;
  return index;
}
