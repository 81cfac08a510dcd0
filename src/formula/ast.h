// A formula as Fractint reads it: its statements and their expressions, as
// plain data.
#ifndef VINTAREX_FORMULA_AST_H_
#define VINTAREX_FORMULA_AST_H_

#include <optional>
#include <string>
#include <vector>

#include "formula/source_error.h"

/// The operators between two operands.
enum class BinaryOp {
  kAdd,
  kSub,
  kMul,
  kDiv,
  kPow,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual,
  kEqual,
  kNotEqual,
  kAnd,
  kOr,
};

/// What an expression is.
enum class ExprKind {
  kNumber,    // a real number or a complex constant (a,b)
  kVariable,  // a name
  kCall,      // a function of one operand
  kNegate,    // unary minus
  kModulus,   // |operand|: the squared modulus
  kBinary,
  kAssign,  // name = operand, whose value is the operand's
};

/// An expression.
struct Expr {
  ExprKind kind = ExprKind::kNumber;
  Position position;
  double re = 0, im = 0;         // kNumber
  std::string name;              // kVariable, kCall, kAssign
  BinaryOp op = BinaryOp::kAdd;  // kBinary
  // One for kCall, kNegate, kModulus and kAssign; two for kBinary.
  std::vector<Expr> operands;
  int height = 1;  // the levels of the tree it roots, kept bounded
};

struct Statement;

/// A branch of an if block: its condition (none for else) and statements.
struct Branch {
  std::optional<Expr> condition;
  std::vector<Statement> body;
};

/// A statement: an expression (an assignment among them: z = c = pixel
/// assigns c, then z), or an if block.
struct Statement {
  Position position;
  Expr value;
  std::vector<Branch> branches;  // an if block: if, elseif..., else
  bool is_if() const { return !branches.empty(); }
};

/// A formula: the statements run once per pixel, and those run at each
/// iteration, the last of which decides whether the orbit goes on.
struct ParsedFormula {
  std::string name;
  std::string symmetry;
  bool has_init = false;  // the body has a ':'
  std::vector<Statement> init;
  std::vector<Statement> loop;
};

#endif  // VINTAREX_FORMULA_AST_H_
