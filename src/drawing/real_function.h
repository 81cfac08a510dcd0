// A function of Fractint's fn slots applied to a real number, as the orbit
// types that take one compute it: the complex function of x + 0i, its real
// part kept.
#ifndef VINTAREX_DRAWING_REAL_FUNCTION_H_
#define VINTAREX_DRAWING_REAL_FUNCTION_H_

#include <cstdint>
#include <vector>

#include "formula/functions.h"
#include "formula/orbit.h"
#include "formula/register_code.h"

/// The operations of one slot function of a real number.
struct RealFunction {
  Function function = Function::kIdent;
  std::vector<Node> nodes;  // input kPointX is the number
  int result = 0;
  // The nodes as register code, and the registers before it runs.
  std::vector<Instruction> code;
  std::vector<double> initial;
  int32_t result_register = 0;
};

/// `function` for an entry saved for `release`.
RealFunction real_function(Function function, int32_t release);

/// Room for the values of a function's operations: the registers of the
/// function last applied in it.
struct FunctionScratch {
  const RealFunction* function = nullptr;
  std::vector<double> registers;
};

/// The value of `f` at x.
double apply_real(const RealFunction& f, double x, FunctionScratch& scratch);

#endif  // VINTAREX_DRAWING_REAL_FUNCTION_H_
