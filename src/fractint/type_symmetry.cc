/*
 * Tells which symmetry a type's picture is declared to have, for an entry's parameters and
 * functions. type_symmetry finds the type by name in a fixed table, which holds either a ready
 * answer or a rule that looks at the function slots or at a parameter used as a degree. The rules
 * choose among the constants defined first. Conditions on the other parameters are not tested here
 * but travel with the answer in its Unless member.
 */
#include "fractint/type_symmetry.h"

#include <cmath>
#include <cstring>

namespace {

using Unless = DeclaredSymmetry::Unless;

// Leaves the last member false, so no symmetry made here sets it.
constexpr DeclaredSymmetry symmetry(SymmetryKind kind,
                                    Unless unless = Unless::kNever,
                                    bool pi = false) {
  return DeclaredSymmetry{kind, unless, pi, false};
}

constexpr DeclaredSymmetry kNone{};
constexpr DeclaredSymmetry kX = symmetry(SymmetryKind::kXAxis);
// Names ending in NoParams or NoImag carry a condition under which the symmetry is lost; the
// caller has to apply it to the entry's values.
constexpr DeclaredSymmetry kXNoParams =
    symmetry(SymmetryKind::kXAxis, Unless::kFirstParam);
constexpr DeclaredSymmetry kXNoImag =
    symmetry(SymmetryKind::kXAxis, Unless::kImags);
constexpr DeclaredSymmetry kYNoParams =
    symmetry(SymmetryKind::kYAxis, Unless::kFirstParam);
constexpr DeclaredSymmetry kXY = symmetry(SymmetryKind::kXYAxis);
constexpr DeclaredSymmetry kXYNoParams =
    symmetry(SymmetryKind::kXYAxis, Unless::kFirstParam);
constexpr DeclaredSymmetry kXYNoImag =
    symmetry(SymmetryKind::kXYAxis, Unless::kImags);
constexpr DeclaredSymmetry kOrigin = symmetry(SymmetryKind::kOrigin);
// The four-dimensional types: quaternion Julia sets from a third part of
// the start other than 0, and hypercomplex sets moved by a real part of
// their second parameter, are not mirrored.
constexpr DeclaredSymmetry kOriginNoThird =
    symmetry(SymmetryKind::kOrigin, Unless::kThirdParam);
constexpr DeclaredSymmetry kXNoSecondReal =
    symmetry(SymmetryKind::kXAxis, Unless::kSecondReal);
constexpr DeclaredSymmetry kPi =
    symmetry(SymmetryKind::kOrigin, Unless::kNever, true);

bool is(Function f, std::initializer_list<Function> set) {
  for (Function g : set) {
    if (f == g) return true;
  }
  return false;
}

// The functions with which the types of one function repeat every pi.
bool pi_periodic(Function f) {
  return is(f, {Function::kSin, Function::kCos, Function::kCosxx});
}

// A parameter that is a whole number, as a degree.
bool whole(double v) {
  // The bound of 2^31 also turns away infinities, which equal their own truncation, and a NaN
  // fails the first comparison. So 3 and -4 are whole, 2.5 and 1e10 are not.
  return v == std::trunc(v) && std::fabs(v) < 2147483648.0;
}
bool even(double v) {
  // Zero and negative even numbers count as even, since fmod(-4, 2) is -0, which equals 0.
  return whole(v) && std::fmod(v, 2) == 0;
}

DeclaredSymmetry mandelfn(const TypeValues& v) {
  return is(v.slots[0], {Function::kExp, Function::kLog}) ? kXNoParams
                                                          : kXYNoParams;
}
// Sin, cos and cosxx give the symmetry with period pi, exp and log none, and any other function
// the origin's.
DeclaredSymmetry lambdafn(const TypeValues& v) {
  if (pi_periodic(v.slots[0])) return kPi;
  return is(v.slots[0], {Function::kExp, Function::kLog}) ? kNone : kOrigin;
}
DeclaredSymmetry sqr_fn(const TypeValues& v) {
  return pi_periodic(v.slots[0]) ? kPi : kX;
}
DeclaredSymmetry sqr_recip_fn(const TypeValues& v) {
  return pi_periodic(v.slots[0]) ? kPi : kNone;
}
// The pairs of fn*fn whose pictures show another symmetry than the
// x-axis's.
DeclaredSymmetry fn_times_fn(const TypeValues& v) {
  using F = Function;
  static const struct {
    F fn1, fn2;
    DeclaredSymmetry symmetry;
  } kPairs[] = {
      {F::kSin, F::kSin, kPi},   {F::kSin, F::kCos, kPi},
      {F::kSin, F::kSqr, kXY},   {F::kSinh, F::kSqr, kXY},
      {F::kCosh, F::kSinh, kXY}, {F::kExp, F::kSqr, kXY},
      {F::kSqr, F::kSqr, kXY},
  };
  // The order of the two functions counts: sin with sqr gives kXY, while sqr with sin matches no
  // pair and falls through to kX.
  for (const auto& pair : kPairs) {
    if (v.slots[0] == pair.fn1 && v.slots[1] == pair.fn2) return pair.symmetry;
  }
  return kX;
}
DeclaredSymmetry fn_z_plus_z(const TypeValues& v) {
  return is(v.slots[0], {Function::kCos, Function::kCosxx, Function::kSqr})
             ? kXYNoImag
             : kXNoImag;
}
// Exp in either slot is checked before log, so the pair of exp and log has no symmetry.
DeclaredSymmetry lambda_fn_or_fn(const TypeValues& v) {
  auto either = [&](Function f) { return v.slots[0] == f || v.slots[1] == f; };
  if (either(Function::kExp)) return kNone;
  return either(Function::kLog) ? kX : kOrigin;
}
DeclaredSymmetry mandel_fn_or_fn(const TypeValues& v) {
  return v.slots[0] == Function::kFlip || v.slots[1] == Function::kFlip
             ? kNone
             : kXNoParams;
}
// z^k + c: an odd whole k makes the Mandelbrot-like picture symmetric about
// both axes, an even one the Julia-like about the origin.
DeclaredSymmetry manzpower(const TypeValues& v) {
  // Both tests are needed because a fraction is not even either: 3 gives both axes, while 2 and
  // 2.5 give only the x-axis.
  return whole(v.p[2]) && !even(v.p[2]) ? kXYNoImag : kXNoImag;
}
DeclaredSymmetry julzpower(const TypeValues& v) {
  // P4 is the imaginary part of the exponent and must be 0. The exponent 2 gives the origin's
  // symmetry; 3 and 2.5 give none.
  return v.p[3] == 0 && even(v.p[2]) ? kOrigin : kNone;
}
DeclaredSymmetry marksmandel(const TypeValues& v) {
  // The fraction of P3 is dropped first, so 2.7 counts as 2 and is even; the default of 1 leaves
  // only the x-axis.
  return even(std::trunc(v.p[2])) ? kXYNoParams : kXNoParams;
}
DeclaredSymmetry newton(const TypeValues& v) {
  // The degree is P1 without its fraction, and only multiples of 4 mirror in both axes: 4.9 counts
  // as 4 and gives kXY, 3 and 6 give kX. After the truncation, whole() only turns away values that
  // are too large or not finite.
  double d = std::trunc(v.p[0]);
  return whole(d) && std::fmod(d, 4) == 0 ? kXY : kX;
}
DeclaredSymmetry halley(const TypeValues& v) {
  // Here an even degree is enough for both axes, so the default of 6 gives kXY.
  return even(std::trunc(v.p[0])) ? kXY : kX;
}

// Names must match those of the type rows letter for letter. Where a rule is given, the kNone
// beside it is only a filler and is not read.
const struct {
  const char* name;
  DeclaredSymmetry fixed;
  DeclaredSymmetry (*rule)(const TypeValues&);  // nullptr: `fixed`
} kTypes[] = {
    {"mandel", kXNoParams, nullptr},
    {"julia", kOrigin, nullptr},
    {"mandel4", kXNoParams, nullptr},
    {"julia4", kOrigin, nullptr},
    {"manowar", kXNoParams, nullptr},
    {"mandellambda", kXNoParams, nullptr},
    {"mandelfn", kNone, mandelfn},
    {"lambdafn", kNone, lambdafn},
    {"sqr(fn)", kNone, sqr_fn},
    {"sqr(1/fn)", kNone, sqr_recip_fn},
    {"fn(z*z)", kXY, nullptr},
    {"fn*fn", kNone, fn_times_fn},
    {"fn+fn", kXNoImag, nullptr},
    {"fn*z+z", kNone, fn_z_plus_z},
    {"manfn+zsqrd", kXNoImag, nullptr},
    {"manfn+exp", kXNoImag, nullptr},
    {"julfn+exp", kXNoImag, nullptr},
    {"lambda(fn||fn)", kNone, lambda_fn_or_fn},
    {"manlam(fn||fn)", kXNoParams, nullptr},
    {"julia(fn||fn)", kXNoImag, nullptr},
    {"mandel(fn||fn)", kNone, mandel_fn_or_fn},
    {"barnsleym1", kXYNoParams, nullptr},
    {"barnsleyj1", kOrigin, nullptr},
    {"barnsleym2", kYNoParams, nullptr},
    {"barnsleyj2", kOrigin, nullptr},
    {"barnsleym3", kXNoParams, nullptr},
    {"phoenix", kX, nullptr},
    {"phoenixcplx", kXNoImag, nullptr},
    {"mandphoenixclx", kXNoImag, nullptr},
    {"magnet1m", kXNoParams, nullptr},
    {"magnet1j", kXNoImag, nullptr},
    {"magnet2m", kXNoParams, nullptr},
    {"magnet2j", kXNoImag, nullptr},
    {"spider", kXNoParams, nullptr},
    {"tetrate", kXNoImag, nullptr},
    {"manzpower", kNone, manzpower},
    {"julzpower", kNone, julzpower},
    {"manzzpwr", kXNoParams, nullptr},
    {"marksmandel", kNone, marksmandel},
    {"marksjulia", kOrigin, nullptr},
    {"marksmandelpwr", kXNoParams, nullptr},
    {"tim's_error", kXNoParams, nullptr},
    {"newton", kNone, newton},
    {"halley", kNone, halley},
    {"unity", kXY, nullptr},
    {"escher_julia", kOrigin, nullptr},
    {"circle", kXY, nullptr},
    {"quat", kX, nullptr},
    {"quatjul", kOriginNoThird, nullptr},
    {"hypercomplex", kXNoSecondReal, nullptr},
};

}  // namespace

DeclaredSymmetry type_symmetry(const TypeRow& row, const TypeValues& values) {
  for (const auto& type : kTypes) {
    if (std::strcmp(row.name, type.name) == 0) {
      return type.rule ? type.rule(values) : type.fixed;
    }
  }
  // A type left out of the table, such as lambda or manowarj, is declared to have no symmetry.
  return kNone;
}
