#include "fractint_escape.h"

#include <climits>

namespace {

// The orbit: z, and the z before it (which the Man-o-war types add).
struct State {
  double x, y;
  double px, py;
};

void square(double& x, double& y) {
  double re = x * x - y * y;
  y = 2.0 * x * y;
  x = re;
}

// One count's step from z; true when a tested value escapes, which is then
// left in z.
bool escape_step(const EscapeOrbit& orbit, Point c, State& s) {
  switch (orbit.formula) {
    case Formula::kMandel4:
    case Formula::kJulia4:
      // Two squarings, with a test between them.
      square(s.x, s.y);
      if (escapes(orbit.bailout, s.x, s.y)) return true;
      [[fallthrough]];
    case Formula::kNone:
    case Formula::kFormula:
    case Formula::kTable:
    case Formula::kMandel:
    case Formula::kJulia:
      square(s.x, s.y);
      s.x += c.x;
      s.y += c.y;
      break;
    case Formula::kManowar:
    case Formula::kManowarJ: {
      // Left to right, as Fractint adds: z^2 + z_prev, then c.
      double x = s.x, y = s.y;
      square(s.x, s.y);
      s.x = s.x + s.px + c.x;
      s.y = s.y + s.py + c.y;
      s.px = x;
      s.py = y;
      break;
    }
  }
  return escapes(orbit.bailout, s.x, s.y);
}

// Counts steps from `s` until one escapes. An orbit that comes back to a
// state it had exactly repeats forever and never escapes, so orbits caught
// by such a cycle (saved at every power of two, as Brent's method does) end
// early with the same result.
Escape count_steps(const EscapeOrbit& orbit, Point c, State s) {
  State saved = s;
  int32_t next_save = 2;
  for (int32_t k = 1; k < orbit.maxiter; ++k) {
    if (escape_step(orbit, c, s)) return Escape{k, s.x, s.y, false, true};
    if (s.x == saved.x && s.y == saved.y && s.px == saved.px &&
        s.py == saved.py) {
      return Escape{};
    }
    if (k == next_save) {
      saved = s;
      next_save = next_save > INT32_MAX / 2 ? INT32_MAX : 2 * next_save;
    }
  }
  return Escape{};
}

}  // namespace

Escape fractint_escape(const EscapeOrbit& orbit, Point p) {
  Point param = orbit.param;
  switch (orbit.formula) {
    case Formula::kNone:
    case Formula::kFormula:
    case Formula::kTable:
    case Formula::kMandel:
    case Formula::kMandel4:
      // z1 = c + params; the first test is on the next z.
      return count_steps(orbit, p, {p.x + param.x, p.y + param.y, 0, 0});
    case Formula::kJulia: {
      // z1 = z0^2 + c, tested only by the general loop.
      State s{p.x, p.y, 0, 0};
      bool escaped = escape_step(orbit, param, s);
      if (escaped && orbit.general_loop) return Escape{1, s.x, s.y, true, true};
      return count_steps(orbit, param, s);
    }
    case Formula::kJulia4:
      // The step to z1 is tested: its escape counts 1.
      return count_steps(orbit, param, {p.x, p.y, 0, 0});
    case Formula::kManowar:
      // The z before starts at the point itself, not moved by params=.
      return count_steps(orbit, p, {p.x + param.x, p.y + param.y, p.x, p.y});
    case Formula::kManowarJ:
      return count_steps(orbit, param, {p.x, p.y, p.x, p.y});
  }
  return Escape{};
}

int32_t fractint_escape_count(const EscapeOrbit& orbit, Point p) {
  return fractint_escape(orbit, p).count;
}
