// An independent model of POV-Ray's escape-time patterns, mandel and julia,
// to compute expected pictures from.
#ifndef VINTAREX_TESTING_FRACTAL_PATTERN_H_
#define VINTAREX_TESTING_FRACTAL_PATTERN_H_

/// A point of the complex plane.
struct Point {
  double x = 0;  // real part
  double y = 0;  // imaginary part
};

/// A pattern: `mandel max_iterations`, or `julia <c.x, c.y>, max_iterations`.
struct Fractal {
  enum class Kind { kMandel, kJulia };
  Kind kind = Kind::kMandel;
  Point c;  // the julia parameter; unused by mandel
  int max_iterations = 150;
  int exponent = 2;  // z <- z^exponent + c
};

/// The mandel pattern with the given iteration limit.
Fractal mandel(int max_iterations);

/// The julia pattern for parameter `c` with the given iteration limit.
Fractal julia(Point c, int max_iterations);

/// The same pattern with z raised to `exponent` in each iteration.
Fractal with_exponent(Fractal fractal, int exponent);

/// The number of completed iterations z <- z^exponent + c (z starting at `p`; c
/// is `p` for mandel) before |z|^2 first exceeds 4 after an update; the limit
/// when it never does.
int escape_count(const Fractal& fractal, Point p);

/// The pattern's value for an escape count: count / limit outside, 1 inside.
double pattern_value(const Fractal& fractal, int count);

#endif  // VINTAREX_TESTING_FRACTAL_PATTERN_H_
