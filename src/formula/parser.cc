/*
 * Parses a formula body by recursive descent over a token list that a single cursor, k_, walks
 * from front to back. Statements come from block, which is called again for each branch of an if;
 * expressions go down one method per precedence level, from expression to primary, and primary
 * climbs back up for parentheses, moduli and call arguments. A parsing method starts with the
 * cursor on its first token and leaves it on the first one it did not use. A grammar error is
 * thrown as a Stop from wherever it is found, and parse_formula turns it into a returned value.
 */
#include "formula/parser.h"

#include <algorithm>

#include "formula/lexer.h"

namespace {

// Deeper nesting than this is refused rather than risking the stack, and so
// is an expression whose tree is higher than kHighestTree (a long sum is a
// tall tree).
constexpr int kDeepestNesting = 200;
// Operator chains are read by loops, not recursion, so the nesting limit does not see them:
// a+b+c+... gains one level of height for each operator.
constexpr int kHighestTree = 1000;

// Matches lower case only, so names must already be in lower case here.
bool is_keyword(const std::string& name) {
  return name == "if" || name == "elseif" || name == "else" || name == "endif";
}

// ':' counts as a separator here although skip_separators stops at it; callers to whom the
// difference matters test for ':' themselves.
bool is_separator(TokenKind kind) {
  return kind == TokenKind::kComma || kind == TokenKind::kLineEnd ||
         kind == TokenKind::kColon;
}

// The comparison a token stands for, if it is one.
bool comparison(TokenKind kind, BinaryOp& op) {
  // op is written only when the result is true, so a caller may pass it uninitialised.
  switch (kind) {
    case TokenKind::kLess:
      op = BinaryOp::kLess;
      return true;
    case TokenKind::kLessEqual:
      op = BinaryOp::kLessEqual;
      return true;
    case TokenKind::kGreater:
      op = BinaryOp::kGreater;
      return true;
    case TokenKind::kGreaterEqual:
      op = BinaryOp::kGreaterEqual;
      return true;
    case TokenKind::kEqual:
      op = BinaryOp::kEqual;
      return true;
    case TokenKind::kNotEqual:
      op = BinaryOp::kNotEqual;
      return true;
    default:
      return false;
  }
}

// Errors unwind the recursive descent as exceptions of this type, caught
// at the top and returned as a value.
struct Stop {
  SourceError error;
};

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  ParsedFormula formula() {
    ParsedFormula f;
    skip_separators();
    f.init = block(kTopLevel);
    // A top-level block returns only at ':' or at the end. A body that opens with ':' gives an
    // empty init but still sets has_init.
    if (peek().kind == TokenKind::kColon) {
      f.has_init = true;
      next();
      skip_separators();
      f.loop = block(kTopLevel);
      if (peek().kind == TokenKind::kColon) fail(peek(), "a second ':'");
    } else {
      // Without ':' every statement runs at each iteration.
      f.loop = std::move(f.init);
      // A moved-from vector has unspecified contents until it is cleared.
      f.init.clear();
    }
    return f;
  }

 private:
  enum BlockKind { kTopLevel, kBranch };

  // Looking past the end gives the last token again. The list must not be empty and must finish
  // with kEnd, because the cursor stays on the last token and block loops until it sees an end.
  const Token& peek(size_t ahead = 0) const {
    size_t k = std::min(k_ + ahead, tokens_.size() - 1);
    return tokens_[k];
  }
  const Token& next() {
    const Token& token = peek();
    if (k_ < tokens_.size() - 1) ++k_;
    return token;
  }
  bool at_name(const char* name) const {
    return peek().kind == TokenKind::kName && peek().text == name;
  }

  [[noreturn]] void fail(const Token& at, const std::string& message) {
    throw Stop{SourceError{at.position, message}};
  }
  [[noreturn]] void expected(const std::string& what) {
    fail(peek(), "expected " + what + ", found " + describe(peek()));
  }

  void skip_separators() {
    // ':' is a separator too, but ends the initialisation: it is left.
    while (peek().kind == TokenKind::kComma ||
           peek().kind == TokenKind::kLineEnd) {
      next();
    }
  }

  // Statements up to what ends the block: ':' or the end at the top level,
  // elseif, else or endif in a branch.
  std::vector<Statement> block(BlockKind kind) {
    std::vector<Statement> statements;
    for (;;) {
      const Token& token = peek();
      if (token.kind == TokenKind::kEnd || token.kind == TokenKind::kColon) {
        return statements;
      }
      if (at_name("elseif") || at_name("else") || at_name("endif")) {
        // The keyword is left unread for if_block, which picks the next branch by it.
        if (kind == kBranch) return statements;
        fail(token, token.text + " without an if before it");
      }
      statements.push_back(statement());
      end_of_statement();
    }
  }

  void end_of_statement() {
    if (peek().kind == TokenKind::kEnd || peek().kind == TokenKind::kColon) {
      return;
    }
    if (!is_separator(peek().kind)) {
      expected("an operator or the end of the statement");
    }
    skip_separators();
  }

  Statement statement() {
    if (at_name("if")) return if_block();
    Statement s;
    s.position = peek().position;
    s.value = assignment();
    return s;
  }

  // An assignment starts a statement or a parenthesis: name = value, where
  // the value may be an assignment too.
  Expr assignment() {
    // Two tokens decide, so only a bare name can be assigned to: a + b = 1 is read as far as b,
    // and end_of_statement then refuses the '='.
    if (peek().kind != TokenKind::kName || peek(1).kind != TokenKind::kAssign) {
      return expression();
    }
    Nesting nesting(*this);
    const Token target = next();
    if (is_keyword(target.text))
      fail(target, "cannot assign to " + target.text);
    next();
    // The recursion groups to the right: z = c = 1 is z = (c = 1).
    Expr e = unary(ExprKind::kAssign, target.position, assignment());
    e.name = target.text;
    return e;
  }

  // if (condition) ... [elseif (condition) ...]... [else ...] endif, each
  // keyword starting a statement of its own.
  Statement if_block() {
    Nesting nesting(*this);
    Statement s;
    const Token opening = peek();
    s.position = opening.position;
    for (;;) {
      // Each branch nests one level deeper in what the formula means.
      if (s.branches.size() >= kDeepestNesting) {
        // The test comes before the branch is read, so 200 branches pass and the next one fails at
        // its keyword.
        fail(peek(), "the if at line " + std::to_string(opening.position.line) +
                         " has too many branches");
      }
      Branch branch;
      // Only the first pass stands on if. Later passes stand on elseif or else, since the checks
      // at the end of the loop deal with the other places where a branch stops.
      if (at_name("if") || at_name("elseif")) {
        next();
        if (peek().kind != TokenKind::kLeftParen) expected("'(' after if");
        next();
        branch.condition = expression();
        if (peek().kind != TokenKind::kRightParen) expected("')'");
        next();
      } else {
        next();  // else
      }
      statement_ends_here();
      branch.body = block(kBranch);
      // Read before the branch is moved away.
      bool is_else = !branch.condition.has_value();
      s.branches.push_back(std::move(branch));
      if (peek().kind == TokenKind::kColon || peek().kind == TokenKind::kEnd) {
        // Reported at the opening if, since the cursor is already at ':' or the end.
        fail(opening, "the if at line " +
                          std::to_string(opening.position.line) +
                          " has no endif before " + describe(peek()));
      }
      if (at_name("endif")) {
        next();
        return s;
      }
      if (is_else) fail(peek(), peek().text + " after else");
    }
  }

  // A keyword stands alone: a separator must follow it.
  void statement_ends_here() {
    // ':' is refused although is_separator accepts it: it would split the if between the
    // initialisation and the loop.
    if (!is_separator(peek().kind) || peek().kind == TokenKind::kColon) {
      expected("the end of the statement");
    }
    skip_separators();
  }

  // Counts one level of recursion for as long as it lives. A new cycle of calls among the parsing
  // methods must pass through at least one holder to stay bounded.
  struct Nesting {
    explicit Nesting(Parser& p) : parser(p) {
      // Level 200 passes and 201 throws. A throwing constructor leaves its destructor unrun, so
      // depth_ stays raised; a Stop ends the parse, so nothing reads it again.
      if (++parser.depth_ > kDeepestNesting) {
        parser.fail(parser.peek(), "the formula nests too deeply");
      }
    }
    ~Nesting() { --parser.depth_; }
    Parser& parser;
  };

  // An expression of `kind` on `operands`, one level higher than the
  // highest of them.
  Expr node(ExprKind kind, Position position, std::vector<Expr> operands) {
    Expr e;
    e.kind = kind;
    e.position = position;
    // e.height starts at the height of a leaf. If that is h, a+b has h+1 and (a+b)+c has h+2.
    for (const Expr& operand : operands) {
      e.height = std::max(e.height, operand.height + 1);
    }
    if (e.height > kHighestTree) {
      throw Stop{SourceError{position, "the expression is too long"}};
    }
    e.operands = std::move(operands);
    return e;
  }

  Expr binary(BinaryOp op, const Token& at, Expr left, Expr right) {
    // Filled by push_back because an initializer list would copy both subtrees.
    std::vector<Expr> operands;
    operands.push_back(std::move(left));
    operands.push_back(std::move(right));
    Expr e = node(ExprKind::kBinary, at.position, std::move(operands));
    e.op = op;
    return e;
  }

  Expr unary(ExprKind kind, Position position, Expr operand) {
    std::vector<Expr> operands;
    operands.push_back(std::move(operand));
    return node(kind, position, std::move(operands));
  }

  Expr expression() {
    Nesting nesting(*this);
    Expr left = compare();
    // && and || share one level and group from the left, so a||b&&c is (a||b)&&c.
    while (peek().kind == TokenKind::kAnd || peek().kind == TokenKind::kOr) {
      const Token op = next();
      left = binary(op.kind == TokenKind::kAnd ? BinaryOp::kAnd : BinaryOp::kOr,
                    op, std::move(left), compare());
    }
    return left;
  }

  Expr compare() {
    Expr left = additive();
    BinaryOp op;
    // a<b<c becomes (a<b)<c, the first comparison being the left operand of the second.
    while (comparison(peek().kind, op)) {
      const Token at = next();
      left = binary(op, at, std::move(left), additive());
    }
    return left;
  }

  Expr additive() {
    Expr left = term();
    // Each pass wraps what was read so far, so a-b-c becomes (a-b)-c.
    while (peek().kind == TokenKind::kPlus ||
           peek().kind == TokenKind::kMinus) {
      const Token op = next();
      left =
          binary(op.kind == TokenKind::kPlus ? BinaryOp::kAdd : BinaryOp::kSub,
                 op, std::move(left), term());
    }
    return left;
  }

  Expr term() {
    Expr left = power();
    while (peek().kind == TokenKind::kStar ||
           peek().kind == TokenKind::kSlash) {
      const Token op = next();
      left =
          binary(op.kind == TokenKind::kStar ? BinaryOp::kMul : BinaryOp::kDiv,
                 op, std::move(left), power());
    }
    return left;
  }

  // Unary minus and ^ share a priority and apply left to right.
  Expr power() {
    // The first operand takes its minus signs before ^ is looked at: in -x^2, prefix returns the
    // negated x and the loop raises that to 2. Exponents come from primary, which takes no sign.
    Expr left = prefix();
    while (peek().kind == TokenKind::kCaret) {
      const Token op = next();
      if (peek().kind == TokenKind::kMinus) {
        // Without this check primary would report only a missing operand.
        fail(peek(), "a negative exponent needs parentheses: ^(-...)");
      }
      left = binary(BinaryOp::kPow, op, std::move(left), primary());
    }
    return left;
  }

  Expr prefix() {
    if (peek().kind != TokenKind::kMinus) return primary();
    // A run of minus signs recurses here without passing through expression, so it needs a level
    // of its own.
    Nesting nesting(*this);
    Position position = next().position;
    return unary(ExprKind::kNegate, position, prefix());
  }

  // (a,b) with a number, or a minus and a number, on each side.
  bool complex_constant_ahead() const {
    // peek(0) is the '('. In (1,-2), k passes the 1, the comma, the minus and the 2, and finds ')'
    // at 5. Nothing is consumed, so a failed match leaves the cursor where group needs it.
    size_t k = 1;
    for (int part = 0; part < 2; ++part) {
      if (peek(k).kind == TokenKind::kMinus) ++k;
      if (peek(k).kind != TokenKind::kNumber) return false;
      ++k;
      TokenKind closing =
          part == 0 ? TokenKind::kComma : TokenKind::kRightParen;
      if (peek(k).kind != closing) return false;
      ++k;
    }
    return true;
  }

  double signed_number() {
    // Call only after complex_constant_ahead has matched: the number is taken unchecked.
    bool negative = peek().kind == TokenKind::kMinus;
    if (negative) next();
    double value = next().number;
    return negative ? -value : value;
  }

  Expr primary() {
    // Parentheses cost two levels a pair, one here and one in expression. As a statement of its
    // own, a number inside 99 pairs reaches level 200 and passes; a hundredth pair is refused.
    Nesting nesting(*this);
    const Token& token = peek();
    Expr e;
    e.position = token.position;
    switch (token.kind) {
      case TokenKind::kNumber:
        // kind keeps its default, which has to be the number kind; the complex constant below
        // relies on that too.
        e.re = next().number;
        return e;
      case TokenKind::kLeftParen:
        // Tried before group, which would stop at the comma of (1,2).
        if (complex_constant_ahead()) {
          next();
          e.re = signed_number();
          next();
          e.im = signed_number();
          next();
          return e;
        }
        return group();
      case TokenKind::kBar:
        return modulus();
      case TokenKind::kName:
        return name();
      default:
        expected("an operand");
    }
  }

  Expr modulus() {
    // A '|' where an operand is due would open a second modulus, and the bars that follow could
    // close either one.
    if (in_modulus_) {
      fail(peek(), "a modulus inside a modulus needs parentheses: |(|z|)|");
    }
    Position position = next().position;
    in_modulus_ = true;
    Expr e = unary(ExprKind::kModulus, position, expression());
    // False is also what it was on entry, as the check above ensures.
    in_modulus_ = false;
    if (peek().kind != TokenKind::kBar) expected("'|' to close the modulus");
    next();
    return e;
  }

  Expr name() {
    const Token token = next();
    Expr e;
    e.position = token.position;
    e.name = token.text;
    if (is_keyword(token.text)) {
      fail(token, token.text + " must start a statement of its own");
    }
    if (peek().kind != TokenKind::kLeftParen) {
      e.kind = ExprKind::kVariable;
      return e;
    }
    // A name before '(' becomes a call whatever the name is. primary reads the single argument, so
    // f(1,2) gets one complex constant, while f(a,b) fails at the comma.
    Expr call = unary(ExprKind::kCall, token.position, primary());
    call.name = token.text;
    return call;
  }

  // Parentheses: a '|' inside them opens a modulus of its own.
  Expr group() {
    next();
    // Saved because a modulus around the parentheses is still open after them: in |(|a|)+|b|| the
    // bar before b is refused.
    bool outer_modulus = in_modulus_;
    in_modulus_ = false;
    Expr e = assignment();
    in_modulus_ = outer_modulus;
    if (peek().kind != TokenKind::kRightParen) expected("')'");
    next();
    return e;
  }

  std::vector<Token> tokens_;
  size_t k_ = 0;
  int depth_ = 0;
  bool in_modulus_ = false;
};

}  // namespace

Checked<ParsedFormula> parse_formula(const FormulaText& text) {
  // The whole body is split into tokens before parsing begins, so an error from read_tokens is
  // returned ahead of a grammar error.
  Checked<std::vector<Token>> tokens = read_tokens(text.body, text.start);
  if (!tokens.ok()) return tokens.error();
  // Only Stop becomes a returned error; an exception of another type passes on to the caller.
  try {
    ParsedFormula formula = Parser(std::move(tokens.value())).formula();
    formula.name = text.name;
    formula.symmetry = text.symmetry;
    return formula;
  } catch (const Stop& stop) {
    return stop.error;
  }
}
