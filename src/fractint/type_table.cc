/*
 * Turns a built-in escape-time type and its parameters into formula text: an initialisation and a
 * loop whose last expression is true while the orbit goes on. The types sit in a table whose rows
 * hold fixed text, a builder, or both. type_text runs the builder first, takes from the row
 * whatever part the builder left empty, and at the end replaces the placeholders in braces by
 * tests against the bailout. Builders get the parameter values by reference and some correct them
 * in place, so the values must be read after the text is built, not before.
 */
#include "fractint/type_table.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The largest degree written out, where a type multiplies z by itself as
// often as its parameter says: a degree far beyond would make more
// operations than an orbit may have.
constexpr double kMostDegree = 100;

// The smallest normal float, below which some types stop a division.
#define FLOAT_MIN "1.1754943508222875e-38"

// `count` copies of `line`, each on a line of its own.
std::string repeated(const std::string& line, long count) {
  // A count of 0 gives an empty text, which the callers rely on: at degree 2, phoenix and halley
  // ask for 0 further multiplications.
  std::string text;
  for (long k = 0; k < count; ++k) text += line + "\n";
  return text;
}

// 1/v as Fractint computes it, by dividing each part by |v|^2; a zero v
// sets the overflow flag, which stops the orbit.
std::string reciprocal(const std::string& v) {
  // In formula text |v| is already the squared modulus, so v = 3 + 4i gives 3/25 and -4/25, that
  // is 0.12 - 0.16i. The operand is pasted in four times, so pass the name of a variable rather
  // than a long expression.
  return "(real(" + v + ")/|" + v + "| + flip(-imag(" + v + ")/|" + v + "|))";
}

// Fractint's integer power of a complex value by repeated squaring, with
// the reciprocal of a negative power (0 gives 1e10 + 1e10i): lines that set
// `out` to `base` raised to `k`, using variables that start with `out`.
std::string power_lines(const std::string& out, const std::string& base,
                        long k) {
  // A negative power is built as the positive one in a variable of its own, then inverted. The
  // recursion goes one level deep, since -k is positive; callers keep |k| below 2^31, so the
  // negation cannot overflow.
  if (k < 0) {
    std::string t = out + "n";
    return power_lines(t, base, -k) + "if (|" + t + "| == 0)\n" + out +
           " = (1e10, 1e10)\nelse\n" + out + " = " + reciprocal(t) +
           "\nendif\n";
  }
  // The second variable runs through base, base^2, base^4 and so on, while `out` collects those
  // whose bit is set in k. For k = 5, `out` starts as z, skips z^2 and takes z^4, giving z^5; for
  // k = 0 it stays 1. `out` must not be the variable `base` names, because it is written before
  // `base` is read for the last time.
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
  // The comparison is negated so that NaN, which compares false with everything, is refused as
  // well. The bound applies before the cut: 100.5 is refused, while 2.9 becomes 2 and -2.9 becomes
  // -2.
  if (!(std::fabs(p) <= kMostDegree)) return std::nullopt;
  return static_cast<long>(std::trunc(p));
}

// The result carries an error and no texts; type_text hands it back as soon as it sees the error,
// without falling back on the row.
TypeText too_large(const char* what, double value) {
  char number[32];
  std::snprintf(number, sizeof number, "%.17g", value);
  TypeText text;
  text.error =
      std::string(what) + " " + number + " is more than can be written out";
  return text;
}

// ---- The types whose texts depend on their parameters. ----

TypeText julia(TypeValues& v) {
  // Fractint counts from -1 for the Julia set: its first step is made
  // before the first count, and only the general loop tests it.
  TypeText t;
  // Sets c before the first step uses it, and ends in a test of its own, so the outcome of that
  // first step is known apart from those of the loop.
  t.init = "c = p1\nz = sqr(z) + c\n{stays(z)}";
  t.loop = "z = sqr(z) + c\n{stays(z)}";
  t.start_tested = v.general_loop;
  return t;
}

// mandelfn and lambdafn test the z a step starts from, by a rule that
// depends on the function.
TypeText lambda_fn(TypeValues& v, bool lambda) {
  // Leaves the initialisation empty, so that the row supplies c: the pixel for mandelfn, P1 for
  // lambdafn.
  Function f = v.slots[0];
  std::string stop;
  if (f == Function::kExp) {
    // Releases after 20.02 use the tighter limits.
    bool tight = v.release > 2002;
    // With the tight limits and the default bailout of 64 the last condition adds nothing, as a
    // real part of 64 is already past 8. It matters for a bailout below 8, or with the wide limit
    // of 640, where it stops only points whose cosine is not negative.
    stop = std::string("abs(imag(z)) >= ") + (tight ? "1000" : "1e8") +
           " || abs(real(z)) >= " + (tight ? "8" : "640") +
           " || (real(z) >= {B} && cos(imag(z)) >= 0)";
  } else if (f == Function::kSin || f == Function::kCosxx ||
             (lambda && f == Function::kCos)) {
    // These functions grow with the imaginary part and stay bounded along the real axis, so that
    // part alone is tested. For mandelfn, cos is not among them and falls through to the last
    // branch, which tests both parts.
    stop = "abs(imag(z)) >= {rootB}";
  } else if (f == Function::kSinh || f == Function::kCosh) {
    // The hyperbolic functions grow along the real axis instead, so the test is on the other part.
    stop = "abs(real(z)) >= {rootB}";
  } else {
    stop = "abs(real(z)) >= {rootB} || abs(imag(z)) >= {rootB}";
  }
  TypeText t;
  // The step stands inside the condition, so a z that fails the test is left as it was and the
  // orbit ends on it, not on the value after it.
  t.loop = "go = (" + stop + ") == 0\nif (go)\nz = c*fn1(z)\nendif\ngo";
  return t;
}
TypeText mandelfn(TypeValues& v) {
  return lambda_fn(v, false);
}
TypeText lambdafn(TypeValues& v) {
  return lambda_fn(v, true);
}

// manfn+exp and julfn+exp stop before a step from a large real part.
const char kFnPlusExp[] = R"(go = (abs(real(z)) >= 640) == 0
if (go)
z = fn1(z) + (exp(z) + c)
go = {stays(z)}
endif
go)";

// The phoenix types: z' = z^2 + p + q y, or higher powers of z, with y the
// z before. `p` and `q` are set by the initialisation.
TypeText phoenix(TypeValues& v, const std::string& init, bool complex,
                 int degree_param) {
  // The index of the degree depends on the type: the real forms keep p and q in P1 and the degree
  // in the real part of P2, the complex forms use P1 and P2 for p and q and so take the degree
  // from P3.
  std::optional<long> n = degree(v.p[degree_param]);
  if (!n) return too_large("a degree of", v.p[degree_param]);
  // Degrees from -2 to 1 all mean the plain square. What remains is 0, at least 2, or at most -3,
  // and the branches below count on that for their numbers of multiplications.
  if (*n < 2 && *n > -3) *n = 0;
  TypeText t;
  t.init = init + "\nzp = 0";
  if (*n == 0 && !complex) {
    t.loop = "zn = sqr(z) + p + q*zp\n";
  } else if (*n == 0) {
    // The same step as for real p and q, written out by parts: z^2 + p + q*zp with a full complex
    // product for q*zp.
    t.loop =
        "x = real(z)\ny = imag(z)\n"
        "zn = real(x*x - y*y + real(p) + real(q)*real(zp) - imag(q)*imag(zp))"
        " + flip(x*y + x*y + imag(p) + real(q)*imag(zp) + imag(q)*real(zp))\n";
  } else if (*n >= 2) {
    // t reaches z^(n-1), so the step is z^n + p*z^(n-1) + q*zp. For n = 3 there is one
    // multiplication, t = z^2, and the result is z^3 + p*z^2 + q*zp.
    t.loop =
        "t = z\n" + repeated("t = z*t", *n - 2) + "zn = t*(z + p) + q*zp\n";
  } else {
    // Here t reaches z^(|n|-2) and the step is z^|n| + p*z^(|n|-2) + q*zp. For n = -3 nothing is
    // repeated and the result is z^3 + p*z + q*zp; for n = -4 it is z^4 + p*z^2 + q*zp.
    t.loop = "s = z*z\nt = z\n" + repeated("t = z*t", -*n - 3) +
             "zn = t*(s + p) + q*zp\n";
  }
  // zp has to take the old z before z is overwritten; the other way round both would hold the new
  // value and the memory of the step before would be lost.
  t.loop += "zp = z\nz = zn\n{stays(z)}";
  return t;
}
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
  // The bound keeps the cast to long within range where long has 32 bits. An infinite power passes
  // the test for a whole number but fails this one, and so goes to the exponential form, as does
  // NaN or a power with an imaginary part.
  if (v.p[3] == 0 && k == std::trunc(k) && std::fabs(k) < 2147483648.0) {
    t.loop = power_lines("w", "z", static_cast<long>(k));
  } else {
    // log has no finite value at 0, so a zero z is given the power 0 outright.
    t.loop =
        "if (real(z) == 0 && imag(z) == 0)\nw = 0\nelse\nw = "
        "exp(log(z)*p2)\nendif\n";
  }
  t.loop += "z = w + c\n{stays(z)}";
  return t;
}

TypeText zzpower(TypeValues& v) {
  // Unlike zpower, this type drops the fraction, so 2.7 counts as 2, and has no exponential form
  // to fall back on; a power beyond the bound, or NaN, therefore ends in an error.
  double k = std::trunc(v.p[2]);
  if (!(std::fabs(k) < 2147483648.0)) return too_large("a power of", k);
  TypeText t;
  // The step is z^k + z^z + c. Both powers are worked out from the old z before z is assigned, and
  // z^z is taken as 0 where z is 0.
  t.loop = power_lines("a", "z", static_cast<long>(k)) +
           "if (real(z) == 0 && imag(z) == 0)\nb = 0\nelse\nb = "
           "exp(log(z)*z)\nendif\nz = a + b + c\n{stays(z)}";
  return t;
}

// The coefficient of Mark Peterson's types, base^(k - 1) for k = P3.
std::string marks_coefficient(double p3, const std::string& base) {
  // The exponent is one less than the whole part of P3: 3 gives the square of the base, 5 its
  // fourth power. Anything below 2, negative values and NaN included, gives the constant 1 and not
  // a reciprocal. Very large values are held at the largest 32-bit integer before the cast.
  double k = std::trunc(p3);
  if (k > 3) {
    if (!(k < 2147483648.0)) k = 2147483647.0;
    return power_lines("a", base, static_cast<long>(k) - 1);
  }
  if (k == 3) return "a = sqr(" + base + ")\n";
  if (k == 2) return "a = " + base + "\n";
  return "a = 1\n";
}
TypeText marksmandel(TypeValues& v) {
  TypeText t;
  // The coefficient comes from z as the orbit starts, not from c, and is fixed before the loop; it
  // does not follow z as the orbit moves.
  t.init = "c = pixel\n" + marks_coefficient(v.p[2], "z");
  t.loop = "z = sqr(z)*a + c\n{stays(z)}";
  return t;
}

TypeText marksjulia(TypeValues& v) {
  // Before release 18.25 the parameter was the exponent itself, with 0 taken as 1. So 0 and 1 both
  // become 2, giving a = c, and 3 becomes 4, giving a = c^3. The shift is made in the caller's
  // values, so a set of old values must be built from once; a second pass would shift it again.
  if (v.release < 1825) v.p[2] = v.p[2] == 0 ? 2 : v.p[2] + 1;
  TypeText t;
  t.init = "c = p1\n" + marks_coefficient(v.p[2], "c");
  t.loop = "z = sqr(z)*a + c\n{stays(z)}";
  return t;
}

// Newton's method for z^d - 1; the basins colour by the root reached.
TypeText newton(TypeValues& v, bool basin) {
  std::optional<long> d = degree(v.p[0]);
  if (!d) return too_large("a degree of", v.p[0]);
  if (*d < 2) *d = 3;
  // One limit serves two tests, both on squared distances: of z^d from 1, and of z from a root.
  // For d = 3 it is about 0.314.
  const double threshold = 0.3 * kPi / *d;
  const std::string thr = formula_number(threshold);
  const bool stripes = basin && v.p[1] != 0;
  TypeText t;
  // The step counter is needed for the stripes alone; without them the loop does not mention n.
  t.init = stripes ? "n = 0" : "";
  // t is z^(d-1) and w is z^d; both are used again below for the Newton step, so a step needs just
  // one power. dw is the squared distance of w from 1.
  t.loop = power_lines("t", "z", *d - 1) +
           "w = t*z\n"
           "dw = real((real(w) - 1)*(real(w) - 1) + imag(w)*imag(w))\n";
  if (stripes) t.loop += "n = n + 1\n";
  t.loop += "if (dw < " + thr + ")\n";
  if (basin) {
    // The first root near the z the step started from; none counts 1.
    t.loop += "k = 1\n";
    for (long i = 0; i < *d; ++i) {
      // The roots of z^d = 1 lie evenly on the unit circle, starting at 1 on the real axis. They
      // are written into the text as numbers, one branch for each root.
      double angle = i * (2 * kPi) / static_cast<double>(*d);
      std::string rx = formula_number(std::cos(angle));
      std::string ry = formula_number(std::sin(angle));
      t.loop += std::string(i == 0 ? "if" : "elseif") + " ((" + rx +
                " - real(z))*(" + rx + " - real(z)) + (" + ry +
                " - imag(z))*(" + ry + " - imag(z)) < " + thr + ")\n";
      // Without stripes root i is coloured 1 + i. With them the roots share eight colours, and odd
      // steps add 8: root 9 reached at step 3 gives 1 + 1 + 8 = 10.
      t.loop += "k = " + std::to_string(1 + (stripes ? i & 7 : i)) +
                (stripes ? " + 8*(n - 2*floor(n/2))" : "") + "\n";
    }
    t.loop += "endif\n";
    t.stop_count = "k";
  }
  // Newton's step is ((d-1)*w + 1)/(d*t). Dividing the numerator by d beforehand leaves two
  // constants, 2/3 and 1/3 for d = 3.
  const std::string d1 = formula_number(static_cast<double>(*d - 1) / *d);
  const std::string rd = formula_number(1.0 / *d);
  // Three ways out: near a root the orbit stops on w; where |t| is too small to divide by, as at z
  // = 0, it stops on the undivided numerator; otherwise the numerator is divided by t, through its
  // conjugate and 1/|t|, and the orbit goes on.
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
TypeText newton_count(TypeValues& v) {
  return newton(v, false);
}
TypeText newtbasin(TypeValues& v) {
  return newton(v, true);
}

// Newton's method for z^D - R with complex D and R.
TypeText complex_newton(TypeValues& v, bool basin) {
  if (v.p[0] == 0 && v.p[1] == 0 && v.p[2] == 0 && v.p[3] == 0) {
    // Fractint keeps the degree and root it had: at first 3 and 1.
    v.p[0] = 3;
    v.p[2] = 1;
  }
  TypeText t;
  // The degree less one does not change along the orbit, so it is worked out once. It serves both
  // as the exponent and as a factor in the Newton step.
  t.init = "cd1 = p1 - 1";
  t.loop =
      "if (real(z) == 0 && imag(z) == 0)\nt = 0\nelse\nt = "
      "exp(log(z)*cd1)\nendif\n"
      "w = t*z\ner = w - p2\n"
      "if (real(er)*real(er) + imag(er)*imag(er) < 0.001)\n";
  if (basin) {
    // The angle of z^D, counted in whole turns, tells which root was reached. m is rounded to the
    // nearest whole number, then moved by 2 to leave room for negative turns: m = 1.7 gives 4,
    // while m = -2.8 gives -3, then -1, then 127. A result of 0 becomes 1. A small imaginary part
    // is dropped first, so that rounding noise about the negative real axis cannot flip the sign
    // of the angle.
    t.loop +=
        "zz = z\nif (abs(imag(z)) < 0.01)\nzz = real(z)\nendif\n"
        "lz = log(zz)*p1\nm = real(imag(lz)/(2*pi))\nk = trunc(m)\n"
        "if (abs(m - k) > 0.5)\nif (m < 0)\nk = k - 1\nelse\nk = k + "
        "1\nendif\nendif\n"
        "k = k + 2\nif (k < 0)\nk = k + 128\nendif\n"
        "if (k == 0)\nk = 1\nendif\n";
    t.stop_count = "k";
  }
  // The step is ((D-1)*z^D + R)/(D*z^(D-1)), with t and w still holding the powers of the old z.
  t.loop += "z = w\ngo = 0\nelse\nu = w*cd1 + p2\nv = t*p1\nz = u*" +
            reciprocal("v") + "\ngo = 1\nendif\ngo";
  return t;
}
TypeText complexnewton(TypeValues& v) {
  return complex_newton(v, false);
}
TypeText complexbasin(TypeValues& v) {
  return complex_newton(v, true);
}

TypeText halley(TypeValues& v) {
  std::optional<long> a = degree(v.p[0]);
  if (!a) return too_large("a degree of", v.p[0]);
  // The degree must be at least 2, or the count of a - 2 multiplications below would be negative.
  if (*a < 2) *a = 2;
  TypeText t;
  // The relaxation factor is put together from the imaginary parts of both parameters; the real
  // parts hold the degree and the limit that ends the orbit.
  t.init = "rl = imag(p1) + flip(imag(p2))";
  // Halley's method for z^(a+1) - z. For a = 6, x1 is z^5, fx is z^7 - z, f1 is 7z^6 - 1 and f2 is
  // 42z^5; the correction is fx/(f1 - f2*fx/(2*f1)), times the relaxation factor. The orbit ends
  // when the squared modulus changes by less than the limit, so the comparison has to come before
  // z takes the new value.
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
  // Both new parts come from the old x: the line for x reads the y set just before it, and the old
  // y counts through r alone. From z = 0.5, r is 0.25, y becomes 0.875 and x becomes 1.53125.
  // Exchanging the two lines would change the picture.
  t.loop =
      "x = real(z)\ny = imag(z)\nr = real(x*x + y*y)\n"
      "go = (r > 2 || abs(r - 1) < " +
      formula_number(v.pixel_step) +
      ") == 0\n"
      "if (go)\ny = real((2 - r)*x)\nx = real((2 - r)*y)\nz = x + "
      "flip(y)\nendif\ngo";
  // The width of the band around the unit circle is the pixel step, written into the text as a
  // number, so the picture depends on the resolution it is built for.
  t.differences.push_back("unity follows the pixel size of the screen");
  return t;
}

TypeText volterra_lotka(TypeValues& v) {
  // Clamped in the caller's values, because the initialisation reads them as p1.
  for (int k = 0; k < 2; ++k) v.p[k] = std::clamp(v.p[k], 0.0, 1.0);
  TypeText t;
  // A trial point is taken pp along the slope, and the step then averages the slopes at the old
  // point and at the trial point, which is why the step size is halved here. With both parameters
  // equal, as in the defaults, this is Heun's method.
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
  // The outer orbit squares z; the inner one starts from the squared value times 15 and follows
  // the Julia set of P1. es counts the inner steps found beyond the bailout, and any above 0 means
  // the inner point escaped.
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
  // The colour is made by the text itself. Where the inner point escaped, k is the step count and
  // the orbit goes on under the usual test; otherwise it stops with 3n modulo 255, plus 1, which
  // stays within 1 to 255: n = 100 gives 46.
  t.stop_count = "k";
  if (steps < v.maxiter) {
    t.differences.push_back("escher_julia's inner test cut at " +
                            std::to_string(steps) + " steps");
  }
  return t;
}

TypeText circle(TypeValues&) {
  // The colour is the scaled squared modulus modulo 256, with 0 turned into 1: 200000 times 0.25
  // is 50000, which leaves 80. z does not change, so the orbit either stops at its first step or,
  // where the colour is not below the iteration limit, runs through to the end.
  TypeText t;
  t.loop =
      "i = trunc(real(p1)*(real(z)*real(z) + imag(z)*imag(z)))\n"
      "k = i - 256*trunc(i/256)\nif (k == 0)\nk = 1\nendif\nk >= maxit";
  t.stop_count = "k";
  return t;
}

TypeText popcornjul(TypeValues& v) {
  TypeText t;
  // Up to release 19.60 the functions were fixed, with the tangent written as sine over cosine,
  // and just the real part of P1 counted. Later releases take four functions and complex
  // parameters. In both forms the new parts are worked out from the old x and y before z is put
  // together.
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
  // Up to release 18.21 the constant and the segment ends are fixed figures and P3 is ignored;
  // later ones work them out from P3. The old form also accepts 6 as well as 2 for the doubled
  // map.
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
    // On the line y = a/2 the map keeps y and sends x to x^2 - x - 3a^2/4. Starting from 0.5,
    // where that is smallest, its successive images give the ends of the segment, tx[1] and tx[2],
    // and of the gap within it, tx[3] and tx[4]. Element 0 is unused in all three arrays.
    auto top = [&](double x) { return x * x - x - 3 * a * a / 4; };
    tx[1] = top(0.5);
    for (int k = 2; k <= 4; ++k) tx[k] = top(tx[k - 1]);
    for (int k = 1; k <= 4; ++k) {
      // The other two segments are the first one turned by 120 degrees either way. The turn
      // multiplies x by -1/2, so their ends come in reverse order, and the tests below have index
      // 1 as the upper limit.
      lx[k] = -tx[k] / 2 - a / 2 * kSlope / 2;
      rx[k] = -tx[k] / 2 + a / 2 * kSlope / 2;
    }
    // Up to the critical value there are three attractors, or six when each count applies the map
    // twice; beyond it the numbers are two and three.
    attractors = std::fabs(a) <= kCriticalA ? (twice ? 6 : 3) : (twice ? 3 : 2);
  }
  // The 255 colours are shared out evenly: 85 shades for two or three attractors, 42 for six.
  const int shades = 255 / std::max(3, attractors);
  auto n = [](double x) { return formula_number(x); };
  const std::string A = n(a), close = "0.000001";
  auto pick = [&](int single, int doubled) {
    return "k = " + std::to_string(twice ? doubled : single) + "\n";
  };
  // In these cases a whole segment belongs to one basin; otherwise it is split at its gap. A point
  // inside the gap leaves k at 0, so the orbit goes on.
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
  // One step of z^2 - (1 + ai)*conj(z). The new x waits in nx because the line for y still needs
  // the old one.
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
  // Once dn is set, further counts change nothing, so an orbit finished in the initialisation
  // still gets its colour here. The shade, at least 1 and at most the number per basin, is added
  // to the block of its attractor: with 42 shades, n = 50 and k = 3 give 42 + 84 = 126. An orbit
  // that escaped without capture keeps colour 0.
  t.loop =
      count + "col = 0\nif (k > 0)\n" +
      (alternate ? "col = floor(" + sh + "*n/maxit)\n"
                 : "col = n\nif (n > " + sh + ")\ncol = " + sh + "\nendif\n") +
      "if (col == 0)\ncol = 1\nendif\ncol = col + " + sh +
      "*(k - 1)\nendif\ndn == 0";
  t.stop_count = "col";
  return t;
}

// The magnet Julia sets: Fractint also looks for a second finite
// attractor from z = 0, which the texture does not.
TypeText magnet_julia(TypeValues&) {
  // Sets no texts, so the row's own are used; the builder is there just to report the difference.
  TypeText t;
  t.differences.push_back("a magnet Julia set's second attractor");
  return t;
}

// ---- Loops shared by several types. ----

const char kQuartic[] = R"(w = sqr(z)
if ({escaped(w)})
z = w
go = 0
else
z = sqr(w) + c
go = {stays(z)}
endif
go)";

// The step c*z*(1 - z) by parts: u is the real part of z - z^2 and v the imaginary part.
const char kLambda[] = R"(x = real(z)
y = imag(z)
u = real(x - x*x + y*y)
v = real(-(y*x))
v = v + v + y
z = c*(u + flip(v))
{stays(z)})";

const char kFnZsqrd[] = R"(w = fn1(z)
x = real(z)
y = imag(z)
z = real(real(w) + x*x - y*y + real(c)) + flip(imag(w) + 2*x*y + imag(c))
{stays(z)})";

// The choice compares the squared modulus with the real part of P2, so a value of 8 puts the
// border at a radius of about 2.83. `step` is joined to its neighbours as a string literal and
// must be one; it finds the chosen function's value in w.
#define FN_OR_FN(step)    \
  "if (|z| < real(p2))\n" \
  "w = fn1(z)\n"          \
  "else\n"                \
  "w = fn2(z)\n"          \
  "endif\n" step "\n{stays(z)}"

// The step is (z - 1)*c where the condition holds and (z + 1)*c elsewhere. The condition is a
// string literal and may use x, y, cx and cy, which are set before it.
#define BARNSLEY(condition)                                \
  "x = real(z)\ny = imag(z)\ncx = real(c)\ncy = imag(c)\n" \
  "if (" condition                                         \
  ")\n"                                                    \
  "z = real(x*cx - cx - y*cy) + flip(y*cx - cy + x*cy)\n"  \
  "else\n"                                                 \
  "z = real(x*cx + cx - y*cy) + flip(y*cx + cy + x*cy)\n"  \
  "endif\n{stays(z)}"

// z^2 - 1 to the right of the imaginary axis; elsewhere c times the real part of z is added.
const char kBarnsley3[] = R"(x = real(z)
y = imag(z)
xx = real(x*x)
yy = real(y*y)
xy = real(x*y)
if (x > 0)
z = real(xx - yy - 1) + flip(xy*2)
else
z = real(xx - yy - 1 + real(c)*x) + flip(xy*2 + imag(c)*x)
endif
{stays(z)})";

// The magnet types: a quotient squared, stopped where its divisor
// vanishes, at the bailout, and at the finite attractor 1.
#define MAGNET_TAIL                                                      \
  "d = real(bx*bx + by*by)\n"                                            \
  "if (d < " FLOAT_MIN                                                   \
  ")\n"                                                                  \
  "go = 0\n"                                                             \
  "else\n"                                                               \
  "qx = real((tx*bx + ty*by)/d)\n"                                       \
  "qy = real((ty*bx - tx*by)/d)\n"                                       \
  "nx = real((qx + qy)*(qx - qy))\n"                                     \
  "ny = real(qx*qy)\n"                                                   \
  "ny = ny + ny\n"                                                       \
  "z = nx + flip(ny)\n"                                                  \
  "ax = real((nx - 1)*(nx - 1))\n"                                       \
  "ay = real(ny*ny)\n"                                                   \
  "go = {stays(z)} && (ax < 0.000030517578125 && ay < 0.000030517578125" \
  " && ax + ay < 0.000030517578125) == 0\n"                              \
  "endif\ngo"

// The quotient is (z^2 + c - 1)/(2z + c - 2). The shared tail divides and squares it, and expects
// the numerator in tx, ty and the divisor in bx, by.
const char kMagnet1[] =
    "x = real(z)\ny = imag(z)\ncx = real(c)\ncy = imag(c)\n"
    "tx = real(x*x - y*y + cx - 1)\nty = real(x*y)\nty = ty + ty + cy\n"
    "bx = real(x + x + cx - 2)\nby = real(y + y + cy)\n" MAGNET_TAIL;

// Works out what depends on c alone: kx and ky hold (c-1)(c-2), t1 is 3(c-1) and t2 is 3(c-2). The
// leading line break is needed because the text is joined directly to the assignment of c.
#define MAGNET2_INIT                                                         \
  "\ncm1 = real(c) - 1 + flip(imag(c))\ncm2 = real(c) - 2 + flip(imag(c))\n" \
  "kx = real(real(cm1)*real(cm2) - imag(cm1)*imag(cm2))\n"                   \
  "ky = real(real(cm1)*imag(cm2) + imag(cm1)*real(cm2))\n"                   \
  "t1 = cm1 + (cm1 + cm1)\nt2 = cm2 + (cm2 + cm2)"

// The numerator is z^3 + 3(c-1)z + (c-1)(c-2) and the divisor 3z^2 + 3(c-2)z + (c-1)(c-2) + 1,
// handed to the same tail as in the first magnet type.
const char kMagnet2[] =
    "x = real(z)\ny = imag(z)\nxx = real(x*x)\nyy = real(y*y)\n"
    "tx = real(x*(xx - yy - yy - yy + real(t1)) - y*imag(t1) + kx)\n"
    "ty = real(y*(xx + xx + xx - yy + real(t1)) + x*imag(t1) + ky)\n"
    "bx = real(xx - yy)\n"
    "bx = real(bx + bx + bx + x*real(t2) - y*imag(t2) + kx + 1)\n"
    "by = real(x*y)\nby = by + by\n"
    "by = real(by + by + by + x*imag(t2) + y*real(t2) + ky)\n" MAGNET_TAIL;

// v is built from u, the new real part, and not from that of w, so this is no complex product.
// That is what sets the type apart: written as w*t + c, it would draw the same as marksmandelpwr,
// which shares its initialisation.
const char kTimsError[] = R"(w = fn1(z)
u = real(real(w)*real(t) - imag(w)*imag(t))
v = real(u*imag(t) - imag(w)*real(t))
z = u + flip(v) + c
{stays(z)})";

// t is z^(z-1) for the z the orbit starts from, and 0 for a start at 0; it stays fixed through the
// loop.
const char kMarksPowerInit[] = R"(c = pixel
t = z - 1
if (real(z) == 0 && imag(z) == 0)
t = 0
else
t = exp(log(z)*t)
endif)";

const char kSierpinski[] = R"(x = real(z)
y = imag(z)
zn = x + x + flip(y + y)
if (y > 0.5)
zn = real(zn) + flip(imag(zn) - 1)
elseif (x > 0.5)
zn = real(zn) - 1 + flip(imag(zn))
endif
z = zn
{stays(z)})";

// Squares a quaternion and adds a constant, with the first two components in z and the others in
// w. The test is on the value before the step, and a point that fails keeps it. It compares the
// full four-part sum with the bailout, whatever bailout test is chosen.
const char kQuaternion[] = R"(a0 = real(z)
a1 = imag(z)
a2 = real(w)
a3 = imag(w)
n0 = real(a0*a0 - a1*a1 - a2*a2 - a3*a3 + qc)
n1 = real(2*a0*a1 + qci)
n2 = real(2*a0*a2 + qcj)
n3 = real(2*a0*a3 + qck)
go = (a0*a0 + a1*a1 + a2*a2 + a3*a3 > {B}) == 0
if (go)
z = n0 + flip(n1)
w = n2 + flip(n3)
endif
go)";

// Splits the number into two complex ones, applies the function to both, and joins them again by
// half sums and differences. With the identity as function, (x - k) and (x + k) give back x and k,
// and likewise y and j. Here the test is on the new value, after the step.
const char kHypercomplex[] = R"(x = real(z)
y = imag(z)
j = real(w)
k = imag(w)
ra = fn1(x - k + flip(y + j))
rb = fn1(x + k + flip(y - j))
nx = real((real(ra) + real(rb))/2 + qc)
ny = real((imag(ra) + imag(rb))/2 + qci)
nz = real((imag(ra) - imag(rb))/2 + qcj)
nt = real((real(rb) - real(ra))/2 + qck)
z = nx + flip(ny)
w = nz + flip(nt)
(nx*nx + ny*ny + nz*nz + nt*nt > {B}) == 0)";

// Sets z to 0 itself, as the rows that use this text start from the pixel, which here supplies the
// constant instead.
const char kQuatInit[] =
    "z = 0\nw = 0\nqc = real(pixel)\nqci = imag(pixel)\nqcj = real(p2)\n"
    "qck = imag(p2)";
// Leaves z at the pixel; P3 gives the other two components of the starting point.
const char kQuatJuliaInit[] =
    "w = p3\nqc = real(p1)\nqci = imag(p1)\nqcj = real(p2)\nqck = imag(p2)";

// Fractint's own reciprocal, which gives 1e10 + 1e10i for 0.
const char kSqrRecip[] = R"(w = fn1(z)
if (|w| == 0)
r = (1e10, 1e10)
else
r = (real(w)/|w| + flip(-imag(w)/|w|))
endif
z = sqr(r)
{stays(z)})";

// The coefficient base^(P3 - 1 + iP4), 0 for a base 0.
const char kComplexMarksMandel[] = R"(c = pixel
er = p2 - 1
if (real(pixel) == 0 && imag(pixel) == 0)
a = 0
else
a = exp(log(pixel)*er)
endif)";
// With P2 at its default of 1 the exponent is 0 and the coefficient 1, so the loop is the plain
// z^2 + c unless c is 0.
const char kComplexMarksJulia[] = R"(c = p1
er = p2 - 1
if (real(c) == 0 && imag(c) == 0)
a = 0
else
a = exp(log(c)*er)
endif)";

const char kMarksStep[] = "z = sqr(z)*a + c\n{stays(z)}";
const char kGenericSquare[] = "z = sqr(z) + c\n{stays(z)}";
// The developer's test type: the Mandelbrot step from params=, tested
// against 4 whatever the bailout and its test.
const char kTestPoint[] = "z = sqr(z) + c\n|z| < 4";
// t holds the old z across the step, because zp is still needed in the sum and may take its new
// value only afterwards.
const char kManowar[] = "t = z\nz = sqr(z) + zp + c\nzp = t\n{stays(z)}";

constexpr Arithmetic kInt = Arithmetic::kInteger;
constexpr Arithmetic kI16 = Arithmetic::kInteger16;
constexpr Arithmetic kFlt = Arithmetic::kFloat;
constexpr TypeStart kPix = TypeStart::kPixel;
constexpr TypeStart kMan = TypeStart::kMandel;

// The rows: name, start, initialisation, iteration, builder, defaults of
// P1..., fn slots, bailout, arithmetic, periodicity, own colours.
std::vector<TypeRow> make_rows() {
  // Empty texts are filled by the builder, or stay empty where nothing needs setting up, as for
  // sqr(fn). A row may mix both: mandelfn gives the initialisation here and gets its loop from the
  // builder. A text the builder does supply takes precedence over the row's.
  return {
      // clang-format off
      {"mandel", kMan, "c = pixel", kGenericSquare, nullptr, {}, 0, 4, kInt,
       true, false},
      {"julia", kPix, "", "", julia, {0.3, 0.6}, 0, 4, kInt, true, false},
      {"mandel4", kMan, "c = pixel", kQuartic, nullptr, {}, 0, 4, kInt, true,
       false},
      {"julia4", kPix, "c = p1", kQuartic, nullptr, {0.6, 0.55}, 0, 4, kInt,
       true, false},
      {"manowar", kMan, "c = pixel\nzp = pixel", kManowar, nullptr, {}, 0, 4,
       kInt, true, false},
      {"manowarj", kPix, "c = p1\nzp = pixel", kManowar, nullptr, {}, 0, 4,
       kInt, true, false},
      {"lambda", kPix, "c = p1", kLambda, nullptr, {0.85, 0.6}, 0, 4, kInt,
       true, false},
      {"mandellambda", TypeStart::kHalf, "c = pixel", kLambda, nullptr, {}, 0,
       4, kInt, true, false},
      {"mandelfn", kMan, "c = pixel", "", mandelfn, {}, 1, 64, kI16, true,
       false},
      {"lambdafn", kPix, "c = p1", "", lambdafn, {1, 0.4}, 1, 64, kI16, true,
       false},
      {"sqr(fn)", kPix, "", "z = sqr(fn1(z))\n{stays(z)}", nullptr, {}, 1, 64,
       kI16, true, false},
      {"sqr(1/fn)", kPix, "",
       kSqrRecip,
       nullptr, {}, 1, 64, kI16, true, false},
      {"fn(z*z)", kPix, "", "z = fn1(sqr(z))\n{stays(z)}", nullptr, {}, 1, 4,
       kI16, true, false},
      {"fn*fn", kPix, "", "z = fn1(z)*fn2(z)\n{stays(z)}", nullptr, {}, 2, 64,
       kI16, true, false},
      {"fn+fn", kPix, "", "z = p1*fn1(z) + p2*fn2(z)\n{stays(z)}", nullptr,
       {1, 0, 1, 0}, 2, 64, kI16, true, false},
      {"fn*z+z", kPix, "", "z = z*(p1*fn1(z)) + p2*z\n{stays(z)}", nullptr,
       {1, 0, 1, 0}, 1, 64, kInt, true, false},
      {"fn(z)+fn(pix)", kMan, "k = fn2(pixel)*p2", "z = fn1(z) + k\n{stays(z)}",
       nullptr, {0, 0, 1, 0}, 2, 64, kInt, true, false},
      {"manfn+zsqrd", kMan, "c = pixel", kFnZsqrd, nullptr, {}, 1, 4, kI16,
       true, false},
      {"julfn+zsqrd", kPix, "c = p1", kFnZsqrd, nullptr, {-0.5, 0.5}, 1, 4,
       kI16, true, false},
      {"manfn+exp", kMan, "c = pixel", kFnPlusExp, nullptr, {}, 1, 4, kI16,
       true, false},
      {"julfn+exp", kPix, "c = p1", kFnPlusExp, nullptr, {}, 1, 4, kI16, true,
       false},
      {"lambda(fn||fn)", kPix, "c = p1", FN_OR_FN("z = c*w"), nullptr,
       {1, 0.1, 1}, 2, 64, kI16, true, false},
      {"manlam(fn||fn)", kMan, "c = pixel", FN_OR_FN("z = c*w"), nullptr,
       {0, 0, 10}, 2, 64, kI16, true, false},
      {"julia(fn||fn)", kPix, "c = p1", FN_OR_FN("z = w + c"), nullptr,
       {0, 0, 8}, 2, 64, kI16, true, false},
      {"mandel(fn||fn)", kMan, "c = pixel", FN_OR_FN("z = w + c"), nullptr,
       {0, 0, 0.5}, 2, 64, kI16, true, false},
      {"barnsleym1", kMan, "c = pixel", BARNSLEY("x >= 0"), nullptr, {}, 0, 4,
       kInt, true, false},
      {"barnsleyj1", kPix, "c = p1", BARNSLEY("x >= 0"), nullptr, {0.6, 1.1}, 0,
       4, kInt, true, false},
      {"barnsleym2", kMan, "c = pixel", BARNSLEY("x*cy + y*cx >= 0"), nullptr,
       {}, 0, 4, kInt, true, false},
      {"barnsleyj2", kPix, "c = p1", BARNSLEY("x*cy + y*cx >= 0"), nullptr,
       {0.6, 1.1}, 0, 4, kInt, true, false},
      {"barnsleym3", kMan, "c = pixel", kBarnsley3, nullptr, {}, 0, 4, kInt,
       true, false},
      {"barnsleyj3", kPix, "c = p1", kBarnsley3, nullptr, {0.1, 0.36}, 0, 4,
       kInt, true, false},
      {"phoenix", kPix, "", "", phoenix_real, {0.56667, -0.5}, 0, 4, kInt, true,
       false},
      {"mandphoenix", kMan, "", "", mandphoenix, {}, 0, 4, kInt, true, false},
      {"phoenixcplx", kPix, "", "", phoenixcplx, {0.2, 0, 0.3, 0}, 0, 4, kInt,
       true, false},
      {"mandphoenixclx", kMan, "", "", mandphoenixclx, {0, 0, 0.5, 0}, 0, 4,
       kInt, true, false},
      {"magnet1m", TypeStart::kZero, "c = pixel", kMagnet1, nullptr, {}, 0, 100,
       kFlt, true, false},
      {"magnet1j", kPix, "c = p1", kMagnet1, magnet_julia, {}, 0, 100, kFlt,
       true, false},
      {"magnet2m", TypeStart::kZero, "c = pixel" MAGNET2_INIT, kMagnet2,
       nullptr, {}, 0, 100, kFlt, true, false},
      {"magnet2j", kPix, "c = p1" MAGNET2_INIT, kMagnet2, magnet_julia, {}, 0,
       100, kFlt, true, false},
      {"spider", kMan, "c = pixel", "z = sqr(z) + c\nc = c/2 + z\n{stays(z)}",
       nullptr, {}, 0, 4, kInt, true, false},
      {"tetrate", kMan,
       "c = pixel\nlc = log(c)\ncz = real(c) == 0 && imag(c) == 0",
       "if (cz)\nz = 0\nelse\nz = exp(lc*z)\nendif\n{stays(z)}", nullptr, {}, 0,
       4, kFlt, true, false},
      {"manzpower", kMan, "c = pixel", "", zpower, {0, 0, 2, 0}, 0, 4, kInt,
       true, false},
      {"julzpower", kPix, "c = p1", "", zpower, {0.3, 0.6, 2, 0}, 0, 4, kInt,
       true, false},
      {"manzzpwr", kMan, "c = pixel", "", zzpower, {0, 0, 2}, 0, 4, kFlt, true,
       false},
      {"julzzpwr", kPix, "c = p1", "", zzpower, {-0.3, 0.3, 2}, 0, 4, kFlt,
       true, false},
      {"marksmandel", kMan, "", "", marksmandel, {0, 0, 1}, 0, 4, kInt, true,
       false},
      {"marksjulia", kPix, "", "", marksjulia, {0.1, 0.9, 1}, 0, 4, kInt, true,
       false},
      {"cmplxmarksmand", kMan, kComplexMarksMandel, kMarksStep, nullptr,
       {0, 0, 1, 0}, 0, 4, kFlt, true, false},
      {"cmplxmarksjul", kPix, kComplexMarksJulia, kMarksStep, nullptr,
       {0.3, 0.6, 1, 0}, 0, 4, kFlt, true, false},
      {"marksmandelpwr", kMan, kMarksPowerInit, "z = t*fn1(z) + c\n{stays(z)}",
       nullptr, {}, 1, 4, kInt, true, false},
      {"tim's_error", kMan, kMarksPowerInit, kTimsError, nullptr, {}, 1, 4,
       kInt, true, false},
      {"newton", kPix, "", "", newton_count, {3}, 0, 4, kFlt, true, false},
      {"newtbasin", kPix, "", "", newtbasin, {3}, 0, 4, kFlt, true, false},
      {"complexnewton", kPix, "", "", complexnewton, {3, 0, 1, 0}, 0, 4, kFlt,
       false, false},
      {"complexbasin", kPix, "", "", complexbasin, {3, 0, 1, 0}, 0, 4, kFlt,
       false, false},
      {"halley", kPix, "", "", halley, {6, 1, 0.0001}, 0, 4,
       Arithmetic::kSoftware, false, false},
      {"unity", kPix, "", "", unity, {}, 0, 4, kInt, false, false},
      {"sierpinski", kPix, "", kSierpinski, nullptr, {}, 0, 127, kInt, false,
       false},
      {"volterra-lotka", kPix, "", "", volterra_lotka, {0.739, 0.739}, 0, 256,
       kFlt, true, false},
      {"escher_julia", kPix, "", "", escher_julia, {0.32, 0.043}, 0, 4, kFlt,
       true, false},
      {"circle", kPix, "", "", circle, {200000}, 0, 4, kFlt, true, false},
      {"test", TypeStart::kZero, "c = pixel", kTestPoint, nullptr, {}, 0, 4,
       kFlt, true, false},
      {"popcornjul", kPix, "", "", popcornjul, {0.05, 0, 3, 0}, 4, 4, kI16,
       true, false},
      {"frothybasin", kPix, "", "", frothybasin, {1, 0, 1.028713768218725}, 0,
       7, kInt, true, true},
      {"quat", kPix, kQuatInit, kQuaternion, nullptr, {}, 0, 64, kFlt, false,
       false},
      {"quatjul", kPix, kQuatJuliaInit, kQuaternion, nullptr,
       {-0.745, 0, 0.113, 0.05}, 0, 64, kFlt, false, false},
      {"hypercomplex", kPix, kQuatInit, kHypercomplex, nullptr, {}, 1, 64, kFlt,
       false, false},
      {"hypercomplexj", kPix, kQuatJuliaInit, kHypercomplex, nullptr,
       {-0.745, 0, 0.113, 0.05}, 1, 64, kFlt, false, false},
      // clang-format on
  };
}

// The generic test of `v` against the bailout, true where it has escaped.
std::string escaped_text(const std::string& v, const Bailout& bailout) {
  const std::string b = formula_number(bailout.value);
  const std::string x = "real(" + v + ")", y = "imag(" + v + ")";
  const std::string xx = x + "*" + x + " >= " + b;
  const std::string yy = y + "*" + y + " >= " + b;
  // The bailout is compared with squares throughout, so 4 means a radius of 2. For 1.5 + 1.5i it
  // is passed by the modulus test, with 4.5, but not by the real test, with 2.25.
  switch (bailout.test) {
    case BailoutTest::kMod:
      return "|" + v + "| >= " + b;
    case BailoutTest::kReal:
      return xx;
    case BailoutTest::kImag:
      return yy;
    case BailoutTest::kOr:
      return xx + " || " + yy;
    case BailoutTest::kAnd:
      return xx + " && " + yy;
    case BailoutTest::kManh: {
      std::string sum = "(abs(" + x + ") + abs(" + y + "))";
      return sum + "*" + sum + " >= " + b;
    }
    // Unlike the case above, the parts are added with their signs, so they can cancel: 3 - 3i
    // gives 0 here and 36 there.
    case BailoutTest::kManr: {
      std::string sum = "(" + x + " + " + y + ")";
      return sum + "*" + sum + " >= " + b;
    }
  }
  // A value outside the cases counts as not escaped.
  return "0";
}

// Works out the placeholders of a row's text.
std::string expanded(const std::string& text, const Bailout& bailout) {
  // Copies the text and replaces each placeholder on the way. Every opening brace needs its
  // closing one, with no nesting, and a key that is not known vanishes without a message. What has
  // been put in is not scanned again.
  std::string out;
  size_t at = 0;
  for (;;) {
    size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    size_t close = text.find('}', open);
    out += text.substr(at, open - at);
    std::string key = text.substr(open + 1, close - open - 1);
    size_t paren = key.find('(');
    std::string what = key.substr(0, paren);
    // For stays(z) the operand is what stands between the parentheses, z; the length leaves out
    // the closing one.
    std::string operand = paren == std::string::npos
                              ? ""
                              : key.substr(paren + 1, key.size() - paren - 2);
    if (what == "B") {
      out += formula_number(bailout.value);
    } else if (what == "rootB") {
      out += formula_number(std::sqrt(bailout.value));
    } else if (what == "escaped") {
      out += "(" + escaped_text(operand, bailout) + ")";
    } else if (what == "stays") {
      // The parentheses matter, as the test may be two comparisons joined by || or &&, and the
      // comparison with 0 has to apply to the whole.
      out += "(" + escaped_text(operand, bailout) + ") == 0";
    }
    at = close + 1;
  }
  return out + text.substr(at);
}

}  // namespace

std::string formula_number(double value) {
  // The formula text has no words for these values, so they are made by arithmetic: 1e308*10
  // overflows to infinity, and 0 times infinity is NaN.
  if (std::isnan(value)) return "(0*(1e308*10))";
  if (std::isinf(value)) return value > 0 ? "(1e308*10)" : "(-1e308*10)";
  char text[40];
  // Seventeen significant digits are enough to give back the same double when read.
  std::snprintf(text, sizeof text, "%.17g", value);
  // Negative numbers are put in parentheses so that they can follow an operator in the text, as in
  // x - (-2). The sign bit is checked too because -0 is not below 0 but prints with a minus sign.
  return value < 0 || std::signbit(value) ? "(" + std::string(text) + ")"
                                          : text;
}

const std::vector<TypeRow>& type_rows() {
  // Built at the first call and kept until the program ends, so the pointers find_type_row hands
  // out stay valid.
  static const std::vector<TypeRow> rows = make_rows();
  return rows;
}

const TypeRow* find_type_row(const std::string& written) {
  std::string name = written;
  // One trailing asterisk is dropped, so mandel* finds mandel. Otherwise the name must match
  // exactly, case included.
  if (!name.empty() && name.back() == '*') name.pop_back();
  for (const TypeRow& row : type_rows()) {
    if (name == row.name) return &row;
  }
  // Old releases wrote the floating-point forms of the first types so.
  static const char* const kFp[] = {"mandelfp", "juliafp",   "mandel4fp",
                                    "julia4fp", "manowarfp", "manowarjfp"};
  for (const char* fp : kFp) {
    // Without the last two letters each of these six names is in the table, so the second search
    // ends at a row.
    if (name == fp) return find_type_row(name.substr(0, name.size() - 2));
  }
  return nullptr;
}

TypeText type_text(const TypeRow& row, TypeValues& values) {
  TypeText text;
  // The builder has to run before anything else, since it may correct the values.
  if (row.build) {
    text = row.build(values);
  }
  if (!text.error.empty()) return text;
  // The two parts fall back separately, so a builder can set just the loop, as lambda_fn does.
  // Leaving a part empty always means taking the row's.
  if (text.init.empty()) text.init = row.init;
  if (text.loop.empty()) text.loop = row.loop;
  // Placeholders are replaced last, so that they work alike in the rows' texts and in those the
  // builders put together.
  text.init = expanded(text.init, values.bailout);
  text.loop = expanded(text.loop, values.bailout);
  return text;
}
