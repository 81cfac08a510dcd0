#include "drawing/real_function.h"

#include <cmath>

#include "formula/complex_ops.h"
#include "formula/orbit_builder.h"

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
  const RegisterLayout layout = RegisterLayout::of_nodes(f.nodes, 2);
  std::vector<char> wanted(f.nodes.size(), 0);
  mark_operands(f.nodes, f.result, wanted);
  f.code = lower_nodes(f.nodes, layout, wanted);
  f.initial = initial_registers(f.nodes, layout);
  f.result_register = layout.of(f.nodes, f.result);
  return f;
}

double apply_real(const RealFunction& f, double x, FunctionScratch& scratch) {
  if (f.function == Function::kIdent) return x;
  // Fractint's atan of a real number is the C library's arctangent; the
  // written-out operations take it as atan2(x, 1), which can differ in its
  // last bit, and an attractor's orbit carries such a bit far.
  if (f.function == Function::kAtan) return std::atan(x);
  // Constants are never written, nor is the point's y, which stays 0, so
  // the registers serve the same function again as they are.
  if (scratch.function != &f) {
    scratch.registers = f.initial;
    scratch.function = &f;
  }
  scratch.registers[kPointX] = x;
  run_code(f.code, scratch.registers.data());
  return scratch.registers[f.result_register];
}
