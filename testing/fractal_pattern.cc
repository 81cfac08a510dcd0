#include "fractal_pattern.h"

Fractal mandel(int max_iterations) {
  Fractal f;
  f.max_iterations = max_iterations;
  return f;
}

Fractal julia(Point c, int max_iterations) {
  Fractal f;
  f.kind = Fractal::Kind::kJulia;
  f.c = c;
  f.max_iterations = max_iterations;
  return f;
}

Fractal with_exponent(Fractal fractal, int exponent) {
  fractal.exponent = exponent;
  return fractal;
}

namespace {

// Iterations of z <- z^n + c for exponents other than 2, by repeated
// multiplication.
int escape_count_power(const Fractal& fractal, Point p, Point c) {
  double a = p.x, b = p.y;
  int count = 0;
  for (; count < fractal.max_iterations; ++count) {
    double ra = a, rb = b;
    for (int k = 1; k < fractal.exponent; ++k) {
      double t = ra * a - rb * b;
      rb = ra * b + rb * a;
      ra = t;
    }
    a = ra + c.x;
    b = rb + c.y;
    if (a * a + b * b > 4.0) break;
  }
  return count;
}

}  // namespace

int escape_count(const Fractal& fractal, Point p) {
  Point c = fractal.kind == Fractal::Kind::kMandel ? p : fractal.c;
  if (fractal.exponent != 2) return escape_count_power(fractal, p, c);
  // The same operations in the same order as the ray tracer, so that the
  // rounding agrees too.
  double a = p.x, b = p.y;
  double a2 = a * a, b2 = b * b;
  int count = 0;
  for (; count < fractal.max_iterations; ++count) {
    b = 2.0 * a * b + c.y;
    a = a2 - b2 + c.x;
    a2 = a * a;
    b2 = b * b;
    if (a2 + b2 > 4.0) break;
  }
  return count;
}

double pattern_value(const Fractal& fractal, int count) {
  if (count >= fractal.max_iterations) return 1.0;
  return static_cast<double>(count) / fractal.max_iterations;
}
