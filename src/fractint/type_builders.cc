#include "fractint/type_builders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest degree written out, where a type multiplies z by itself as
// often as its parameter says: a degree far beyond would make more
// operations than an orbit may have.
constexpr double kMostDegree = 100;

// `count` copies of `line`, each on a line of its own.
std::string repeated(const std::string& line, long count) {
  std::string text;
  for (long k = 0; k < count; ++k) text += line + "\n";
  return text;
}

// 1/v as Fractint computes it, by dividing each part by |v|^2; a zero v
// sets the overflow flag, which stops the orbit.
std::string reciprocal(const std::string& v) {
  return "(real(" + v + ")/|" + v + "| + flip(-imag(" + v + ")/|" + v + "|))";
}

// Fractint's integer power of a complex value by repeated squaring, with
// the reciprocal of a negative power (0 gives 1e10 + 1e10i): lines that set
// `out` to `base` raised to `k`, using variables that start with `out`.
std::string power_lines(const std::string& out, const std::string& base,
                        long k) {
  if (k < 0) {
    std::string t = out + "n";
    return power_lines(t, base, -k) + "if (|" + t + "| == 0)\n" + out +
           " = (1e10, 1e10)\nelse\n" + out + " = " + reciprocal(t) +
           "\nendif\n";
  }
  const std::string s = out + "s";
  std::string text =
      out + " = " + (k & 1 ? base : "1") + "\n" + s + " = " + base + "\n";
  for (k >>= 1; k != 0; k >>= 1) {
    text += s + " = sqr(" + s + ")\n";
    if (k & 1) text += out + " = " + s + "*" + out + "\n";
  }
  return text;
}

// The integer Fractint makes of a parameter by a cast, within the bounds
// where the texture can follow it; nothing beyond.
std::optional<long> degree(double p) {
  if (!(std::fabs(p) <= kMostDegree)) return std::nullopt;
  return static_cast<long>(std::trunc(p));
}

TypeText too_large(const char* what, double value) {
  char number[32];
  std::snprintf(number, sizeof number, "%.17g", value);
  TypeText text;
  text.error =
      std::string(what) + " " + number + " is more than can be written out";
  return text;
}

}  // namespace

namespace builders {

TypeText julia(TypeValues& v) {
  // Fractint counts from -1 for the Julia set: its first step is made
  // before the first count, and only the general loop tests it.
  TypeText t;
  t.init = "c = p1\nz = sqr(z) + c\n{stays(z)}";
  t.loop = "z = sqr(z) + c\n{stays(z)}";
  t.start_tested = v.general_loop;
  return t;
}

namespace {

// mandelfn and lambdafn test the z a step starts from, by a rule that
// depends on the function.
TypeText lambda_fn(TypeValues& v, bool lambda) {
  Function f = v.slots[0];
  std::string stop;
  if (f == Function::kExp) {
    // Releases after 20.02 use the tighter limits.
    bool tight = v.release > 2002;
    stop = std::string("abs(imag(z)) >= ") + (tight ? "1000" : "1e8") +
           " || abs(real(z)) >= " + (tight ? "8" : "640") +
           " || (real(z) >= {B} && cos(imag(z)) >= 0)";
  } else if (f == Function::kSin || f == Function::kCosxx ||
             (lambda && f == Function::kCos)) {
    stop = "abs(imag(z)) >= {rootB}";
  } else if (f == Function::kSinh || f == Function::kCosh) {
    stop = "abs(real(z)) >= {rootB}";
  } else {
    stop = "abs(real(z)) >= {rootB} || abs(imag(z)) >= {rootB}";
  }
  TypeText t;
  t.loop = "go = (" + stop + ") == 0\nif (go)\nz = c*fn1(z)\nendif\ngo";
  return t;
}

}  // namespace
TypeText mandelfn(TypeValues& v) {
  return lambda_fn(v, false);
}
TypeText lambdafn(TypeValues& v) {
  return lambda_fn(v, true);
}

namespace {

// The phoenix types: z' = z^2 + p + q y, or higher powers of z, with y the
// z before. `p` and `q` are set by the initialisation.
TypeText phoenix(TypeValues& v, const std::string& init, bool complex,
                 int degree_param) {
  std::optional<long> n = degree(v.p[degree_param]);
  if (!n) return too_large("a degree of", v.p[degree_param]);
  if (*n < 2 && *n > -3) *n = 0;
  TypeText t;
  t.init = init + "\nzp = 0";
  if (*n == 0 && !complex) {
    t.loop = "zn = sqr(z) + p + q*zp\n";
  } else if (*n == 0) {
    t.loop =
        "x = real(z)\ny = imag(z)\n"
        "zn = real(x*x - y*y + real(p) + real(q)*real(zp) - imag(q)*imag(zp))"
        " + flip(x*y + x*y + imag(p) + real(q)*imag(zp) + imag(q)*real(zp))\n";
  } else if (*n >= 2) {
    t.loop =
        "t = z\n" + repeated("t = z*t", *n - 2) + "zn = t*(z + p) + q*zp\n";
  } else {
    t.loop = "s = z*z\nt = z\n" + repeated("t = z*t", -*n - 3) +
             "zn = t*(s + p) + q*zp\n";
  }
  t.loop += "zp = z\nz = zn\n{stays(z)}";
  return t;
}

}  // namespace
TypeText phoenix_real(TypeValues& v) {
  return phoenix(v, "p = real(p1)\nq = imag(p1)", false, 2);
}
TypeText mandphoenix(TypeValues& v) {
  return phoenix(v, "p = real(pixel)\nq = imag(pixel)", false, 2);
}
TypeText phoenixcplx(TypeValues& v) {
  return phoenix(v, "p = p1\nq = p2", true, 4);
}
TypeText mandphoenixclx(TypeValues& v) {
  return phoenix(v, "p = pixel\nq = p2", true, 4);
}

// z^k + c, by repeated squaring for a whole k, else by exp and log.
TypeText zpower(TypeValues& v) {
  TypeText t;
  double k = v.p[2];
  if (v.p[3] == 0 && k == std::trunc(k) && std::fabs(k) < 2147483648.0) {
    t.loop = power_lines("w", "z", static_cast<long>(k));
  } else {
    t.loop =
        "if (real(z) == 0 && imag(z) == 0)\nw = 0\nelse\nw = "
        "exp(log(z)*p2)\nendif\n";
  }
  t.loop += "z = w + c\n{stays(z)}";
  return t;
}

TypeText zzpower(TypeValues& v) {
  double k = std::trunc(v.p[2]);
  if (!(std::fabs(k) < 2147483648.0)) return too_large("a power of", k);
  TypeText t;
  t.loop = power_lines("a", "z", static_cast<long>(k)) +
           "if (real(z) == 0 && imag(z) == 0)\nb = 0\nelse\nb = "
           "exp(log(z)*z)\nendif\nz = a + b + c\n{stays(z)}";
  return t;
}

namespace {

// The coefficient of Mark Peterson's types, base^(k - 1) for k = P3.
std::string marks_coefficient(double p3, const std::string& base) {
  double k = std::trunc(p3);
  if (k > 3) {
    if (!(k < 2147483648.0)) k = 2147483647.0;
    return power_lines("a", base, static_cast<long>(k) - 1);
  }
  if (k == 3) return "a = sqr(" + base + ")\n";
  if (k == 2) return "a = " + base + "\n";
  return "a = 1\n";
}

}  // namespace
TypeText marksmandel(TypeValues& v) {
  TypeText t;
  t.init = "c = pixel\n" + marks_coefficient(v.p[2], "z");
  t.loop = "z = sqr(z)*a + c\n{stays(z)}";
  return t;
}

TypeText marksjulia(TypeValues& v) {
  if (v.release < 1825) v.p[2] = v.p[2] == 0 ? 2 : v.p[2] + 1;
  TypeText t;
  t.init = "c = p1\n" + marks_coefficient(v.p[2], "c");
  t.loop = "z = sqr(z)*a + c\n{stays(z)}";
  return t;
}

namespace {

// Newton's method for z^d - 1; the basins colour by the root reached.
TypeText newton(TypeValues& v, bool basin) {
  std::optional<long> d = degree(v.p[0]);
  if (!d) return too_large("a degree of", v.p[0]);
  if (*d < 2) *d = 3;
  const double threshold = 0.3 * kPi / *d;
  const std::string thr = formula_number(threshold);
  const bool stripes = basin && v.p[1] != 0;
  TypeText t;
  t.init = stripes ? "n = 0" : "";
  t.loop = power_lines("t", "z", *d - 1) +
           "w = t*z\n"
           "dw = real((real(w) - 1)*(real(w) - 1) + imag(w)*imag(w))\n";
  if (stripes) t.loop += "n = n + 1\n";
  t.loop += "if (dw < " + thr + ")\n";
  if (basin) {
    // The first root near the z the step started from; none counts 1.
    t.loop += "k = 1\n";
    for (long i = 0; i < *d; ++i) {
      double angle = i * (2 * kPi) / static_cast<double>(*d);
      std::string rx = formula_number(std::cos(angle));
      std::string ry = formula_number(std::sin(angle));
      t.loop += std::string(i == 0 ? "if" : "elseif") + " ((" + rx +
                " - real(z))*(" + rx + " - real(z)) + (" + ry +
                " - imag(z))*(" + ry + " - imag(z)) < " + thr + ")\n";
      t.loop += "k = " + std::to_string(1 + (stripes ? i & 7 : i)) +
                (stripes ? " + 8*(n - 2*floor(n/2))" : "") + "\n";
    }
    t.loop += "endif\n";
    t.stop_count = "k";
  }
  const std::string d1 = formula_number(static_cast<double>(*d - 1) / *d);
  const std::string rd = formula_number(1.0 / *d);
  t.loop +=
      "z = w\ngo = 0\nelse\n"
      "nx = real(" +
      d1 + "*real(w) + " + rd +
      ")\n"
      "ny = real(imag(w)*" +
      d1 +
      ")\n"
      "m = real(real(t)*real(t) + imag(t)*imag(t))\n"
      "if (m < " FLOAT_MIN
      ")\nz = nx + flip(ny)\ngo = 0\nelse\nm = real(1/m)\n"
      "z = real(m*(nx*real(t) + ny*imag(t))) + "
      "flip(m*(ny*real(t) - nx*imag(t)))\ngo = 1\nendif\nendif\ngo";
  return t;
}

}  // namespace
TypeText newton_count(TypeValues& v) {
  return newton(v, false);
}
TypeText newtbasin(TypeValues& v) {
  return newton(v, true);
}

namespace {

// Newton's method for z^D - R with complex D and R.
TypeText complex_newton(TypeValues& v, bool basin) {
  if (v.p[0] == 0 && v.p[1] == 0 && v.p[2] == 0 && v.p[3] == 0) {
    // Fractint keeps the degree and root it had: at first 3 and 1.
    v.p[0] = 3;
    v.p[2] = 1;
  }
  TypeText t;
  t.init = "cd1 = p1 - 1";
  t.loop =
      "if (real(z) == 0 && imag(z) == 0)\nt = 0\nelse\nt = "
      "exp(log(z)*cd1)\nendif\n"
      "w = t*z\ner = w - p2\n"
      "if (real(er)*real(er) + imag(er)*imag(er) < 0.001)\n";
  if (basin) {
    t.loop +=
        "zz = z\nif (abs(imag(z)) < 0.01)\nzz = real(z)\nendif\n"
        "lz = log(zz)*p1\nm = real(imag(lz)/(2*pi))\nk = trunc(m)\n"
        "if (abs(m - k) > 0.5)\nif (m < 0)\nk = k - 1\nelse\nk = k + "
        "1\nendif\nendif\n"
        "k = k + 2\nif (k < 0)\nk = k + 128\nendif\n"
        "if (k == 0)\nk = 1\nendif\n";
    t.stop_count = "k";
  }
  t.loop += "z = w\ngo = 0\nelse\nu = w*cd1 + p2\nv = t*p1\nz = u*" +
            reciprocal("v") + "\ngo = 1\nendif\ngo";
  return t;
}

}  // namespace
TypeText complexnewton(TypeValues& v) {
  return complex_newton(v, false);
}
TypeText complexbasin(TypeValues& v) {
  return complex_newton(v, true);
}

TypeText halley(TypeValues& v) {
  std::optional<long> a = degree(v.p[0]);
  if (!a) return too_large("a degree of", v.p[0]);
  if (*a < 2) *a = 2;
  TypeText t;
  t.init = "rl = imag(p1) + flip(imag(p2))";
  t.loop = "x1 = z\n" + repeated("x1 = z*x1", *a - 2) +
           "xa = z*x1\nxb = z*xa\nfx = xb - z\n"
           "f2 = " +
           formula_number(static_cast<double>(*a + 1) * *a) +
           "*x1\n"
           "f1 = " +
           formula_number(static_cast<double>(*a + 1)) +
           "*xa - 1\n"
           "h1 = f2*fx\nhd = f1 + f1\nh1 = h1*" +
           reciprocal("hd") + "\nh2 = f1 - h1\nh2 = fx*" + reciprocal("h2") +
           "\n"
           "h2 = rl*h2\nzn = z - h2\n"
           "go = (abs(|zn| - |z|) < real(p2)) == 0\nz = zn\ngo";
  return t;
}

TypeText unity(TypeValues& v) {
  TypeText t;
  t.loop =
      "x = real(z)\ny = imag(z)\nr = real(x*x + y*y)\n"
      "go = (r > 2 || abs(r - 1) < " +
      formula_number(v.pixel_step) +
      ") == 0\n"
      "if (go)\ny = real((2 - r)*x)\nx = real((2 - r)*y)\nz = x + "
      "flip(y)\nendif\ngo";
  t.differences.push_back("unity follows the pixel size of the screen");
  return t;
}

TypeText volterra_lotka(TypeValues& v) {
  for (int k = 0; k < 2; ++k) v.p[k] = std::clamp(v.p[k], 0.0, 1.0);
  TypeText t;
  t.init = "hf = real(p1)/2\npp = imag(p1)";
  t.loop =
      "x = real(z)\ny = imag(z)\nxy = real(x*y)\nu = real(x - xy)\n"
      "w = real(-y + xy)\na = real(x + pp*u)\nb = real(y + pp*w)\n"
      "ab = real(a*b)\n"
      "z = real(x + hf*(u + (a - ab))) + flip(y + hf*(w + (-b + ab)))\n"
      "{stays(z)}";
  return t;
}

// The inner Julia set test of escher_julia is a loop of up to maxiter
// steps within each step; written out up to this many, which keeps the
// values each count hands on within what POV-Ray's functions take.
constexpr int32_t kMostEscherSteps = 10;

TypeText escher_julia(TypeValues& v) {
  int32_t steps = std::min(v.maxiter, kMostEscherSteps);
  TypeText t;
  t.init = "n = 0";
  // Fractint stops the inner orbit where it escapes; going on changes no
  // answer, as an escape once made is kept.
  t.loop =
      "zn = sqr(z)\nox = real(real(zn)*15)\noy = real(imag(zn)*15)\n"
      "sx = real(ox*ox)\nsy = real(oy*oy)\nes = 0\n" +
      repeated(
          "nx = real(sx - sy + real(p1))\nny = real(2*ox*oy + imag(p1))\n"
          "sx = real(nx*nx)\nsy = real(ny*ny)\nes = es + (sx + sy > {B})\n"
          "ox = nx\noy = ny",
          steps) +
      "n = n + 1\nz = zn\nif (es > 0)\nk = n\ngo = {stays(z)}\nelse\n"
      "k = 3*n - 255*floor(3*n/255) + 1\ngo = 0\nendif\ngo";
  t.stop_count = "k";
  if (steps < v.maxiter) {
    t.differences.push_back("escher_julia's inner test cut at " +
                            std::to_string(steps) + " steps");
  }
  return t;
}

TypeText circle(TypeValues&) {
  TypeText t;
  t.loop =
      "i = trunc(real(p1)*(real(z)*real(z) + imag(z)*imag(z)))\n"
      "k = i - 256*trunc(i/256)\nif (k == 0)\nk = 1\nendif\nk >= maxit";
  t.stop_count = "k";
  return t;
}

TypeText popcornjul(TypeValues& v) {
  TypeText t;
  if (v.release <= 1960) {
    t.loop =
        "x = real(z)\ny = imag(z)\n"
        "tx = real(real(sin(3*x))/real(cos(3*x)) + x)\n"
        "ty = real(real(sin(3*y))/real(cos(3*y)) + y)\n"
        "nx = real(x - real(p1)*sin(ty))\nny = real(y - real(p1)*sin(tx))\n"
        "z = nx + flip(ny)\n(nx*nx + ny*ny >= {B}) == 0";
    return t;
  }
  t.loop =
      "x = real(z)\ny = imag(z)\n"
      "ax = fn1(fn2(p2*y) + y)*p1\nay = fn3(fn4(p2*x) + x)*p1\n"
      "nx = real(x - real(ax) - imag(ay))\nny = real(y - real(ay) - "
      "imag(ax))\n"
      "z = nx + flip(ny)\n"
      "(nx*nx + ny*ny >= {B} || abs(nx) > {rootB} || abs(ny) > {rootB}) == "
      "0";
  return t;
}

// The frothy basin: an attractor of three (or six) points, told apart by
// the segment an orbit falls on, colours the basins with shades of their
// own.
TypeText frothybasin(TypeValues& v) {
  constexpr double kCriticalA = 1.028713768218725;
  constexpr double kSlope = 1.732050807568877193;
  const bool book = v.release <= 1821;
  const bool twice = book ? v.p[0] == 6 || v.p[0] == 2 : v.p[0] == 2;
  const bool alternate = std::trunc(v.p[1]) != 0;
  double a, tx[5], lx[5], rx[5];
  int attractors;
  if (book) {
    a = 1.02871376822;
    const double t[] = {0, -1.04368901270, 1.33928675524, -0.339286755220,
                        -0.339286755220};
    const double l[] = {0, 0.07639837810, -1.11508950586, -0.27580275066,
                        -0.27580275066};
    const double r[] = {0, 0.96729063460, -0.22419724936, 0.61508950585,
                        0.61508950585};
    std::copy(t, t + 5, tx);
    std::copy(l, l + 5, lx);
    std::copy(r, r + 5, rx);
    attractors = twice ? 6 : 3;
  } else {
    a = v.p[2];
    auto top = [&](double x) { return x * x - x - 3 * a * a / 4; };
    tx[1] = top(0.5);
    for (int k = 2; k <= 4; ++k) tx[k] = top(tx[k - 1]);
    for (int k = 1; k <= 4; ++k) {
      lx[k] = -tx[k] / 2 - a / 2 * kSlope / 2;
      rx[k] = -tx[k] / 2 + a / 2 * kSlope / 2;
    }
    attractors = std::fabs(a) <= kCriticalA ? (twice ? 6 : 3) : (twice ? 3 : 2);
  }
  const int shades = 255 / std::max(3, attractors);
  auto n = [](double x) { return formula_number(x); };
  const std::string A = n(a), close = "0.000001";
  auto pick = [&](int single, int doubled) {
    return "k = " + std::to_string(twice ? doubled : single) + "\n";
  };
  const bool few = (!twice && attractors == 2) || (twice && attractors == 3);
  std::string capture =
      "if (abs(" + n(a / 2) + " - y) < " + close + " && x >= " + n(tx[1]) +
      " && x <= " + n(tx[2]) + ")\n" +
      (few ? "k = 1\n"
           : "if (x <= " + n(tx[3]) + ")\nk = 1\nelseif (x >= " + n(tx[4]) +
                 ")\n" + pick(1, 2) + "endif\n") +
      "elseif (abs(" + n(kSlope) + "*x - " + A + " - y) < " + close +
      " && x <= " + n(rx[1]) + " && x >= " + n(rx[2]) + ")\n" +
      (few ? pick(2, 3)
           : "if (x >= " + n(rx[3]) + ")\n" + pick(2, 4) +
                 "elseif (x <= " + n(rx[4]) + ")\n" + pick(3, 6) + "endif\n") +
      "elseif (abs(" + n(-kSlope) + "*x - " + A + " - y) < " + close +
      " && x <= " + n(lx[1]) + " && x >= " + n(lx[2]) + ")\n" +
      (few ? pick(2, 2)
           : "if (x >= " + n(lx[3]) + ")\n" + pick(3, 5) +
                 "elseif (x <= " + n(lx[4]) + ")\n" + pick(2, 3) + "endif\n") +
      "endif\n";
  const std::string map = "nx = real(x*x - y*y - x - " + A +
                          "*y)\ny = real(y + ((x + x)*y - " + A +
                          "*x))\nx = nx\n";
  // One count of Fractint's loop: it ends where z has left the bailout
  // before a map, or where a map has brought it onto an attractor.
  const std::string count =
      "if (dn == 0)\nif (|z| >= " + n(std::max(v.bailout.value, 7.0)) +
      ")\ndn = 1\nelse\nx = real(z)\ny = imag(z)\n" + map + (twice ? map : "") +
      "z = x + flip(y)\nn = n + 1\n" + capture + "dn = k > 0\nendif\nendif\n";
  const std::string sh = std::to_string(shades);
  TypeText t;
  // The initialisation makes Fractint's first count, so that the orbit's
  // counts make all of Fractint's.
  t.init = "n = 0\nk = 0\ndn = 0\n" + count;
  t.loop =
      count + "col = 0\nif (k > 0)\n" +
      (alternate ? "col = floor(" + sh + "*n/maxit)\n"
                 : "col = n\nif (n > " + sh + ")\ncol = " + sh + "\nendif\n") +
      "if (col == 0)\ncol = 1\nendif\ncol = col + " + sh +
      "*(k - 1)\nendif\ndn == 0";
  t.stop_count = "col";
  return t;
}

}  // namespace builders
