// The table's rows of the escape-time types that no picture of Fractint's
// covers, against their start, step and stop as Fractint's types are described,
// written here by hand apart from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "entry_of.h"
#include "fractint/fractal_type.h"
#include "fractint_escape.h"
#include "fractint_picture.h"

namespace {

using Z = std::complex<double>;
using Params = std::array<double, 10>;  // P1 ... P10

constexpr double kTwoPi = 6.283185307179586;

// What a step written by hand carries from one count to the next.
struct HandOrbit {
  Z z;     // the orbit value; its last value is the one coloured
  Z c;     // the constant added, or a first coefficient
  Z a;     // a second coefficient (a per-pixel factor, Newton's degree)
  Z prev;  // the z before the last step (phoenix)
  Z jk;    // the third and fourth coordinates of a four-dimensional state
  int32_t n = 0;        // the count of the step being made
  int32_t maxiter = 0;  // of the entry
  int32_t colour = -1;  // a count of the type's own at its stop, else -1
};

// A row of the table as Fractint's types are described, apart from the table.
struct HandRow {
  const char* items;
  std::function<HandOrbit(Z pixel, const Params& p)> start;
  // One step: true where the type's own test ends the orbit.
  std::function<bool(HandOrbit& o, const Params& p)> step;
  // The generic test |z'|^2 >= bailout after a step that did not stop; 0
  // for a type with only a test of its own.
  double bailout;
  int32_t maxiter = 30;
};

// Start kinds M and OM: z0 = pixel + (P1 + iP2), c = pixel.
HandOrbit mandel_start(Z pixel, const Params& p) {
  HandOrbit o;
  o.z = pixel + Z(p[0], p[1]);
  o.c = pixel;
  return o;
}

// Start kind J: z0 = pixel, c = P1 + iP2.
HandOrbit julia_start(Z pixel, const Params& p) {
  HandOrbit o;
  o.z = pixel;
  o.c = Z(p[0], p[1]);
  return o;
}

// z^k by repeated multiplication; the reciprocal for a negative k.
Z whole_power(Z z, long k) {
  Z w = 1;
  for (long i = 0; i < (k < 0 ? -k : k); ++i) w *= z;
  return k < 0 ? 1.0 / w : w;
}

// base^e = exp(e log base) with the principal log; 0 for a base 0.
Z power(Z base, Z e) {
  return base == Z(0, 0) ? Z(0, 0) : std::exp(e * std::log(base));
}

// Division as Fractint makes it: w times (v.x, -v.y)/|v|^2.
Z divide(Z w, Z v) {
  double d = std::norm(v);
  return w * Z(v.real() / d, -v.imag() / d);
}

// tan as Fractint makes it, from the doubled argument.
Z fn_tan(const Z& z) {
  double u = 2 * z.real(), v = 2 * z.imag(), d = std::cos(u) + std::cosh(v);
  return Z(std::sin(u) / d, std::sinh(v) / d);
}

// The magnets: z' = (num/den)^2, no step where den vanishes, and a stop
// at the finite attractor 1.
bool magnet_step(HandOrbit& o, Z num, Z den) {
  if (std::norm(den) < FLT_MIN) return true;
  // Divided and squared as Fractint does, so that rounding does not part
  // the orbits where they are chaotic.
  Z q = divide(num, den);
  o.z =
      Z((q.real() + q.imag()) * (q.real() - q.imag()), 2 * q.real() * q.imag());
  const double close = 1.0 / 32768;
  double dx = (o.z.real() - 1) * (o.z.real() - 1);
  double dy = o.z.imag() * o.z.imag();
  return std::norm(o.z) < 100 && dx < close && dy < close && dx + dy < close;
}
bool magnet1(HandOrbit& o, const Params&) {
  Z z = o.z, c = o.c;
  return magnet_step(o, z * z + c - 1.0, 2.0 * z + c - 2.0);
}
bool magnet2(HandOrbit& o, const Params&) {
  Z z = o.z, c = o.c;
  Z k = (c - 1.0) * (c - 2.0);
  return magnet_step(o, z * z * z + 3.0 * (c - 1.0) * z + k,
                     3.0 * z * z + 3.0 * (c - 2.0) * z + k + 1.0);
}

// The phoenix types with p = o.c and q = o.a (real p and q have no
// imaginary part) and the degree n: the z before is o.prev.
bool phoenix(HandOrbit& o, double degree) {
  long n = static_cast<long>(std::trunc(degree));
  if (n >= -2 && n <= 1) n = 0;
  Z z = o.z, qy = o.a * o.prev, next;
  if (n == 0) {
    next = z * z + o.c + qy;
  } else if (n >= 2) {
    next = whole_power(z, n - 1) * (z + o.c) + qy;
  } else {
    next = whole_power(z, -n - 2) * (z * z + o.c) + qy;
  }
  o.prev = z;
  o.z = next;
  return false;
}

// complexnewton and complexbasin: Newton's method for z^D - R, D in o.a
// and R in o.c; the basin's colour is the branch of D log z reached.
bool complex_newton(HandOrbit& o, bool basin) {
  Z d = o.a, t = power(o.z, d - 1.0), w = t * o.z;
  if (std::norm(w - o.c) < 0.001) {
    if (basin) {
      Z old = o.z;
      if (std::fabs(old.imag()) < 0.01) old.imag(0);
      double m = (d * std::log(old)).imag() / kTwoPi;
      int32_t k = static_cast<int32_t>(m);
      if (std::fabs(m - k) > 0.5) k += m < 0 ? -1 : 1;
      k += 2;
      if (k < 0) k += 128;
      o.colour = k;
    }
    o.z = w;
    return true;
  }
  Z divisor = d * t;
  if (divisor == Z(0, 0)) return true;  // overflow
  o.z = ((d - 1.0) * w + o.c) / divisor;
  return false;
}
// The degree P1 + iP2 and root P3 + iP4; all four 0 keep the first ones,
// 3 and 1.
HandOrbit complex_newton_start(Z pixel, const Params& p) {
  HandOrbit o;
  o.z = pixel;
  bool none = p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0;
  o.a = none ? Z(3, 0) : Z(p[0], p[1]);
  o.c = none ? Z(1, 0) : Z(p[2], p[3]);
  return o;
}

// The magnets' start M from 0: z0 = P1 + iP2, c = pixel.
HandOrbit magnet_start(Z pixel, const Params& p) {
  HandOrbit o = mandel_start(pixel, p);
  o.z = Z(p[0], p[1]);
  return o;
}

// mandphoenix: start M, real p and q the parts of the pixel.
HandOrbit mandphoenix_start(Z pixel, const Params& p) {
  HandOrbit o = mandel_start(pixel, p);
  o.c = pixel.real();
  o.a = pixel.imag();
  return o;
}

// phoenixcplx: start J, p1 = P1 + iP2 in o.c, p2 = P3 + iP4 in o.a.
HandOrbit phoenix_start(Z pixel, const Params& p) {
  HandOrbit o;
  o.z = pixel;
  o.c = Z(p[0], p[1]);
  o.a = Z(p[2], p[3]);
  return o;
}

// The four-dimensional types: (x, y, j, k) in o.z and o.jk, c in o.c
// and o.a likewise.
HandOrbit quat_start(Z pixel, const Params& p) {
  HandOrbit o;
  o.c = pixel;
  o.a = Z(p[2], p[3]);
  return o;
}
HandOrbit quatjul_start(Z pixel, const Params& p) {
  HandOrbit o;
  o.z = pixel;
  o.jk = Z(p[4], p[5]);
  o.c = Z(p[0], p[1]);
  o.a = Z(p[2], p[3]);
  return o;
}
bool quaternion(HandOrbit& o, const Params&) {
  double x = o.z.real(), y = o.z.imag(), j = o.jk.real(), k = o.jk.imag();
  if (x * x + y * y + j * j + k * k > 64) return true;
  o.z = Z(x * x - y * y - j * j - k * k, 2 * x * y) + o.c;
  o.jk = Z(2 * x * j, 2 * x * k) + o.a;
  return false;
}
bool hypercomplex(HandOrbit& o, Z (*fn)(const Z&)) {
  double x = o.z.real(), y = o.z.imag(), j = o.jk.real(), k = o.jk.imag();
  Z a = fn(Z(x - k, y + j)), b = fn(Z(x + k, y - j));
  o.z = Z((a.real() + b.real()) / 2, (a.imag() + b.imag()) / 2) + o.c;
  o.jk = Z((a.imag() - b.imag()) / 2, (b.real() - a.real()) / 2) + o.a;
  return std::norm(o.z) + std::norm(o.jk) > 64;
}

// sin as Fractint's descendant makes it, whose overflowing cosh and sinh
// are 1.
Z overflowing_sin(const Z& z) {
  auto finite_or_1 = [](double v) { return std::isfinite(v) ? v : 1; };
  return Z(std::sin(z.real()) * finite_or_1(std::cosh(z.imag())),
           std::cos(z.real()) * finite_or_1(std::sinh(z.imag())));
}

// manfn+exp with fn1 = sin, summed in Fractint's order, fn1(z) + (e^z + c),
// so that rounding does not part the long orbits of a large bailout.
bool sin_plus_exp(HandOrbit& o, const Params&) {
  if (std::fabs(o.z.real()) >= 640) return true;
  o.z = overflowing_sin(o.z) + (std::exp(o.z) + o.c);
  return false;
}

// The start of Mark Peterson's power types: t = z0^(z0 - 1) in o.a.
HandOrbit marks_power_start(Z pixel, const Params& p) {
  HandOrbit o = mandel_start(pixel, p);
  o.a = power(o.z, o.z - 1.0);
  return o;
}

// z' = c z (1 - z): lambda and mandellambda.
bool lambda_step(HandOrbit& o, const Params&) {
  o.z = o.c * o.z * (1.0 - o.z);
  return false;
}

// Mark Peterson's z' = a z^2 + c.
bool marks_step(HandOrbit& o, const Params&) {
  o.z = o.a * o.z * o.z + o.c;
  return false;
}

// Barnsley's maps: z' = (z -+ 1) c by the sign of x or of Im(z c), and the
// third's z^2 - 1 with c x added where x <= 0.
bool barnsley1(HandOrbit& o, const Params&) {
  o.z = (o.z.real() >= 0 ? o.z - 1.0 : o.z + 1.0) * o.c;
  return false;
}
bool barnsley2(HandOrbit& o, const Params&) {
  o.z = ((o.z * o.c).imag() >= 0 ? o.z - 1.0 : o.z + 1.0) * o.c;
  return false;
}
bool barnsley3(HandOrbit& o, const Params&) {
  double x = o.z.real(), y = o.z.imag();
  o.z = Z(x * x - y * y - 1, 2 * x * y);
  if (x <= 0) o.z += o.c * x;
  return false;
}

// halley: degree a = trunc(P1), at least 2, relaxation P2 + iP4; it stops
// where |z|^2 moves less than P3.
bool halley(HandOrbit& o, const Params& p) {
  const long a = std::max(2L, static_cast<long>(std::trunc(p[0])));
  const Z r(p[1], p[3]);
  Z z = o.z;
  Z f = whole_power(z, a + 1) - z;
  Z f1 = double(a + 1) * whole_power(z, a) - 1.0;
  Z f2 = double((a + 1) * a) * whole_power(z, a - 1);
  o.z = z - r * f / (f1 - f * f2 / (2.0 * f1));
  return std::fabs(std::norm(o.z) - std::norm(z)) < p[2];
}

// The fn||fn types choose fn1 below the shift P3 of |z|^2, else fn2.
Z fn_or_fn(Z z, const Params& p, Z (*fn1)(const Z&), Z (*fn2)(const Z&)) {
  return std::norm(z) < p[2] ? fn1(z) : fn2(z);
}

Z fn_sqr(const Z& z) {
  return z * z;
}
Z fn_sin(const Z& z) {
  return std::sin(z);
}
Z fn_cos(const Z& z) {
  return std::cos(z);
}
Z fn_cosh(const Z& z) {
  return std::cosh(z);
}

}  // namespace

// Rows of the table that no picture of Fractint's covers, against their
// start, step and stop as Fractint's types are described, written here apart
// from the table, on a grid of points where some orbits stop and some do not:
// the count and the final z agree. Where a type colours by a count of its own
// (the basins, escher_julia, circle) the count compared is that colour.
// Fractint's periodicity check is left out on both sides.
TEST(FractintEscape, RowsWithoutAPictureFollowTheirStepsAsWritten) {
  const HandRow rows[] = {
      {"type=spider params=0.1/-0.05", mandel_start,
       [](HandOrbit& o, const Params&) {
         o.z = o.z * o.z + o.c;
         o.c = o.c / 2.0 + o.z;
         return false;
       },
       4},
      {"type=mandellambda params=0.02/0.01",
       [](Z pixel, const Params& p) {
         HandOrbit o = mandel_start(pixel, p);
         o.z = 0.5 + Z(p[0], p[1]);
         return o;
       },
       lambda_step, 4},
      {"type=lambda params=0.85/0.6", julia_start, lambda_step, 4},
      {"type=tetrate params=0.1/0", mandel_start,
       [](HandOrbit& o, const Params&) {
         o.z = power(o.c, o.z);
         return false;
       },
       4},
      {"type=magnet1m params=0.1/0.05", magnet_start, magnet1, 100},
      {"type=magnet2m params=0.1/-0.05", magnet_start, magnet2, 100},
      // Fractint also looks for a second attractor of the magnet Julia
      // sets from z = 0, which the table leaves out (it says so); for
      // these c that orbit escapes or reaches 1, so there is none (checked
      // below).
      {"type=magnet1j params=2.5/-0.4", julia_start, magnet1, 100, 8},
      {"type=magnet2j params=1.5/0.3", julia_start, magnet2, 100, 8},
      // A whole exponent by repeated multiplication, another by exp and log.
      {"type=manzpower params=0.05/0/3/0", mandel_start,
       [](HandOrbit& o, const Params&) {
         o.z = whole_power(o.z, 3) + o.c;
         return false;
       },
       4},
      {"type=manzpower params=0/0.05/2.5/0.3", mandel_start,
       [](HandOrbit& o, const Params&) {
         o.z = power(o.z, Z(2.5, 0.3)) + o.c;
         return false;
       },
       4},
      {"type=julzpower params=0.8/0.1/-2/0", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = whole_power(o.z, -2) + o.c;
         return false;
       },
       4},
      {"type=julzpower params=-0.5/0.5/3/0", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = whole_power(o.z, 3) + o.c;
         return false;
       },
       4},
      {"type=manzzpwr params=0.05/0/3", mandel_start,
       [](HandOrbit& o, const Params&) {
         o.z = whole_power(o.z, 3) + power(o.z, o.z) + o.c;
         return false;
       },
       4},
      {"type=julzzpwr params=-0.45/-0.1/2.7", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = whole_power(o.z, 2) + power(o.z, o.z) + o.c;
         return false;
       },
       4},
      // a = z0^(k - 1), c^(k - 1) with k = trunc(P3); the old release
      // raises P3 of marksjulia by one (0 becomes 2).
      {"type=marksmandel params=0.05/0/4.5",
       [](Z pixel, const Params& p) {
         HandOrbit o = mandel_start(pixel, p);
         o.a = whole_power(o.z, 3);
         return o;
       },
       marks_step, 4},
      {"type=marksjulia params=0.1/0.9/3",
       [](Z pixel, const Params& p) {
         HandOrbit o = julia_start(pixel, p);
         o.a = whole_power(o.c, 2);
         return o;
       },
       marks_step, 4},
      {"type=marksjulia reset=1800 params=0.1/0.9/2",
       [](Z pixel, const Params& p) {
         HandOrbit o = julia_start(pixel, p);
         o.a = whole_power(o.c, 2);
         return o;
       },
       marks_step, 4},
      {"type=marksjulia reset=1800 params=0.4/0.3",
       [](Z pixel, const Params& p) {
         HandOrbit o = julia_start(pixel, p);
         o.a = o.c;
         return o;
       },
       marks_step, 4},
      // a = base^((P3 - 1) + iP4).
      {"type=cmplxmarksmand params=0.05/0/1.5/0.2",
       [](Z pixel, const Params& p) {
         HandOrbit o = mandel_start(pixel, p);
         o.a = power(pixel, Z(p[2] - 1, p[3]));
         return o;
       },
       marks_step, 4},
      {"type=cmplxmarksjul params=0.3/0.6/2.5/-0.3",
       [](Z pixel, const Params& p) {
         HandOrbit o = julia_start(pixel, p);
         o.a = power(o.c, Z(p[2] - 1, p[3]));
         return o;
       },
       marks_step, 4},
      {"type=marksmandelpwr params=0.05/0.02", marks_power_start,
       [](HandOrbit& o, const Params&) {
         o.z = o.a * std::sin(o.z) + o.c;
         return false;
       },
       4},
      // The imaginary part reuses the new real part.
      {"type=tim's_error params=0.05/0.02 function=cos", marks_power_start,
       [](HandOrbit& o, const Params&) {
         Z w = std::cos(o.z), t = o.a;
         double u = w.real() * t.real() - w.imag() * t.imag();
         double v = u * t.imag() - w.imag() * t.real();
         o.z = Z(u, v) + o.c;
         return false;
       },
       4},
      {"type=complexnewton params=3/0.3/1/0.2", complex_newton_start,
       [](HandOrbit& o, const Params&) { return complex_newton(o, false); }, 0,
       8},
      {"type=complexnewton params=0/0/0/0", complex_newton_start,
       [](HandOrbit& o, const Params&) { return complex_newton(o, false); }, 0,
       8},
      {"type=complexbasin params=3/0.2/-0.95/-0.31", complex_newton_start,
       [](HandOrbit& o, const Params&) { return complex_newton(o, true); }, 0,
       8},
      {"type=complexbasin params=4/0/1/0", complex_newton_start,
       [](HandOrbit& o, const Params&) { return complex_newton(o, true); }, 0},
      {"type=halley params=5/0.9/0.0001/0.1", julia_start, halley, 0, 8},
      {"type=halley params=1.5/0.8/0.001", julia_start, halley, 0, 8},
      // The test is of the z a step starts from, with the smaller pixel
      // step of the view on a screen of 640 by 480 (the table's
      // assumption: the description does not say which screen).
      {"type=unity", julia_start,
       [](HandOrbit& o, const Params&) {
         const double pixel_step = std::min(4.0 / 639, 3.0 / 479);
         double x = o.z.real(), y = o.z.imag(), r = x * x + y * y;
         if (r > 2 || std::fabs(r - 1) < pixel_step) return true;
         y = (2 - r) * x;
         x = (2 - r) * y;
         o.z = Z(x, y);
         return false;
       },
       0, 10},
      {"type=sierpinski", julia_start,
       [](HandOrbit& o, const Params&) {
         Z z = o.z;
         o.z = 2.0 * z;
         if (z.imag() > 0.5) {
           o.z -= Z(0, 1);
         } else if (z.real() > 0.5) {
           o.z -= 1.0;
         }
         return false;
       },
       127, 6},
      // h and p are clamped to [0, 1]: the second row's are 0.5 and 1.
      {"type=volterra-lotka params=0.5/0.7", julia_start,
       [](HandOrbit& o, const Params& p) {
         double h = p[0], q = p[1], x = o.z.real(), y = o.z.imag();
         double u = x - x * y, w = x * y - y, a = x + q * u, b = y + q * w;
         o.z = Z(x + h / 2 * (u + a - a * b), y + h / 2 * (w - b + a * b));
         return false;
       },
       256},
      {"type=volterra-lotka params=0.5/1.6", julia_start,
       [](HandOrbit& o, const Params&) {
         double x = o.z.real(), y = o.z.imag();
         double u = x - x * y, w = x * y - y, a = x + u, b = y + w;
         o.z = Z(x + 0.25 * (u + a - a * b), y + 0.25 * (w - b + a * b));
         return false;
       },
       256},
      // The inner Julia test runs up to maxiter steps, which the table
      // cuts at 10 (and says so): at maxiter 4 both make all of them.
      {"type=escher_julia params=0.32/0.043", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = o.z * o.z;
         Z t = 15.0 * o.z;
         double size = 0;
         for (int32_t k = 0; size <= 4 && k < o.maxiter; ++k) {
           t = t * t + o.c;
           size = std::norm(t);
         }
         if (size > 4) return false;
         o.colour = 3 * o.n % 255 + 1;
         return true;
       },
       4, 4},
      // Not an orbit: the colour trunc(P1 |pixel|^2) mod 256, inside from
      // maxiter on.
      {"type=circle params=40", julia_start,
       [](HandOrbit& o, const Params& p) {
         long k = static_cast<long>(p[0] * std::norm(o.z)) % 256;
         if (k >= o.maxiter) return false;
         o.colour = static_cast<int32_t>(k);
         return true;
       },
       0},
      {"type=quat params=0/0/0.1/0.05", quat_start, quaternion, 0},
      // A test of the type's own ignores bailoutest=.
      {"type=quat params=0/0/0.1/0.05 bailoutest=real", quat_start, quaternion,
       0},
      {"type=quatjul params=-0.745/0/0.113/0.05/0.1/0.2", quatjul_start,
       quaternion, 0},
      {"type=hypercomplex params=0/0/0.1/-0.05 function=sqr", quat_start,
       [](HandOrbit& o, const Params&) { return hypercomplex(o, fn_sqr); }, 0},
      {"type=hypercomplexj params=-0.745/0/0.113/0.05/0.1/0 function=cos",
       quatjul_start,
       [](HandOrbit& o, const Params&) { return hypercomplex(o, fn_cos); }, 0},
      {"type=barnsleym1 params=0.05/0", mandel_start, barnsley1, 4},
      {"type=barnsleyj1 params=0.6/1.1", julia_start, barnsley1, 4},
      {"type=barnsleym2 params=0.05/0", mandel_start, barnsley2, 4},
      {"type=barnsleyj2 params=0.6/1.1", julia_start, barnsley2, 4},
      {"type=barnsleym3 params=0.05/0", mandel_start, barnsley3, 4},
      {"type=barnsleyj3 params=0.1/0.36", julia_start, barnsley3, 4},
      // Complex p1 in o.c, p2 in o.a; degree P5.
      {"type=phoenixcplx params=0.2/0.1/0.3/-0.1", phoenix_start,
       [](HandOrbit& o, const Params& p) { return phoenix(o, p[4]); }, 4},
      {"type=phoenixcplx params=0.2/0/0.3/0/3", phoenix_start,
       [](HandOrbit& o, const Params& p) { return phoenix(o, p[4]); }, 4},
      // Real p and q from the pixel; degree P3.
      {"type=mandphoenix params=0.05/0", mandphoenix_start,
       [](HandOrbit& o, const Params& p) { return phoenix(o, p[2]); }, 4},
      {"type=mandphoenix params=0/0/-3", mandphoenix_start,
       [](HandOrbit& o, const Params& p) { return phoenix(o, p[2]); }, 4},
      {"type=mandphoenixclx params=0/0.05/0.5/0.1/2",
       [](Z pixel, const Params& p) {
         HandOrbit o = mandel_start(pixel, p);
         o.a = Z(p[2], p[3]);
         return o;
       },
       [](HandOrbit& o, const Params& p) { return phoenix(o, p[4]); }, 4},
      {"type=mandphoenixclx params=0/0.05/0.5/0.1/-2",
       [](Z pixel, const Params& p) {
         HandOrbit o = mandel_start(pixel, p);
         o.a = Z(p[2], p[3]);
         return o;
       },
       [](HandOrbit& o, const Params& p) { return phoenix(o, p[4]); }, 4},
      // No step from a real part of 640 or more, which a large bailout
      // lets an orbit reach.
      {"type=manfn+exp params=0.05/0", mandel_start, sin_plus_exp, 4},
      {"type=manfn+exp params=0.05/0 bailout=1000000", mandel_start,
       sin_plus_exp, 1000000},
      {"type=julfn+exp params=-1.5/0.3 function=cos", julia_start,
       [](HandOrbit& o, const Params&) {
         if (std::fabs(o.z.real()) >= 640) return true;
         o.z = std::cos(o.z) + std::exp(o.z) + o.c;
         return false;
       },
       4},
      {"type=manfn+zsqrd params=0.05/0.02", mandel_start,
       [](HandOrbit& o, const Params&) {
         o.z = std::sin(o.z) + o.z * o.z + o.c;
         return false;
       },
       4},
      {"type=julfn+zsqrd params=-0.5/0.5 function=cos", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = std::cos(o.z) + o.z * o.z + o.c;
         return false;
       },
       4},
      {"type=sqr(fn) function=cos", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = std::cos(o.z) * std::cos(o.z);
         return false;
       },
       64},
      {"type=sqr(1/fn)", julia_start,
       [](HandOrbit& o, const Params&) {
         Z w = std::sin(o.z);
         Z r = w == Z(0, 0) ? Z(1e10, 1e10) : 1.0 / w;
         o.z = r * r;
         return false;
       },
       64},
      {"type=fn(z*z) function=sinh", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = std::sinh(o.z * o.z);
         return false;
       },
       4},
      {"type=fn*fn function=sin/cosh", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = std::sin(o.z) * std::cosh(o.z);
         return false;
       },
       64},
      {"type=fn+fn params=0.8/0.2/0.5/-0.3 function=sin/cos", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = Z(0.8, 0.2) * std::sin(o.z) + Z(0.5, -0.3) * std::cos(o.z);
         return false;
       },
       64},
      {"type=fn*z+z params=1/0.2/0.8/0", julia_start,
       [](HandOrbit& o, const Params&) {
         o.z = Z(1, 0.2) * o.z * std::sin(o.z) + Z(0.8, 0) * o.z;
         return false;
       },
       64},
      {"type=fn(z)+fn(pix) params=0.05/0/1/0.2 function=cos/sqr",
       [](Z pixel, const Params& p) {
         HandOrbit o = mandel_start(pixel, p);
         o.a = pixel * pixel * Z(1, 0.2);
         return o;
       },
       [](HandOrbit& o, const Params&) {
         o.z = std::cos(o.z) + o.a;
         return false;
       },
       64},
      {"type=lambda(fn||fn) params=1/0.1/1", julia_start,
       [](HandOrbit& o, const Params& p) {
         o.z = o.c * fn_or_fn(o.z, p, fn_sin, fn_sqr);
         return false;
       },
       64},
      {"type=manlam(fn||fn) params=0.02/0/1.5 function=cos/sqr", mandel_start,
       [](HandOrbit& o, const Params& p) {
         o.z = o.c * fn_or_fn(o.z, p, fn_cos, fn_sqr);
         return false;
       },
       64},
      {"type=julia(fn||fn) params=0.2/0.1/1.5", julia_start,
       [](HandOrbit& o, const Params& p) {
         o.z = fn_or_fn(o.z, p, fn_sin, fn_sqr) + o.c;
         return false;
       },
       64},
      {"type=mandel(fn||fn) params=0.02/0/0.5 function=cosh/sqr", mandel_start,
       [](HandOrbit& o, const Params& p) {
         o.z = fn_or_fn(o.z, p, fn_cosh, fn_sqr) + o.c;
         return false;
       },
       64},
      // h = P1 + iP2, C = P3 + iP4; the functions of the slots in order.
      {"type=popcornjul params=0.05/0.01/3/0.2 function=cos/tan/sin/tan",
       julia_start,
       [](HandOrbit& o, const Params&) {
         const Z h(0.05, 0.01), c(3, 0.2);
         double x = o.z.real(), y = o.z.imag();
         Z a = h * std::cos(fn_tan(c * y) + y);
         Z b = h * std::sin(fn_tan(c * x) + x);
         x = x - a.real() - b.imag();
         y = y - b.real() - a.imag();
         o.z = Z(x, y);
         return std::norm(o.z) >= 4 || std::fabs(x) > 2 || std::fabs(y) > 2;
       },
       0},
      {"type=popcornjul reset=1900 params=0.05", julia_start,
       [](HandOrbit& o, const Params&) {
         double x = o.z.real(), y = o.z.imag();
         o.z = Z(x - 0.05 * std::sin(y + std::tan(3 * y)),
                 y - 0.05 * std::sin(x + std::tan(3 * x)));
         return std::norm(o.z) >= 4;
       },
       0},
  };
  for (const HandRow& row : rows) {
    std::string items =
        std::string(row.items) +
        " float=y corners=-2/2/-1.5/1.5 maxiter=" + std::to_string(row.maxiter);
    FractintView view = fractint_view(items).value();
    ASSERT_TRUE(view.formula) << row.items;
    const Params p = read_fractal_type(entry_of(items)).params;
    int stops = 0, stays = 0, wrong = 0;
    std::string first_wrong;
    for (int r = 0; r <= 12; ++r) {
      for (int k = 0; k <= 16; ++k) {
        Point at{-2 + 0.25 * k + 0.01, -1.5 + 0.25 * r + 0.01};
        HandOrbit o = row.start(Z(at.x, at.y), p);
        o.maxiter = row.maxiter;
        int32_t count = 0;
        for (int32_t n = 1; n < row.maxiter && count == 0; ++n) {
          o.n = n;
          if (row.step(o, p) ||
              (row.bailout > 0 && std::norm(o.z) >= row.bailout)) {
            count = o.colour >= 0 ? std::max(o.colour, 1) : n;
          }
        }
        ++(count > 0 ? stops : stays);
        Escape model = formula_escape(*view.formula, at);
        // Within 1e-9 of the hand's value, or both the same infinity.
        double close = 1e-9 * std::max(1.0, std::abs(o.z));
        auto near = [close](double a, double b) {
          return a == b || std::fabs(a - b) <= close;
        };
        if (model.count != count ||
            (count > 0 &&
             !(near(model.x, o.z.real()) && near(model.y, o.z.imag())))) {
          if (wrong++ == 0) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "at %g,%g: table %d (%.17g, %.17g), hand %d "
                          "(%.17g, %.17g)",
                          at.x, at.y, model.count, model.x, model.y, count,
                          o.z.real(), o.z.imag());
            first_wrong = text;
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0) << row.items << ": first " << first_wrong;
    // The grid shows the row's stop and its inside both.
    EXPECT_GT(stops, 0) << row.items;
    EXPECT_GT(stays, 0) << row.items;
  }
  // The magnet Julia sets' orbit from 0 reaches no attractor but 1.
  const struct {
    const char* items;
    bool (*step)(HandOrbit&, const Params&);
  } magnets[] = {{"type=magnet1j params=2.5/-0.4", magnet1},
                 {"type=magnet2j params=1.5/0.3", magnet2}};
  for (const auto& magnet : magnets) {
    const Params p = read_fractal_type(entry_of(magnet.items)).params;
    HandOrbit o = julia_start(Z(0, 0), p);
    bool stopped = false;
    for (int n = 0; n < 500 && !stopped; ++n) {
      stopped = magnet.step(o, p) || std::norm(o.z) >= 100;
    }
    EXPECT_TRUE(stopped) << magnet.items;
  }
}

// Points of the rows' own rules that a grid does not meet: a magnet's
// vanishing divisor stops the orbit before z' is made (from z0 = 0, c = 2:
// 2 z + c - 2 = 0); sqr(1/fn) takes 1/0 as 1e10 + 1e10i, whose square
// escapes; tetrate's c = 0 gives 0 for ever.
TEST(FractintEscape, TheTablesRowsAtTheirSingularPoints) {
  struct Case {
    const char* items;
    Point point;
    Escape escape;
  } cases[] = {
      {"type=magnet1m", {2, 0}, {1, 0, 0, false, true}},
      {"type=sqr(1/fn)", {0, 0}, {1, 0, 2e20, false, true}},
      {"type=tetrate params=0.5/0.5", {0, 0}, {0, 0, 0, false, false}},
  };
  for (const Case& c : cases) {
    FractintView view =
        fractint_view(std::string(c.items) +
                      " float=y corners=-2/2/-1.5/1.5 maxiter=30")
            .value();
    Escape e = formula_escape(*view.formula, c.point);
    EXPECT_EQ(e.count, c.escape.count) << c.items;
    EXPECT_EQ(e.x, c.escape.x) << c.items;
    EXPECT_EQ(e.y, c.escape.y) << c.items;
    EXPECT_EQ(e.stopped, c.escape.stopped) << c.items;
  }
}
