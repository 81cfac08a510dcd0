#include "drawing/real_function.h"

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

double apply_real(const RealFunction& f, double x,
                  std::vector<double>& values) {
  if (f.function == Function::kIdent) return x;
  values.resize(f.nodes.size());
  for (size_t k = 0; k < f.nodes.size(); ++k) {
    const Node& node = f.nodes[k];
    if (node.op == Op::kConstant) {
      values[k] = node.value;
    } else if (node.op == Op::kInput) {
      values[k] = x;
    } else {
      double operands[4] = {0, 0, 0, 0};
      for (int j = 0; j < operand_count(node.op); ++j) {
        operands[j] = values[node.args[j]];
      }
      values[k] = apply_op(node.op, operands);
    }
  }
  return values[f.result];
}
