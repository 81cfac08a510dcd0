// A model of how Fractint runs a formula for one pixel, written from the
// measured rules: the formula's statements evaluated in C++ doubles, with
// real jumps for if blocks, the overflow flag and LastSqr.
#ifndef VINTAREX_TESTING_FORMULA_MODEL_H_
#define VINTAREX_TESTING_FORMULA_MODEL_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formula/ast.h"
#include "formula/functions.h"
#include "formula/lowering.h"
#include "fractal_pattern.h"
#include "fractint_escape.h"

/// An expression with its variables numbered and its functions known, so
/// that a pixel's run looks no name up.
struct ModelExpr {
  ExprKind kind = ExprKind::kNumber;
  BinaryOp op = BinaryOp::kAdd;
  double re = 0, im = 0;
  int variable = -1;                     // kVariable, kAssign
  Function function = Function::kIdent;  // kCall, the fn slots resolved
  std::vector<ModelExpr> operands;
};

/// A statement: an expression, or an if block's branches.
struct ModelStatement {
  ModelExpr value;
  std::vector<std::pair<std::optional<ModelExpr>, std::vector<ModelStatement>>>
      branches;
};

/// A formula and the values its view gives its predefined names.
struct FormulaModel {
  std::vector<ModelStatement> init, loop;
  std::vector<std::string> variables;  // by number
  FormulaContext context;
  int stop_count = -1;  // the variable of context.stop_count, or -1
  int start_from = -1;  // the variable of context.start_from, or -1
};

/// The model of `formula` in `context`.
FormulaModel formula_model(const ParsedFormula& formula,
                           const FormulaContext& context);

/// One pixel's run of a formula: its initialisation, then one iteration at
/// a time, as Fractint's pixel loop calls them. Every variable starts each
/// pixel at its first value.
class FormulaRun {
 public:
  FormulaRun(const FormulaModel& model, Point point);

  /// Runs the initialisation: false where the orbit stops there, at its
  /// test (context.start_tested).
  bool start();
  /// Runs one iteration: false where it stops, at its test or where the
  /// overflow flag is set (before the iteration too, which then is not
  /// run).
  bool step();
  /// The orbit value z.
  Point z() const;
  void set_z(Point z);
  /// The value of the variable context.start_from after the
  /// initialisation: the z its last step started from.
  Point start_from() const;
  /// The count a stop at iteration `count` is coloured with: `count`, or
  /// the stop count's value where the context names one.
  int32_t stop_count(int32_t count) const;
  /// Every variable, to tell where the orbit comes back to a state it had.
  const std::vector<Point>& state() const;

  FormulaRun(FormulaRun&&);
  ~FormulaRun();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

/// Where the formula's orbit of the pixel at `point` stopped: its count (0
/// when it never did within maxiter - 1 iterations; the stop count's value
/// where the context names one) and the orbit value z then. A stop at the
/// initialisation's test (context.start_tested) is a first step.
Escape formula_escape(const FormulaModel& model, Point point);

#endif  // VINTAREX_TESTING_FORMULA_MODEL_H_
