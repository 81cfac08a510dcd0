// The formula language's complex arithmetic and functions as real
// operations of an orbit program, computed as Fractint's maintained
// descendant computes them (the sheet of functions gives each definition).
#ifndef VINTAREX_FORMULA_COMPLEX_OPS_H_
#define VINTAREX_FORMULA_COMPLEX_OPS_H_

#include <cstdint>

#include "formula/ast.h"
#include "formula/functions.h"
#include "formula/orbit_builder.h"

/// A complex value: the nodes of its real and imaginary parts.
struct CValue {
  int re = 0, im = 0;
};

/// What an operation leaves besides its value: the overflow flag (a node
/// that is 1 once a division by zero or the like has happened) and
/// LastSqr, which sqr() sets.
struct Effects {
  int overflow;
  CValue last_sqr;
};

/// Builds complex operations on `builder`, for an entry saved for
/// `release` (some results at zero depend on it).
class ComplexOps {
 public:
  ComplexOps(OrbitBuilder& builder, int32_t release);

  CValue constant(double re, double im);
  CValue add(CValue a, CValue b);
  CValue sub(CValue a, CValue b);
  CValue mul(CValue a, CValue b);
  CValue neg(CValue a);
  CValue div(CValue a, CValue b, Effects& effects);
  CValue power(CValue a, CValue b, Effects& effects);
  /// |a|: (x^2 + y^2, 0).
  CValue modulus(CValue a);
  /// A comparison of real parts, or && and ||: (1, 0) or (0, 0).
  CValue binary_logic(BinaryOp op, CValue a, CValue b);
  /// 1 when the real part of `a` is not 0 (a value that is not a number
  /// counts as not 0), else 0.
  int truth(CValue a);
  /// `when_true` where the node `truth` is 1, else `when_false`.
  CValue choose(int truth, CValue when_true, CValue when_false);
  /// 1 where either of two 0-or-1 nodes is 1.
  int either(int a, int b);
  /// A function other than fn1 to fn4 and srand.
  CValue call(Function function, CValue a, Effects& effects);

  OrbitBuilder& builder() { return b_; }

 private:
  int tiny(int value);
  // sin, cos, sinh or cosh of v as Fractint's descendant takes them: an
  // infinite or undefined sinh or cosh is 1, the sine and cosine of an
  // undefined argument 0 and 1.
  int trig_part(Op op, int v);
  // 1 - truth: 1 where a 0-or-1 node is 0.
  int neither(int truth);
  CValue square(CValue a);
  CValue log(CValue a);
  CValue exp(CValue a);
  CValue sqrt(CValue a);
  CValue trig_quotient(Function function, CValue a, Effects& effects);
  CValue atanh(CValue a, Effects& effects);
  CValue atan(CValue a, Effects& effects);
  CValue each_part(Op op, CValue a);
  // 1 - a as Fractint's inverse functions make it: the imaginary part
  // negated, so that a real a gives -0 there and picks the root below the
  // real axis.
  CValue one_minus(CValue a);

  OrbitBuilder& b_;
  int32_t release_;
};

#endif  // VINTAREX_FORMULA_COMPLEX_OPS_H_
