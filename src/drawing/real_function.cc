#include "drawing/real_function.h"

#include <cmath>

#include "formula/complex_ops.h"
#include "formula/orbit_builder.h"
#include "formula/orbit_eval.h"

RealFunction real_function(Function function, int32_t release) {
  OrbitBuilder b;
  ComplexOps ops(b, release);
  Effects effects{b.constant(0), CValue{b.constant(0), b.constant(0)}};
  CValue x{b.input(kPointX), b.constant(0)};
  CValue value = ops.call(function, x, effects);
  RealFunction f;
  f.function = function;
  f.result = value.re;
  f.nodes = b.take();
  return f;
}

double apply_real(const RealFunction& f, double x, FunctionScratch& scratch) {
  if (f.function == Function::kIdent) return x;
  // Fractint's atan of a real number is the C library's arctangent; the
  // written-out operations take it as atan2(x, 1), which can differ in its
  // last bit, and an attractor's orbit carries such a bit far.
  if (f.function == Function::kAtan) return std::atan(x);
  scratch.inputs[kPointX] = x;
  evaluate_nodes(f.nodes, scratch.inputs, scratch.values);
  return scratch.values[f.result];
}
