#include "fractint_escape.h"

namespace {

bool escaped(double x, double y) {
  return x * x + y * y >= 4.0;
}

void square(double& x, double& y) {
  double re = x * x - y * y;
  y = 2.0 * x * y;
  x = re;
}

// One step z <- z^2 + c (two squarings with a test between them for the
// quartic types); true when a tested value escapes.
bool step(bool quartic, Point c, double& x, double& y) {
  if (quartic) {
    square(x, y);
    if (escaped(x, y)) return true;
  }
  square(x, y);
  x += c.x;
  y += c.y;
  return escaped(x, y);
}

// Counts steps from z until one escapes. An orbit that comes back to a
// value it had exactly repeats forever and never escapes, so orbits caught
// by such a cycle (saved at every power of two, as Brent's method does)
// end early with the same result.
int32_t count_steps(bool quartic, Point c, double x, double y,
                    int32_t maxiter) {
  double saved_x = x, saved_y = y;
  int32_t next_save = 2;
  for (int32_t k = 1; k < maxiter; ++k) {
    if (step(quartic, c, x, y)) return k;
    if (x == saved_x && y == saved_y) return 0;
    if (k == next_save) {
      saved_x = x;
      saved_y = y;
      next_save = next_save > INT32_MAX / 2 ? INT32_MAX : 2 * next_save;
    }
  }
  return 0;
}

}  // namespace

std::optional<EscapeType> escape_type(const std::string& name) {
  if (name == "mandel" || name == "mandelfp") return EscapeType::kMandel;
  if (name == "julia" || name == "juliafp") return EscapeType::kJulia;
  if (name == "mandel4" || name == "mandel4fp") return EscapeType::kMandel4;
  if (name == "julia4" || name == "julia4fp") return EscapeType::kJulia4;
  return std::nullopt;
}

int32_t fractint_escape_count(const EscapeOrbit& orbit, Point p) {
  switch (orbit.type) {
    case EscapeType::kMandel:
    case EscapeType::kMandel4:
      // z1 = c + params; the first test is on z2.
      return count_steps(orbit.type == EscapeType::kMandel4, p,
                         p.x + orbit.param.x, p.y + orbit.param.y,
                         orbit.maxiter);
    case EscapeType::kJulia: {
      // z1 = z0^2 + c is made without a test.
      double x = p.x, y = p.y;
      step(false, orbit.param, x, y);
      return count_steps(false, orbit.param, x, y, orbit.maxiter);
    }
    case EscapeType::kJulia4:
      // The step to z1 is tested: its escape counts 1.
      return count_steps(true, orbit.param, p.x, p.y, orbit.maxiter);
  }
  return 0;
}
