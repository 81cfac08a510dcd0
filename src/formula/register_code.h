// An orbit program's nodes lowered to straight-line code over an array of
// registers, so that a value is computed without looking at the node that
// says how: each operation names the registers it reads and writes.
#ifndef VINTAREX_FORMULA_REGISTER_CODE_H_
#define VINTAREX_FORMULA_REGISTER_CODE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/orbit.h"

/// One operation on registers.
struct Instruction {
  Op op = Op::kAdd;
  int32_t out = 0;
  int32_t args[4] = {0, 0, 0, 0};
};

/// Where the values of a program's nodes live: the inputs in the first
/// registers, by their index, then one register for each node, so that a
/// node's register follows from its index alone.
struct RegisterLayout {
  int32_t inputs = 0;  // registers 0 to inputs - 1

  /// The layout of `nodes` with at least `inputs` inputs, and room for
  /// every input a node reads.
  static RegisterLayout of_nodes(const std::vector<Node>& nodes,
                                 int32_t inputs);

  /// The number of registers.
  std::size_t size(const std::vector<Node>& nodes) const {
    return static_cast<std::size_t>(inputs) + nodes.size();
  }

  /// The register that holds node `k` of `nodes`: its input's for an
  /// input node.
  int32_t of(const std::vector<Node>& nodes, int k) const {
    return nodes[k].op == Op::kInput ? nodes[k].input : inputs + k;
  }
};

/// The registers' values before a run: 0 but for the constants.
std::vector<double> initial_registers(const std::vector<Node>& nodes,
                                      const RegisterLayout& layout);

/// Marks in `wanted` every node that node `root` reads, itself included.
void mark_operands(const std::vector<Node>& nodes, int root,
                   std::vector<char>& wanted);

/// The instructions that compute the operations among `wanted` in the
/// nodes' order; constants and inputs need none.
std::vector<Instruction> lower_nodes(const std::vector<Node>& nodes,
                                     const RegisterLayout& layout,
                                     const std::vector<char>& wanted);

/// Runs `code` on `registers`, each operation as apply_op() computes it.
void run_code(const std::vector<Instruction>& code, double* registers);

#endif  // VINTAREX_FORMULA_REGISTER_CODE_H_
