/*
 * Builds the table of escape-time types in two steps: the rows are listed with their formula
 * texts, and a second pass then marks the rows that follow special colouring rules. The texts come
 * first, as string constants and as macros that paste literals together. An initialisation sets
 * names such as c, a, t or zp, which the iteration paired with it in a row reads on each step, so
 * the two must agree on them. The value of an iteration's last statement tells whether the orbit
 * goes on. Placeholders in braces are still unreplaced in the rows.
 */
#include "fractint/type_rows.h"

#include <string>
#include <utility>

#include "fractint/type_builders.h"

namespace {

// manfn+exp and julfn+exp stop before a step from a large real part.
const char kFnPlusExp[] = R"(go = (abs(real(z)) >= 640) == 0
if (go)
z = fn1(z) + (exp(z) + c)
go = {stays(z)}
endif
go)";

// Raises z to the fourth power by squaring twice, and tests the first square as well. If that has
// escaped, z keeps it and c is not added: from z = 2, w is 4, and if 4 counts as escaped the orbit
// ends at 4 instead of reaching 16 + c. The last line repeats go because the value of the final
// statement decides whether the orbit goes on.
const char kQuartic[] = R"(w = sqr(z)
if ({escaped(w)})
z = w
go = 0
else
z = sqr(w) + c
go = {stays(z)}
endif
go)";

// The step is c*z*(1 - z), worked out in parts: u = x - x^2 + y^2 and v = y - 2xy, the doubling
// done by adding v to itself. For z = 0.5 + 0.5i, u is 0.5 and v is -0.25 - 0.25 + 0.5 = 0, so the
// new z is 0.5*c.
const char kLambda[] = R"(x = real(z)
y = imag(z)
u = real(x - x*x + y*y)
v = real(-(y*x))
v = v + v + y
z = c*(u + flip(v))
{stays(z)})";

// Gives fn1(z) + z^2 + c by parts. The value of fn1 and both parts of z are saved before z is
// overwritten.
const char kFnZsqrd[] = R"(w = fn1(z)
x = real(z)
y = imag(z)
z = real(real(w) + x*x - y*y + real(c)) + flip(imag(w) + 2*x*y + imag(c))
{stays(z)})";

// Chooses fn1 or fn2 by the size of z, then runs the given step on the result w. |z| is the
// squared modulus in this language, so with P3 = 10 a z of 3 (9) takes fn1 and a z of 4 (16) takes
// fn2; equality takes fn2. The step must be a string literal, since it is joined to its neighbours
// at compile time, and it has to assign z, which the closing test reads.
#define FN_OR_FN(step)    \
  "if (|z| < real(p2))\n" \
  "w = fn1(z)\n"          \
  "else\n"                \
  "w = fn2(z)\n"          \
  "endif\n" step "\n{stays(z)}"

// The new z is (z - 1)*c where the condition holds and (z + 1)*c elsewhere. For z = 2 and c = 1 +
// i the first branch gives (2 - 1 - 0) + (0 - 1 + 2)i = 1 + i. The condition must be a string
// literal, and may use x, y, cx and cy because they are set ahead of it; they also keep the old z
// for the assignments.
#define BARNSLEY(condition)                                \
  "x = real(z)\ny = imag(z)\ncx = real(c)\ncy = imag(c)\n" \
  "if (" condition                                         \
  ")\n"                                                    \
  "z = real(x*cx - cx - y*cy) + flip(y*cx - cy + x*cy)\n"  \
  "else\n"                                                 \
  "z = real(x*cx + cx - y*cy) + flip(y*cx + cy + x*cy)\n"  \
  "endif\n{stays(z)}"

// The step is z^2 - 1, with c*x added where x is not positive. At x = 0 the added term vanishes,
// so both branches agree there. From z = -1 with c = 0.1 + 0.36i the second branch gives -0.1 -
// 0.36i.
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

// Sets up the quotient (z^2 + c - 1)/(2z + c - 2): tx and ty are the parts of the numerator, bx
// and by those of the divisor. The shared tail divides, squares and tests, and reads exactly these
// four names. At z = 1 numerator and divisor both equal c, which is why 1 is a fixed point of the
// step.
const char kMagnet1[] =
    "x = real(z)\ny = imag(z)\ncx = real(c)\ncy = imag(c)\n"
    "tx = real(x*x - y*y + cx - 1)\nty = real(x*y)\nty = ty + ty + cy\n"
    "bx = real(x + x + cx - 2)\nby = real(y + y + cy)\n" MAGNET_TAIL;

// Works out once per orbit what the step needs from c: k = (c - 1)(c - 2), t1 = 3(c - 1) and t2 =
// 3(c - 2). They may be kept because the step never changes c. The text starts with a line break
// since it is pasted straight after "c = pixel" or "c = p1", and it reads the c set there.
#define MAGNET2_INIT                                                         \
  "\ncm1 = real(c) - 1 + flip(imag(c))\ncm2 = real(c) - 2 + flip(imag(c))\n" \
  "kx = real(real(cm1)*real(cm2) - imag(cm1)*imag(cm2))\n"                   \
  "ky = real(real(cm1)*imag(cm2) + imag(cm1)*real(cm2))\n"                   \
  "t1 = cm1 + (cm1 + cm1)\nt2 = cm2 + (cm2 + cm2)"

// The numerator is z^3 + t1*z + k and the divisor 3z^2 + t2*z + k + 1, in parts, with the
// multiples of 3 made by repeated addition. kx, ky, t1 and t2 must come from MAGNET2_INIT. Here bx
// and by are built up in stages: by holds xy, then 2xy, then three times that plus the other
// terms, so the order of these lines matters.
const char kMagnet2[] =
    "x = real(z)\ny = imag(z)\nxx = real(x*x)\nyy = real(y*y)\n"
    "tx = real(x*(xx - yy - yy - yy + real(t1)) - y*imag(t1) + kx)\n"
    "ty = real(y*(xx + xx + xx - yy + real(t1)) + x*imag(t1) + ky)\n"
    "bx = real(xx - yy)\n"
    "bx = real(bx + bx + bx + x*real(t2) - y*imag(t2) + kx + 1)\n"
    "by = real(x*y)\nby = by + by\n"
    "by = real(by + by + by + x*imag(t2) + y*real(t2) + ky)\n" MAGNET_TAIL;

// The order of u and v shapes the picture: v is made from the u just computed, not from real(w),
// so the result is not the complex product of w and t. With w = 1 + i and t = 2 + i, u is 1 and v
// is 1*1 - 1*2 = -1, giving 1 - i before c is added, where the product would be 1 + 3i.
const char kTimsError[] = R"(w = fn1(z)
u = real(real(w)*real(t) - imag(w)*imag(t))
v = real(u*imag(t) - imag(w)*real(t))
z = u + flip(v) + c
{stays(z)})";

// Leaves t = z^(z - 1) for the starting z, a factor that stays fixed for the whole orbit. t first
// holds the exponent and is then replaced by the power: z = 2 gives the exponent 1 and the factor
// 2. A start of 0 gets the factor 0, as it has no logarithm.
const char kMarksPowerInit[] = R"(c = pixel
t = z - 1
if (real(z) == 0 && imag(z) == 0)
t = 0
else
t = exp(log(z)*t)
endif)";

// Doubles z and takes 1 off at most one part, the imaginary one first. The tests look at x and y
// from before the doubling: 0.75 + 0.25i doubles to 1.5 + 0.5i, and x > 0.5 brings it to 0.5 +
// 0.5i.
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

// Squares a quaternion and adds the constant qc, qci, qcj, qck; z holds its first two parts and w
// the other two. The sum of squares tested is that of the value before the step, and past the
// bailout z and w stay as they were. A sum equal to the bailout goes on: with 64, a lone part of 8
// still takes the step. It compares with the bailout directly, whatever test the entry asks for.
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

// Splits the four parts into two complex numbers, x - k + (y + j)i and x + k + (y - j)i, applies
// fn1 to each and gets the new parts from half their sums and differences, plus the constant. If j
// and k are 0 both halves are equal, so the last two parts become just qcj and qck. Unlike the
// quaternion step, it always stores the new value and then tests that one.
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

// Mandelbrot-like start: z = 0 replaces the pixel that the rows' start has put in z, and the pixel
// becomes the first two parts of the constant. P3 and P4 supply the other two.
const char kQuatInit[] =
    "z = 0\nw = 0\nqc = real(pixel)\nqci = imag(pixel)\nqcj = real(p2)\n"
    "qck = imag(p2)";
// Julia-like start: z keeps the pixel, P5 and P6 give the other two parts of the starting point,
// and P1 to P4 the constant. The defaults of quatjul thus make the constant -0.745, 0, 0.113,
// 0.05.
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
// The same coefficient with P1 and P2 as the base, so it is equal for all pixels. With the
// defaults the exponent is 1 - 1 = 0 and a is 1, which leaves the plain step z^2 + c.
const char kComplexMarksJulia[] = R"(c = p1
er = p2 - 1
if (real(c) == 0 && imag(c) == 0)
a = 0
else
a = exp(log(c)*er)
endif)";

// Needs both a and c from the initialisation, so it belongs with one of the two texts above.
const char kMarksStep[] = "z = sqr(z)*a + c\n{stays(z)}";
const char kGenericSquare[] = "z = sqr(z) + c\n{stays(z)}";
// The developer's test type: the Mandelbrot step from params=, tested
// against 4 whatever the bailout and its test.
const char kTestPoint[] = "z = sqr(z) + c\n|z| < 4";
// t saves z before the step overwrites it, and zp receives it afterwards for the next step. With c
// = 0 and z = zp = 1, z becomes 2 and zp 1, then z becomes 4 + 1 = 5. The initialisation has to
// set zp.
const char kManowar[] = "t = z\nz = sqr(z) + zp + c\nzp = t\n{stays(z)}";

constexpr Arithmetic kInt = Arithmetic::kInteger;
constexpr Arithmetic kI16 = Arithmetic::kInteger16;
constexpr Arithmetic kFlt = Arithmetic::kFloat;
constexpr TypeStart kPix = TypeStart::kPixel;
constexpr TypeStart kMan = TypeStart::kMandel;

// The rows: name, start, initialisation, iteration, builder, defaults of
// P1..., fn slots, bailout, arithmetic, periodicity, own colours; then, for
// the rows that differ from the rest, the pattern, its exponent, the
// formula, the "fp" form and the rules of old releases and integer mode
// that name it, its functions and whether it has a loop of its own.
}  // namespace

namespace {

// The rules of inside= and finattract= that only some types follow,
// measured in Fractint's pictures: which types start their orbit at
// params= under bof60 and bof61, and which find a finite attractor from
// z = 0 (for julia, lambda, fn(z*z) and sqr(fn) the only one Fractint
// finds; manowarj, fn*fn, fn+fn and fn*z+z take more points for attracted
// than that one, lambdafn one the search from z = 0 does not find).
void mark_colouring_rules(std::vector<TypeRow>& rows) {
  // Both lists find their rows by exact name. A name without a row is passed over silently, so
  // renaming a row means renaming it here too.
  const char* const kBofStart[] = {
      "mandel",   "mandel4",  "manowar", "mandellambda",   "manfn+zsqrd",
      "magnet1m", "magnet2m", "spider",  "marksmandelpwr", "tim's_error"};
  // Rows not named here keep kNone. Of the magnet types, the Julia-like ones also have an
  // attractor searched from 0.
  const std::pair<const char*, FiniteAttractors> kAttractors[] = {
      {"julia", FiniteAttractors::kSearched},
      {"lambda", FiniteAttractors::kSearched},
      {"fn(z*z)", FiniteAttractors::kSearched},
      {"manowarj", FiniteAttractors::kSearched},
      {"sqr(fn)", FiniteAttractors::kSearched},
      {"fn*fn", FiniteAttractors::kSearched},
      {"fn+fn", FiniteAttractors::kSearched},
      {"fn*z+z", FiniteAttractors::kSearched},
      {"magnet1m", FiniteAttractors::kMagnet},
      {"magnet2m", FiniteAttractors::kMagnet},
      {"magnet1j", FiniteAttractors::kMagnetAndSearched},
      {"magnet2j", FiniteAttractors::kMagnetAndSearched},
  };
  // Names are compared as std::string because comparing two const char* would compare addresses,
  // not letters.
  for (TypeRow& row : rows) {
    for (const char* name : kBofStart) {
      if (std::string(row.name) == name) row.bof_start = true;
    }
    for (const auto& [name, attractors] : kAttractors) {
      if (std::string(row.name) == name) row.attractors = attractors;
    }
  }
}

// The rows are filled by position, so a field added in the middle of TypeRow shifts every value
// after it. Fields left off the end take their defaults, and short lists of parameters are filled
// up with 0: {3} means P1 = 3 and the rest 0. A row with a builder has an empty iteration text,
// and one without has nullptr and its own. To reach its functions and own_loop, popcornjul has to
// spell out all the fields before them, even where they equal the defaults.
std::vector<TypeRow> table_rows() {
  return {
      // clang-format off
      {"mandel", kMan, "c = pixel", kGenericSquare, nullptr, {}, 0, 4, kInt,
       true, false, Pattern::kMandel, 2, Formula::kMandel, true},
      {"julia", kPix, "", "", builders::julia, {0.3, 0.6}, 0, 4, kInt, true,
       false, Pattern::kJulia, 2, Formula::kJulia, true},
      {"mandel4", kMan, "c = pixel", kQuartic, nullptr, {}, 0, 4, kInt, true,
       false, Pattern::kMandel, 4, Formula::kMandel4, true},
      {"julia4", kPix, "c = p1", kQuartic, nullptr, {0.6, 0.55}, 0, 4, kInt,
       true, false, Pattern::kJulia, 4, Formula::kJulia4, true},
      {"manowar", kMan, "c = pixel\nzp = pixel", kManowar, nullptr, {}, 0, 4,
       kInt, true, false, Pattern::kOther, 2, Formula::kManowar, true},
      {"manowarj", kPix, "c = p1\nzp = pixel", kManowar, nullptr, {}, 0, 4,
       kInt, true, false, Pattern::kOther, 2, Formula::kManowarJ, true},
      {"lambda", kPix, "c = p1", kLambda, nullptr, {0.85, 0.6}, 0, 4, kInt,
       true, false},
      {"mandellambda", TypeStart::kHalf, "c = pixel", kLambda, nullptr, {}, 0,
       4, kInt, true, false},
      {"mandelfn", kMan, "c = pixel", "", builders::mandelfn, {}, 1, 64, kI16,
       true, false, Pattern::kOther, 2, Formula::kTable, false, true},
      {"lambdafn", kPix, "c = p1", "", builders::lambdafn, {1, 0.4}, 1, 64,
       kI16, true, false, Pattern::kOther, 2, Formula::kTable, false, true},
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
       true, false, Pattern::kOther, 2, Formula::kTable},
      {"julfn+exp", kPix, "c = p1", kFnPlusExp, nullptr, {}, 1, 4, kI16, true,
       false, Pattern::kOther, 2, Formula::kTable},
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
      {"phoenix", kPix, "", "", builders::phoenix_real, {0.56667, -0.5}, 0, 4, kInt, true,
       false},
      {"mandphoenix", kMan, "", "", builders::mandphoenix, {}, 0, 4, kInt, true, false},
      {"phoenixcplx", kPix, "", "", builders::phoenixcplx, {0.2, 0, 0.3, 0}, 0, 4, kInt,
       true, false},
      {"mandphoenixclx", kMan, "", "", builders::mandphoenixclx, {0, 0, 0.5, 0}, 0, 4,
       kInt, true, false},
      {"magnet1m", TypeStart::kZero, "c = pixel", kMagnet1, nullptr, {}, 0, 100,
       kFlt, true, false},
      {"magnet1j", kPix, "c = p1", kMagnet1, nullptr, {}, 0, 100, kFlt,
       true, false},
      {"magnet2m", TypeStart::kZero, "c = pixel" MAGNET2_INIT, kMagnet2,
       nullptr, {}, 0, 100, kFlt, true, false},
      {"magnet2j", kPix, "c = p1" MAGNET2_INIT, kMagnet2, nullptr, {}, 0,
       100, kFlt, true, false},
      {"spider", kMan, "c = pixel", "z = sqr(z) + c\nc = c/2 + z\n{stays(z)}",
       nullptr, {}, 0, 4, kInt, true, false},
      {"tetrate", kMan,
       "c = pixel\nlc = log(c)\ncz = real(c) == 0 && imag(c) == 0",
       "if (cz)\nz = 0\nelse\nz = exp(lc*z)\nendif\n{stays(z)}", nullptr, {}, 0,
       4, kFlt, true, false},
      {"manzpower", kMan, "c = pixel", "", builders::zpower, {0, 0, 2, 0}, 0, 4, kInt,
       true, false},
      {"julzpower", kPix, "c = p1", "", builders::zpower, {0.3, 0.6, 2, 0}, 0, 4, kInt,
       true, false},
      {"manzzpwr", kMan, "c = pixel", "", builders::zzpower, {0, 0, 2}, 0, 4, kFlt, true,
       false},
      {"julzzpwr", kPix, "c = p1", "", builders::zzpower, {-0.3, 0.3, 2}, 0, 4, kFlt,
       true, false},
      {"marksmandel", kMan, "", "", builders::marksmandel, {0, 0, 1}, 0, 4, kInt, true,
       false},
      {"marksjulia", kPix, "", "", builders::marksjulia, {0.1, 0.9, 1}, 0, 4, kInt, true,
       false},
      {"cmplxmarksmand", kMan, kComplexMarksMandel, kMarksStep, nullptr,
       {0, 0, 1, 0}, 0, 4, kFlt, true, false},
      {"cmplxmarksjul", kPix, kComplexMarksJulia, kMarksStep, nullptr,
       {0.3, 0.6, 1, 0}, 0, 4, kFlt, true, false},
      {"marksmandelpwr", kMan, kMarksPowerInit, "z = t*fn1(z) + c\n{stays(z)}",
       nullptr, {}, 1, 4, kInt, true, false},
      {"tim's_error", kMan, kMarksPowerInit, kTimsError, nullptr, {}, 1, 4,
       kInt, true, false},
      {"newton", kPix, "", "", builders::newton_count, {3}, 0, 4, kFlt, true, false},
      {"newtbasin", kPix, "", "", builders::newtbasin, {3}, 0, 4, kFlt, true, false},
      {"complexnewton", kPix, "", "", builders::complexnewton, {3, 0, 1, 0}, 0, 4, kFlt,
       false, false},
      {"complexbasin", kPix, "", "", builders::complexbasin, {3, 0, 1, 0}, 0, 4, kFlt,
       false, false},
      {"halley", kPix, "", "", builders::halley, {6, 1, 0.0001}, 0, 4,
       Arithmetic::kSoftware, false, false},
      {"unity", kPix, "", "", builders::unity, {}, 0, 4, kInt, false, false},
      {"sierpinski", kPix, "", kSierpinski, nullptr, {}, 0, 127, kInt, false,
       false},
      {"volterra-lotka", kPix, "", "", builders::volterra_lotka, {0.739, 0.739}, 0, 256,
       kFlt, true, false},
      {"escher_julia", kPix, "", "", builders::escher_julia, {0.32, 0.043}, 0, 4, kFlt,
       true, false},
      {"circle", kPix, "", "", builders::circle, {200000}, 0, 4, kFlt, true, false},
      // Its own pixel loop checks no period.
      {"test", TypeStart::kZero, "c = pixel", kTestPoint, nullptr, {}, 0, 4,
       kFlt, false, false},
      // Its own loop checks no period.
      {"popcornjul", kPix, "", "", builders::popcornjul, {0.05, 0, 3, 0}, 4, 4,
       kI16, false, false, Pattern::kOther, 2, Formula::kTable, false, false,
       {Function::kSin, Function::kTan, Function::kSin, Function::kTan}, true},
      {"frothybasin", kPix, "", "", builders::frothybasin, {1, 0, 1.028713768218725}, 0,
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

}  // namespace

// Makes a fresh table on each call. The marking has to follow the listing, since no row sets
// bof_start or attractors itself; without it all types would keep false and kNone.
std::vector<TypeRow> make_type_rows() {
  std::vector<TypeRow> rows = table_rows();
  mark_colouring_rules(rows);
  return rows;
}
