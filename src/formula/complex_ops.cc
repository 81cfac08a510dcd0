/*
 * Writes complex arithmetic as nodes of an orbit program: a CValue is a pair of node numbers, and
 * each operation adds nodes to the shared builder instead of computing a number. Where a result
 * depends on a value known only when the program runs, both sides are built and a select picks
 * one. Operations that divide by a value that may be zero, and some powers of zero, add a 0-or-1
 * condition to the caller's Effects, whose overflow gathers them through either(). Constant
 * operands are noticed while building, which leaves out needless nodes.
 */
#include "formula/complex_ops.h"

#include <cfloat>

namespace {

// The largest modulus Fractint gives a division by zero.
constexpr double kOverflowValue = 1e300;

// Below this an exp() result is taken as 0.
constexpr double kLowestExponent = -690;

// The largest argument whose sinh and cosh are finite.
constexpr double kLargestHyperbolic = 710.47586007394386;

// The release from which 0 raised to a power stops the orbit.
constexpr int32_t kZeroPowerOverflowRelease = 1900;

}  // namespace

// The release decides what power() does with a base of 0.
ComplexOps::ComplexOps(OrbitBuilder& builder, int32_t release)
    : b_(builder), release_(release) {}

CValue ComplexOps::constant(double re, double im) {
  return CValue{b_.constant(re), b_.constant(im)};
}

CValue ComplexOps::add(CValue a, CValue c) {
  return CValue{b_.add(a.re, c.re), b_.add(a.im, c.im)};
}

CValue ComplexOps::sub(CValue a, CValue c) {
  return CValue{b_.sub(a.re, c.re), b_.sub(a.im, c.im)};
}

CValue ComplexOps::neg(CValue a) {
  return CValue{b_.neg(a.re), b_.neg(a.im)};
}

// Skipping these products changes results as well as saving nodes: with an infinite a.im and a
// real c, a.im * 0 would make the real part a NaN.
CValue ComplexOps::mul(CValue a, CValue c) {
  // A real operand skips the products with its zero imaginary part.
  if (b_.is_constant(c.im, 0.0) || b_.is_constant(c.im, -0.0)) {
    return CValue{b_.mul(a.re, c.re), b_.mul(a.im, c.re)};
  }
  if (b_.is_constant(a.im, 0.0) || b_.is_constant(a.im, -0.0)) {
    return CValue{b_.mul(a.re, c.re), b_.mul(a.re, c.im)};
  }
  return CValue{b_.sub(b_.mul(a.re, c.re), b_.mul(a.im, c.im)),
                b_.add(b_.mul(a.re, c.im), b_.mul(a.im, c.re))};
}

// Gives 1 for a value up to DBL_MIN and 0 above it or for a NaN. The callers pass a squared
// modulus or an absolute value, so 1 means zero or nearly so.
int ComplexOps::tiny(int value) {
  return b_.select4(b_.sub(value, b_.constant(DBL_MIN)), b_.constant(1),
                    b_.constant(1), b_.constant(0));
}

// The or of two values that must be 0 or 1: for 1 and 1 the select sees 1.5, for 0 and 0 it sees
// -0.5, and only a negative value gives 0. The shortcuts keep a condition that is still the
// constant 0 from adding nodes.
int ComplexOps::either(int a, int c) {
  if (b_.is_constant(a, 0.0)) return c;
  if (b_.is_constant(c, 0.0)) return a;
  if (b_.is_constant(a, 1.0) || b_.is_constant(c, 1.0)) return b_.constant(1);
  return b_.select(b_.sub(b_.add(a, c), b_.constant(0.5)), b_.constant(0),
                   b_.constant(1));
}

// A truth of 0 becomes -0.5, which selects when_false, and 1 becomes 0.5, which selects when_true.
// Both values are computed whichever is taken, so a division by zero in the other one is simply
// dropped.
CValue ComplexOps::choose(int truth, CValue when_true, CValue when_false) {
  int at = b_.sub(truth, b_.constant(0.5));
  return CValue{b_.select(at, when_false.re, when_true.re),
                b_.select(at, when_false.im, when_true.im)};
}

CValue ComplexOps::div(CValue a, CValue v, Effects& effects) {
  int d = b_.add(b_.mul(v.re, v.re), b_.mul(v.im, v.im));
  // The square is tested, not the divisor itself: 1e-160 squares to 1e-320, which is below
  // DBL_MIN, and so counts as zero.
  int t = tiny(d);
  // A real divisor divides each part; any other, w * (x, -y) / |v|^2.
  CValue q{b_.div(a.re, v.re), b_.div(a.im, v.re)};
  if (!b_.is_constant(v.im, 0.0) && !b_.is_constant(v.im, -0.0)) {
    // For (4, 2) / (1, 1), d is 2 and the product is (4, 2) * (0.5, -0.5) = (3, -1).
    CValue general = mul(a, CValue{b_.div(v.re, d), b_.div(b_.neg(v.im), d)});
    int real = b_.select4(v.im, b_.constant(0), b_.constant(1), b_.constant(0));
    q = choose(real, q, general);
  }
  // The overflow is recorded apart from the value, so the quotient below stays a finite number
  // even where the divisor is zero.
  effects.overflow = either(effects.overflow, t);
  return choose(t, constant(kOverflowValue, kOverflowValue), q);
}

// No root is taken: (3, 4) gives (25, 0).
CValue ComplexOps::modulus(CValue a) {
  return CValue{b_.add(b_.mul(a.re, a.re), b_.mul(a.im, a.im)), b_.constant(0)};
}

// Only the real part counts, so (0, 5) is false.
int ComplexOps::truth(CValue a) {
  // A comparison already gives 1 or 0.
  const Node& node = b_.nodes()[a.re];
  if (node.op == Op::kSelect || node.op == Op::kSelect4) {
    bool zero_or_one = true;
    // Operand 0 is the value the select tests; its possible results begin at 1.
    for (int k = 1; k < operand_count(node.op); ++k) {
      int arg = node.args[k];
      if (!b_.is_constant(arg, 0.0) && !b_.is_constant(arg, 1.0)) {
        zero_or_one = false;
      }
    }
    if (zero_or_one) return a.re;
  }
  // Any value but 0 is true, a NaN too, since it takes the last branch.
  return b_.select4(a.re, b_.constant(1), b_.constant(0), b_.constant(1));
}

// Comparisons look at the real parts alone, through the sign of their difference. A NaN takes the
// last branch of a select4, so it is neither equal nor less or equal, but it is unequal.
CValue ComplexOps::binary_logic(BinaryOp op, CValue a, CValue c) {
  int one = b_.constant(1), zero = b_.constant(0);
  int value = zero;
  switch (op) {
    case BinaryOp::kLess:
      value = b_.select(b_.sub(a.re, c.re), one, zero);
      break;
    case BinaryOp::kLessEqual:
      value = b_.select4(b_.sub(a.re, c.re), one, one, zero);
      break;
    case BinaryOp::kGreater:
      value = b_.select(b_.sub(c.re, a.re), one, zero);
      break;
    case BinaryOp::kGreaterEqual:
      // The operands are swapped, not the branches, so that a NaN still ends in the last one and
      // gives 0.
      value = b_.select4(b_.sub(c.re, a.re), one, one, zero);
      break;
    case BinaryOp::kEqual:
      value = b_.select4(b_.sub(a.re, c.re), zero, one, zero);
      break;
    case BinaryOp::kNotEqual:
      value = b_.select4(b_.sub(a.re, c.re), one, zero, one);
      break;
    case BinaryOp::kAnd:
      value = b_.mul(truth(a), truth(c));
      break;
    case BinaryOp::kOr:
      value = either(truth(a), truth(c));
      break;
    default:
      break;
  }
  // The constant zero lets a later mul() or div() take its short form for a real operand.
  return CValue{value, zero};
}

// (3, 4) gives (-7, 24). This leaves last_sqr alone; call() sets it for sqr, so the squares inside
// asin or acosh do not disturb it.
CValue ComplexOps::square(CValue a) {
  return CValue{b_.sub(b_.mul(a.re, a.re), b_.mul(a.im, a.im)),
                b_.mul(b_.mul(b_.constant(2), a.re), a.im)};
}

CValue ComplexOps::log(CValue a) {
  int m = b_.add(b_.mul(a.re, a.re), b_.mul(a.im, a.im));
  // The logarithm of 0 is taken as 0 instead of minus infinity. The test is on the squared
  // modulus, so 1e-170, whose square underflows to 0, gives 0 too.
  int zero = b_.select4(m, b_.constant(0), b_.constant(1), b_.constant(0));
  CValue l{b_.apply(Op::kLn, b_.apply(Op::kSqrt, m)),
           b_.apply(Op::kAtan2, a.im, a.re)};
  return choose(zero, constant(0, 0), l);
}

CValue ComplexOps::exp(CValue a) {
  // A real part of -691 makes the tested sum -1, which selects 0. Nothing limits the other end:
  // past about 709.8, e is infinite.
  int e = b_.select(b_.add(a.re, b_.constant(-kLowestExponent)), b_.constant(0),
                    b_.apply(Op::kExp, a.re));
  return CValue{b_.mul(e, b_.apply(Op::kCos, a.im)),
                b_.mul(e, b_.apply(Op::kSin, a.im))};
}

// Takes the root of the modulus and half the angle: (-4, 0) has m = 16, r = 2 and half of pi as
// its angle, which gives about (0, 2). The half angle stays within a quarter turn of 0, so this is
// the root whose real part is not negative.
CValue ComplexOps::sqrt(CValue a) {
  int m = b_.add(b_.mul(a.re, a.re), b_.mul(a.im, a.im));
  int zero = b_.select4(m, b_.constant(0), b_.constant(1), b_.constant(0));
  int r = b_.apply(Op::kSqrt, b_.apply(Op::kSqrt, m));
  int angle = b_.mul(b_.apply(Op::kAtan2, a.im, a.re), b_.constant(0.5));
  CValue root{b_.mul(r, b_.apply(Op::kCos, angle)),
              b_.mul(r, b_.apply(Op::kSin, angle))};
  return choose(zero, constant(0, 0), root);
}

// Computes e^(c log a), with the cases that formula would miss or round chosen around it. The base
// of 0 is chosen last and so overrides the others.
CValue ComplexOps::power(CValue a, CValue c, Effects& effects) {
  int is_zero = [&] {
    int x = b_.select4(a.re, b_.constant(0), b_.constant(1), b_.constant(0));
    int y = b_.select4(a.im, b_.constant(0), b_.constant(1), b_.constant(0));
    return b_.mul(x, y);
  }();
  auto equals = [&](CValue v, double re) {
    return b_.mul(
        b_.select4(b_.sub(v.re, b_.constant(re)), b_.constant(0),
                   b_.constant(1), b_.constant(0)),
        b_.select4(v.im, b_.constant(0), b_.constant(1), b_.constant(0)));
  };
  // An exponent of 1 gives the base itself, without the rounding of a logarithm and an
  // exponential. Both tests also ask for a zero imaginary part.
  int exponent_zero = equals(c, 0), exponent_one = equals(c, 1);
  CValue general = exp(mul(c, log(a)));
  CValue computed =
      choose(exponent_zero, constant(1, 0), choose(exponent_one, a, general));
  CValue at_zero;
  // In these releases every power of 0 is 0 and raises overflow, 0^0 included. In earlier ones 0^0
  // is 1, other powers are 0, and overflow is left as it was.
  if (release_ >= kZeroPowerOverflowRelease) {
    at_zero = constant(0, 0);
    effects.overflow = either(effects.overflow, is_zero);
  } else {
    at_zero = choose(exponent_zero, constant(1, 0), constant(0, 0));
  }
  return choose(is_zero, at_zero, computed);
}

CValue ComplexOps::one_minus(CValue a) {
  return CValue{b_.sub(b_.constant(1), a.re), b_.neg(a.im)};
}

CValue ComplexOps::each_part(Op op, CValue a) {
  return CValue{b_.apply(op, a.re), b_.apply(op, a.im)};
}

// Keeps infinities and NaNs out of the products built from these parts: beyond its limit sin gives
// 0, while cos, sinh and cosh give 1. A sinh of 800 is thus 1.
int ComplexOps::trig_part(Op op, int v) {
  bool hyperbolic = op == Op::kSinh || op == Op::kCosh;
  int limit = b_.constant(hyperbolic ? kLargestHyperbolic : DBL_MAX);
  int instead = b_.constant(op == Op::kSin ? 0 : 1);
  int value = b_.apply(op, v);
  // A value beyond the limit, or not a number, takes the last branch.
  return b_.select4(b_.sub(b_.apply(Op::kAbs, v), limit), value, value,
                    instead);
}

// Uses the formulas of the doubled angle, such as tan(x + iy) = (sin 2x + i sinh 2y) / (cos 2x +
// cosh 2y). At x = pi/4, y = 0 that is 1 / (0 + 1) = 1. Each case uses four of the eight parts.
CValue ComplexOps::trig_quotient(Function f, CValue a, Effects& effects) {
  int two = b_.constant(2);
  int u = b_.mul(two, a.re), v = b_.mul(two, a.im);
  int sin_u = trig_part(Op::kSin, u), cos_u = trig_part(Op::kCos, u);
  int sinh_v = trig_part(Op::kSinh, v), cosh_v = trig_part(Op::kCosh, v);
  int sinh_u = trig_part(Op::kSinh, u), cosh_u = trig_part(Op::kCosh, u);
  int sin_v = trig_part(Op::kSin, v), cos_v = trig_part(Op::kCos, v);
  int d, re, im;
  switch (f) {
    case Function::kTan:
      d = b_.add(cos_u, cosh_v), re = sin_u, im = sinh_v;
      break;
    case Function::kTanh:
      d = b_.add(cosh_u, cos_v), re = sinh_u, im = sin_v;
      break;
    case Function::kCotan:
      d = b_.sub(cosh_v, cos_u), re = sin_u, im = b_.neg(sinh_v);
      break;
    default:  // cotanh
      d = b_.sub(cosh_u, cos_v), re = sinh_u, im = b_.neg(sin_v);
      break;
  }
  int t = tiny(b_.apply(Op::kAbs, d));
  effects.overflow = either(effects.overflow, t);
  // Where the denominator vanishes the result is the doubled operand: cotan of 0 has d = 1 - 1 and
  // gives (0, 0), with overflow raised.
  return choose(t, CValue{u, v}, CValue{b_.div(re, d), b_.div(im, d)});
}

// Chooses among four cases in this order: the imaginary axis, the points 1 and -1, the real
// numbers between them, and the general 0.5 log((1 + a) / (1 - a)).
CValue ComplexOps::atanh(CValue a, Effects& effects) {
  int one = b_.constant(1), zero = b_.constant(0);
  auto is = [&](int value, double target) {
    return b_.select4(b_.sub(value, b_.constant(target)), zero, one, zero);
  };
  int x_zero = is(a.re, 0);
  int y_zero = is(a.im, 0);
  int x_abs = b_.apply(Op::kAbs, a.re);
  // The function is infinite at 1 and -1, so there the operand itself is given back.
  int unit = b_.mul(y_zero, is(x_abs, 1));
  int inside = b_.mul(y_zero, b_.select(b_.sub(x_abs, one), one, zero));
  // On this axis atanh(iy) is i atan(y), and atan2 with 1 as its second argument is atan.
  CValue on_axis{zero, b_.apply(Op::kAtan2, a.im, one)};
  CValue real{
      b_.mul(b_.constant(0.5),
             b_.apply(Op::kLn, b_.div(b_.add(one, a.re), b_.sub(one, a.re)))),
      zero};
  // The general quotient is computed for every operand, so its overflow is gathered apart from the
  // caller's until the case is known.
  Effects general_effects{b_.constant(0), effects.last_sqr};
  CValue general =
      mul(constant(0.5, 0),
          log(div(add(constant(1, 0), a), one_minus(a), general_effects)));
  // A division by zero counts only where its branch is taken.
  int taken = b_.mul(b_.mul(neither(x_zero), neither(unit)), neither(inside));
  effects.overflow =
      either(effects.overflow, b_.mul(taken, general_effects.overflow));
  return choose(x_zero, on_axis,
                choose(unit, a, choose(inside, real, general)));
}

// The not of one truth value, which must be exactly 0 or 1.
int ComplexOps::neither(int truth) {
  return b_.sub(b_.constant(1), truth);
}

// Chooses zero first, then the real axis, the imaginary axis and the general (i/2) log((1 - iz) /
// (1 + iz)).
CValue ComplexOps::atan(CValue a, Effects& effects) {
  int one = b_.constant(1), zero = b_.constant(0);
  auto is_zero = [&](int value) { return b_.select4(value, zero, one, zero); };
  int x_zero = is_zero(a.re), y_zero = is_zero(a.im);
  CValue real_axis{b_.apply(Op::kAtan2, a.re, one), zero};
  Effects axis_effects{zero, effects.last_sqr};
  // On the imaginary axis atan(iy) is i atanh(y), and the next line multiplies by i. atan of (0,
  // 1) therefore gives (0, 1) back, as atanh gives 1 for 1.
  CValue w = atanh(CValue{a.im, zero}, axis_effects);
  CValue imag_axis{b_.neg(w.im), w.re};
  CValue iz{b_.neg(a.im), a.re};
  Effects general_effects{zero, effects.last_sqr};
  CValue general =
      mul(constant(0, 0.5),
          log(div(one_minus(iz), add(constant(1, 0), iz), general_effects)));
  // A division by zero counts only where its branch is taken.
  int on_imag_axis = b_.mul(x_zero, neither(y_zero));
  int off_axes = b_.mul(neither(x_zero), neither(y_zero));
  effects.overflow = either(effects.overflow,
                            either(b_.mul(on_imag_axis, axis_effects.overflow),
                                   b_.mul(off_axes, general_effects.overflow)));
  return choose(b_.mul(x_zero, y_zero), constant(0, 0),
                choose(y_zero, real_axis, choose(x_zero, imag_axis, general)));
}

CValue ComplexOps::call(Function f, CValue a, Effects& effects) {
  // The real part is a_op(x) b_op(y) and the imaginary part c_op(x) d_op(y), negated on request:
  // sin is sin x cosh y + i cos x sinh y.
  auto trig = [&](Op a_op, Op b_op, Op c_op, Op d_op, bool negate) {
    int im = b_.mul(trig_part(c_op, a.re), trig_part(d_op, a.im));
    return CValue{b_.mul(trig_part(a_op, a.re), trig_part(b_op, a.im)),
                  negate ? b_.neg(im) : im};
  };
  int zero = b_.constant(0);
  switch (f) {
    case Function::kSin:
      return trig(Op::kSin, Op::kCosh, Op::kCos, Op::kSinh, false);
    case Function::kCos:
      return trig(Op::kCos, Op::kCosh, Op::kSin, Op::kSinh, true);
    // The cosine without its minus sign, that is, its conjugate.
    case Function::kCosxx:
      return trig(Op::kCos, Op::kCosh, Op::kSin, Op::kSinh, false);
    case Function::kSinh:
      return trig(Op::kSinh, Op::kCos, Op::kCosh, Op::kSin, false);
    case Function::kCosh:
      return trig(Op::kCosh, Op::kCos, Op::kSinh, Op::kSin, false);
    case Function::kTan:
    case Function::kTanh:
    case Function::kCotan:
    case Function::kCotanh:
      return trig_quotient(f, a, effects);
    case Function::kExp:
      return exp(a);
    case Function::kLog:
      return log(a);
    case Function::kSqr:
      // The squared modulus is kept for whatever reads last_sqr afterwards, so the latest sqr
      // built replaces the one before.
      effects.last_sqr = modulus(a);
      return square(a);
    case Function::kSqrt:
      return sqrt(a);
    case Function::kRecip: {
      int d = b_.add(b_.mul(a.re, a.re), b_.mul(a.im, a.im));
      int t = tiny(d);
      effects.overflow = either(effects.overflow, t);
      // Unlike div(), a zero operand is given back unchanged, with overflow raised.
      return choose(t, a, CValue{b_.div(a.re, d), b_.div(b_.neg(a.im), d)});
    }
    case Function::kIdent:
      return a;
    case Function::kFlip:
      return CValue{a.im, a.re};
    case Function::kConj:
      return CValue{a.re, b_.neg(a.im)};
    case Function::kZero:
      return constant(0, 0);
    case Function::kOne:
      return constant(1, 0);
    case Function::kReal:
      return CValue{a.re, zero};
    case Function::kImag:
      return CValue{a.im, zero};
    case Function::kAbs:
      return each_part(Op::kAbs, a);
    case Function::kCabs:
      return CValue{b_.apply(Op::kSqrt, modulus(a).re), zero};
    case Function::kFloor:
      return each_part(Op::kFloor, a);
    case Function::kCeil:
      return each_part(Op::kCeil, a);
    case Function::kTrunc:
      return each_part(Op::kTrunc, a);
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    case Function::kRound: {
      int half = b_.constant(0.5);
      return CValue{b_.apply(Op::kFloor, b_.add(a.re, half)),
                    b_.apply(Op::kFloor, b_.add(a.im, half))};
    }
    case Function::kAsin: {
      CValue iz{b_.neg(a.im), a.re};
      // asin z is -i log(iz + sqrt(1 - z^2)); the swap of parts below, with one sign changed,
      // multiplies by -i.
      CValue w = log(add(iz, sqrt(one_minus(square(a)))));
      return CValue{w.im, b_.neg(w.re)};
    }
    case Function::kAcos: {
      // acos z is -i log(z + sqrt(z^2 - 1)). For z = 0 the root is i, its logarithm (0, pi/2), and
      // the result pi/2.
      CValue w = log(add(a, sqrt(sub(square(a), constant(1, 0)))));
      return CValue{w.im, b_.neg(w.re)};
    }
    case Function::kAsinh:
      return log(add(a, sqrt(add(square(a), constant(1, 0)))));
    case Function::kAcosh:
      return log(add(a, sqrt(sub(square(a), constant(1, 0)))));
    case Function::kAtanh:
      return atanh(a, effects);
    case Function::kAtan:
      return atan(a, effects);
    default:
      // srand and the fn slots are resolved before a call is built.
      return a;
  }
}
