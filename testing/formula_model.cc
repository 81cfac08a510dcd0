/*
 * Evaluates a parsed formula for one pixel at a time. formula_model() uses Numbering to turn names
 * into indices and fn slots into functions, and Run then walks the resulting trees over an array
 * of variables. Two more pieces of state steer a run: the last value computed, which is the stop
 * test, and an overflow flag. The initialisation has to run before the first iteration;
 * formula_escape() drives both to the end, while FormulaRun lets a caller take the steps itself.
 */
#include "formula_model.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "formula/functions.h"

namespace {

using C = Point;

C add(C a, C b) {
  return {a.x + b.x, a.y + b.y};
}
C sub(C a, C b) {
  return {a.x - b.x, a.y - b.y};
}
C mul(C a, C b) {
  return {a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x};
}
// The square of the magnitude: (3, 4) gives 25. Callers that need the magnitude take the root.
double norm(C a) {
  return a.x * a.x + a.y * a.y;
}
// 1 - a as Fractint's inverse functions make it: the imaginary part
// negated, so that a real a gives -0 there.
C one_minus(C a) {
  // The sign of that zero reaches atan2() through sqrt(): for a = (4, 0) the result is (-3, -0),
  // whose angle is -pi, where a plain subtraction would give +0 and pi.
  return {1 - a.x, -a.y};
}
// Subnormal numbers count as zero here; a NaN does not, as it fails the comparison.
bool tiny(double v) {
  return std::fabs(v) <= DBL_MIN;
}
// The trigonometric and hyperbolic parts as Fractint's descendant computes
// them: an infinite or undefined sinh or cosh is 1, the sine and cosine of
// an undefined argument 0 and 1.
double hyperbolic(double v) {
  return std::isfinite(v) ? v : 1;
}
double f_sinh(double v) {
  return hyperbolic(std::sinh(v));
}
double f_cosh(double v) {
  return hyperbolic(std::cosh(v));
}
double f_sin(double v) {
  return std::isfinite(v) ? std::sin(v) : 0;
}
double f_cos(double v) {
  return std::isfinite(v) ? std::cos(v) : 1;
}
// A NaN differs from itself, so a state that holds one never matches and the orbit runs on to its
// limit.
bool same(const std::vector<C>& a, const std::vector<C>& b) {
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].x != b[k].x || a[k].y != b[k].y) return false;
  }
  return true;
}

// Numbers the variables of a formula and resolves its functions.
class Numbering {
 public:
  Numbering(FormulaModel& model) : model_(model) {
    // The names the run sets itself come first, in this order.
    for (const char* name :
         {"pixel", "p1", "p2", "p3", "p4", "p5", "pi", "e", "maxit", "ismand",
          "center", "magxmag", "rotskew", "rand", "z", "lastsqr"}) {
      // The model's list is empty at this point, so pixel gets 0 and lastsqr 15. The enum of
      // indices below repeats this order, and the two must change together.
      number(name);
    }
  }

  std::vector<ModelStatement> statements(const std::vector<Statement>& list) {
    std::vector<ModelStatement> out;
    for (const Statement& s : list) {
      ModelStatement m;
      // An if block keeps a default value: run() tells the two kinds of statement apart by whether
      // there are branches.
      if (!s.is_if()) m.value = expression(s.value);
      for (const Branch& b : s.branches) {
        std::optional<ModelExpr> condition;
        if (b.condition) condition = expression(*b.condition);
        m.branches.push_back({condition, statements(b.body)});
      }
      out.push_back(std::move(m));
    }
    return out;
  }

 private:
  // New names go at the end, so numbers already stored in expressions stay valid.
  int number(const std::string& name) {
    for (size_t k = 0; k < model_.variables.size(); ++k) {
      if (model_.variables[k] == name) return static_cast<int>(k);
    }
    model_.variables.push_back(name);
    return static_cast<int>(model_.variables.size()) - 1;
  }

  ModelExpr expression(const Expr& e) {
    ModelExpr m;
    m.kind = e.kind;
    m.op = e.op;
    m.re = e.re;
    m.im = e.im;
    if (e.kind == ExprKind::kVariable || e.kind == ExprKind::kAssign) {
      m.variable = number(e.name);
    }
    if (e.kind == ExprKind::kCall) {
      // The name has to be one that formula_function() knows, since its result is dereferenced at
      // once.
      m.function = *formula_function(e.name);
      if (int slot = slot_of(m.function); slot >= 0) {
        // The slot is replaced by the function the context chose for it, which is why the context
        // must be in the model before any statement is numbered.
        m.function = model_.context.slots[slot];
      }
    }
    for (const Expr& operand : e.operands) {
      m.operands.push_back(expression(operand));
    }
    return m;
  }

  FormulaModel& model_;
};

enum : int {
  kPixel,
  kP1,
  // Skips p2 to p5, which are reached as kP1 + 1 to kP1 + 4, so kPi is 6.
  kPi = kP1 + 5,
  kE,
  kMaxit,
  kIsmand,
  kCenter,
  kMagxmag,
  kRotskew,
  kRand,
  kZ,
  kLastSqr,
};

// Runs one pixel of a formula.
class Run {
 public:
  // Keeps a reference to the model, which must outlive the run.
  Run(const FormulaModel& model, Point point)
      : m_(model), vars_(model.variables.size()) {
    const FormulaContext& c = m_.context;
    vars_[kPixel] = {point.x, point.y};
    for (int k = 0; k < 5; ++k) {
      vars_[kP1 + k] = {c.params[k].re, c.params[k].im};
    }
    vars_[kPi] = {std::acos(-1.0), 0};
    vars_[kE] = {std::exp(1.0), 0};
    vars_[kMaxit] = {static_cast<double>(c.maxiter), 0};
    vars_[kIsmand] = {c.ismand ? 1.0 : 0.0, 0};
    vars_[kCenter] = {c.center.re, c.center.im};
    vars_[kMagxmag] = {c.magxmag.re, c.magxmag.im};
    vars_[kRotskew] = {c.rotskew.re, c.rotskew.im};
    // A constant, so that runs of the same pixel agree.
    vars_[kRand] = {0.5, 0.5};
    if (c.screen) screen(*c.screen, point);
  }

  bool start() {
    // An initialisation without statements must not look like a failed test, so the value starts
    // at 1. step() starts from zero instead, and an empty loop stops.
    last_ = C{1, 0};
    run(m_.init);
    return !(m_.context.start_tested && last_.x == 0);
  }

  bool step() {
    // Catches an overflow in the initialisation, which start() does not report: after c = 1 / 0
    // the orbit stops at count 1 with z as the initialisation left it.
    if (overflow_) return false;
    last_ = C{};
    run(m_.loop);
    // An overflow does not break off the iteration: its remaining statements run first, and z is
    // what they leave.
    return !(last_.x == 0 || overflow_);
  }

  C z() const { return vars_[kZ]; }
  void set_z(C z) { vars_[kZ] = z; }
  C variable(int k) const { return k >= 0 ? vars_[k] : C{}; }
  int start_from_variable() const { return m_.start_from; }
  const std::vector<C>& vars() const { return vars_; }

  int32_t stop_count(int32_t count) const {
    return m_.stop_count >= 0 ? as_count(vars_[m_.stop_count].x) : count;
  }

  // Runs the pixel. Its values at the start of an iteration decide all
  // that follows, so an orbit that comes back to values it had exactly
  // repeats forever: caught by a cycle (the values saved at every power of
  // two, as Brent's method does), it ends early with the same result.
  Escape escape() {
    if (!start()) return Escape{1, z().x, z().y, true, true};
    std::vector<C> saved = vars_;
    int32_t next_save = 2;
    for (int32_t count = 1; count < m_.context.maxiter; ++count) {
      if (!step()) {
        return Escape{stop_count(count), z().x, z().y, false, true};
      }
      // Comparing the variables is enough: step() resets last_, and it has just returned true, so
      // the overflow flag is not set. The comparison comes before the save, or a state would match
      // itself. With a period of 3 from the start, the state saved at 4 is met again at 7.
      if (same(vars_, saved)) return Escape{};
      if (count == next_save) {
        saved = vars_;
        // Stops the doubling before it overflows; count stays below maxiter and so never reaches
        // INT32_MAX.
        next_save = next_save > INT32_MAX / 2 ? INT32_MAX : 2 * next_save;
      }
    }
    return Escape{};
  }

 private:
  void run(const std::vector<ModelStatement>& statements) {
    for (const ModelStatement& s : statements) {
      if (s.branches.empty()) {
        last_ = value(s.value);
        continue;
      }
      for (const auto& [condition, body] : s.branches) {
        if (condition) {
          last_ = value(*condition);
          // A false condition leaves its zero in last_. If no branch is taken and nothing follows,
          // that zero ends the orbit.
          if (last_.x == 0) continue;
        }
        run(body);
        break;
      }
    }
  }

  C value(const ModelExpr& e) {
    switch (e.kind) {
      case ExprKind::kNumber:
        return {e.re, e.im};
      case ExprKind::kVariable:
        return vars_[e.variable];
      case ExprKind::kNegate: {
        C a = value(e.operands[0]);
        return {-a.x, -a.y};
      }
      case ExprKind::kModulus:
        // The squared magnitude, as formulas expect of |z|: |z| < 4 tests for a radius of 2.
        return {norm(value(e.operands[0])), 0};
      case ExprKind::kAssign:
        // The assigned value is also the result, so z = c = pixel sets both variables.
        return vars_[e.variable] = value(e.operands[0]);
      case ExprKind::kCall:
        return call(e.function, value(e.operands[0]));
      case ExprKind::kBinary: {
        // Left before right: an assignment on the left is seen on the right.
        C left = value(e.operands[0]);
        C right = value(e.operands[1]);
        return binary(e.op, left, right);
      }
    }
    return {};
  }

  C binary(BinaryOp op, C a, C b) {
    switch (op) {
      case BinaryOp::kAdd:
        return add(a, b);
      case BinaryOp::kSub:
        return sub(a, b);
      case BinaryOp::kMul:
        return mul(a, b);
      case BinaryOp::kDiv:
        return divide(a, b);
      case BinaryOp::kPow:
        return power(a, b);
      case BinaryOp::kLess:
        return truth(a.x < b.x);
      case BinaryOp::kLessEqual:
        return truth(a.x <= b.x);
      case BinaryOp::kGreater:
        return truth(a.x > b.x);
      case BinaryOp::kGreaterEqual:
        return truth(a.x >= b.x);
      case BinaryOp::kEqual:
        return truth(a.x == b.x);
      case BinaryOp::kNotEqual:
        return truth(a.x != b.x);
      // Both operands are already evaluated, so an assignment or an overflow on the right takes
      // effect even when the left is false.
      case BinaryOp::kAnd:
        return truth(a.x != 0 && b.x != 0);
      case BinaryOp::kOr:
        return truth(a.x != 0 || b.x != 0);
    }
    return {};
  }

  static C truth(bool b) { return {b ? 1.0 : 0.0, 0}; }

  // A count of the orbit's own: the rows set it to a whole number (the
  // number of a root or an attractor), which is the colour. The range
  // check is no rule of Fractint's: it only keeps the conversion defined.
  static int32_t as_count(double v) {
    // Written as a negation so that a NaN gives 0 as well. Fractions are cut off: 3.7 counts as 3.
    if (!(std::fabs(v) < 2147483647.0)) return 0;
    return static_cast<int32_t>(v);
  }

  // Division as Fractint's descendant makes it: a zero divisor gives
  // 1e300 + 1e300i and sets the overflow flag; a real one divides each part.
  C divide(C a, C b) {
    double d = norm(b);
    // The test is on the squared magnitude, so a divisor such as 1e-160 already counts as zero.
    if (tiny(d)) {
      overflow_ = true;
      return {1e300, 1e300};
    }
    if (b.y == 0) return {a.x / b.x, a.y / b.x};
    // Multiplies by the reciprocal: for (1, 0) / (0, 2), d is 4 and the factor (0, -0.5).
    return mul(a, {b.x / d, -b.y / d});
  }

  static C log(C a) {
    // The logarithm of zero is zero here, not minus infinity, and sets no flag.
    if (a.x == 0 && a.y == 0) return {};
    return {std::log(std::sqrt(norm(a))), std::atan2(a.y, a.x)};
  }

  static C exp(C a) {
    double e = a.x < -690 ? 0 : std::exp(a.x);
    return {e * std::cos(a.y), e * std::sin(a.y)};
  }

  static C sqrt(C a) {
    if (a.x == 0 && a.y == 0) return {};
    // The norm is already a square, hence two roots: (-4, 0) has norm 16 and r = 2, and half its
    // angle pi turns the result to about (0, 2).
    double r = std::sqrt(std::sqrt(norm(a)));
    double angle = std::atan2(a.y, a.x) * 0.5;
    return {r * std::cos(angle), r * std::sin(angle)};
  }

  static C square(C a) { return {a.x * a.x - a.y * a.y, 2 * a.x * a.y}; }

  C power(C a, C b) {
    if (a.x == 0 && a.y == 0) {
      // From release 1900 on, zero to any power, 0 included, stops the orbit. Before that 0^0 is
      // 1, other powers of zero are 0, and the orbit goes on.
      if (m_.context.release >= 1900) {
        overflow_ = true;
        return {};
      }
      return b.x == 0 && b.y == 0 ? C{1, 0} : C{};
    }
    if (b.x == 0 && b.y == 0) return {1, 0};
    // Returns the base exactly, where the way through exp() and log() would round it.
    if (b.x == 1 && b.y == 0) return a;
    return exp(mul(b, log(a)));
  }

  // Uses the double-angle forms, such as tan(x + iy) = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y).
  // The default case is kCotanh, the one other function call() sends here.
  C trig_quotient(Function f, C a) {
    double u = 2 * a.x, v = 2 * a.y;
    double d, re, im;
    switch (f) {
      case Function::kTan:
        d = f_cos(u) + f_cosh(v), re = f_sin(u), im = f_sinh(v);
        break;
      case Function::kTanh:
        d = f_cosh(u) + f_cos(v), re = f_sinh(u), im = f_sin(v);
        break;
      case Function::kCotan:
        d = f_cosh(v) - f_cos(u), re = f_sin(u), im = -f_sinh(v);
        break;
      default:
        d = f_cosh(u) - f_cos(v), re = f_sinh(u), im = -f_sin(v);
        break;
    }
    if (tiny(d)) {
      overflow_ = true;
      // At a pole the result is the doubled argument, not the argument itself.
      return {u, v};
    }
    return {re / d, im / d};
  }

  C atanh(C a) {
    if (a.x == 0) return {0, std::atan(a.y)};
    // At the poles 1 and -1 the argument comes back and the overflow flag stays as it was.
    if (std::fabs(a.x) == 1 && a.y == 0) return a;
    if (std::fabs(a.x) < 1 && a.y == 0) {
      return {0.5 * std::log((1 + a.x) / (1 - a.x)), 0};
    }
    // Half the logarithm of (1 + a) / (1 - a). Real arguments beyond 1 come here too: 2 gives the
    // quotient -3 with imaginary part -0, and so about (0.549, -1.571).
    C l = log(divide(add({1, 0}, a), one_minus(a)));
    return {0.5 * l.x, 0.5 * l.y};
  }

  C atan(C a) {
    if (a.x == 0 && a.y == 0) return {};
    if (a.y == 0) return {std::atan(a.x), 0};
    if (a.x == 0) {
      // On the imaginary axis atan(iy) is i times atanh(y), and (-w.y, w.x) is w times i.
      C w = atanh({a.y, 0});
      return {-w.y, w.x};
    }
    C iz{-a.y, a.x};
    C l = log(divide(one_minus(iz), add({1, 0}, iz)));
    return mul({0, 0.5}, l);
  }

  C call(Function f, C a) {
    switch (f) {
      case Function::kSin:
        return {f_sin(a.x) * f_cosh(a.y), f_cos(a.x) * f_sinh(a.y)};
      case Function::kCos:
        return {f_cos(a.x) * f_cosh(a.y), -(f_sin(a.x) * f_sinh(a.y))};
      case Function::kCosxx:
        // The conjugate of kCos: the imaginary part has the other sign.
        return {f_cos(a.x) * f_cosh(a.y), f_sin(a.x) * f_sinh(a.y)};
      case Function::kSinh:
        return {f_sinh(a.x) * f_cos(a.y), f_cosh(a.x) * f_sin(a.y)};
      case Function::kCosh:
        return {f_cosh(a.x) * f_cos(a.y), f_sinh(a.x) * f_sin(a.y)};
      case Function::kTan:
      case Function::kTanh:
      case Function::kCotan:
      case Function::kCotanh:
        return trig_quotient(f, a);
      case Function::kExp:
        return exp(a);
      case Function::kLog:
        return log(a);
      case Function::kSqr:
        // Only a call of sqr sets lastsqr; z*z and z^2 leave it alone. For (3, 4) it becomes 25
        // and the result is (-7, 24).
        vars_[kLastSqr] = {norm(a), 0};
        return square(a);
      case Function::kSqrt:
        return sqrt(a);
      case Function::kRecip: {
        double d = norm(a);
        if (tiny(d)) {
          overflow_ = true;
          // A zero argument is returned as it is, unlike the 1e300 that divide() gives.
          return a;
        }
        return {a.x / d, -a.y / d};
      }
      case Function::kIdent:
        return a;
      case Function::kFlip:
        return {a.y, a.x};
      case Function::kConj:
        return {a.x, -a.y};
      case Function::kZero:
        return {};
      case Function::kOne:
        return {1, 0};
      case Function::kReal:
        return {a.x, 0};
      case Function::kImag:
        return {a.y, 0};
      case Function::kAbs:
        return {std::fabs(a.x), std::fabs(a.y)};
      case Function::kCabs:
        return {std::sqrt(norm(a)), 0};
      case Function::kFloor:
        return {std::floor(a.x), std::floor(a.y)};
      case Function::kCeil:
        return {std::ceil(a.x), std::ceil(a.y)};
      case Function::kTrunc:
        return {std::trunc(a.x), std::trunc(a.y)};
      case Function::kRound:
        // Halves go up: -2.5 becomes -2, where std::round() would give -3.
        return {std::floor(a.x + 0.5), std::floor(a.y + 0.5)};
      case Function::kAsin: {
        // With w = log(ia + sqrt(1 - a^2)) the result is -i times w, which is (w.y, -w.x). For a =
        // 2 the -0 from one_minus() makes the root about -1.732i, and the result about (1.571,
        // 1.317).
        C w = log(add({-a.y, a.x}, sqrt(one_minus(square(a)))));
        return {w.y, -w.x};
      }
      case Function::kAcos: {
        C w = log(add(a, sqrt(sub(square(a), {1, 0}))));
        return {w.y, -w.x};
      }
      case Function::kAsinh:
        return log(add(a, sqrt(add(square(a), {1, 0}))));
      case Function::kAcosh:
        return log(add(a, sqrt(sub(square(a), {1, 0}))));
      case Function::kAtanh:
        return atanh(a);
      case Function::kAtan:
        return atan(a);
      case Function::kSrand:
        return vars_[kRand];
      default:
        return a;
    }
  }

  // The pixel's column and row on the screen Fractint draws: the nearest
  // whole numbers to the grid's inverse at the point.
  void screen(const ScreenGrid& g, Point p) {
    const double det = g.column.re * g.row.im - g.row.re * g.column.im;
    const double dx = p.x - g.origin.re, dy = p.y - g.origin.im;
    const double c = std::floor((dx * g.row.im - dy * g.row.re) / det + 0.5);
    const double r =
        std::floor((dy * g.column.re - dx * g.column.im) / det + 0.5);
    // These names have no fixed number: they are in the list only if the formula uses them.
    for (size_t k = 0; k < m_.variables.size(); ++k) {
      const std::string& name = m_.variables[k];
      if (name == "scrnpix") vars_[k] = {c, r};
      if (name == "whitesq") {
        // The parity of column plus row, a chessboard of 0 and 1; floor() keeps it so for negative
        // sums, as -1 gives 1.
        vars_[k] = {c + r - 2 * std::floor((c + r) / 2), 0};
      }
      if (name == "scrnmax") {
        vars_[k] = {static_cast<double>(g.columns),
                    static_cast<double>(g.rows)};
      }
    }
  }

  const FormulaModel& m_;
  std::vector<C> vars_;
  C last_;
  // Set once and never cleared, so each pixel needs a new Run.
  bool overflow_ = false;
};

}  // namespace

FormulaModel formula_model(const ParsedFormula& formula,
                           const FormulaContext& context) {
  FormulaModel model;
  model.context = context;
  // One Numbering serves both parts, so a variable set in the initialisation has the same number
  // in the loop.
  Numbering numbering(model);
  model.init = numbering.statements(formula.init);
  model.loop = numbering.statements(formula.loop);
  // Done after both parts, since a name may first appear in the loop. A name the formula does not
  // use leaves -1.
  for (size_t k = 0; k < model.variables.size(); ++k) {
    if (model.variables[k] == context.stop_count) {
      model.stop_count = static_cast<int>(k);
    }
    if (model.variables[k] == context.start_from) {
      model.start_from = static_cast<int>(k);
    }
  }
  return model;
}

Escape formula_escape(const FormulaModel& model, Point point) {
  return Run(model, point).escape();
}

// Lets the header name a class of its own for Run, which is local to this file.
class FormulaRun::Impl : public Run {
 public:
  using Run::Run;
};

FormulaRun::FormulaRun(const FormulaModel& model, Point point)
    : impl_(std::make_unique<Impl>(model, point)) {}
// Defaulted here, where Impl is complete, as unique_ptr needs it to delete one.
FormulaRun::FormulaRun(FormulaRun&&) = default;
FormulaRun::~FormulaRun() = default;

bool FormulaRun::start() {
  return impl_->start();
}
bool FormulaRun::step() {
  return impl_->step();
}
Point FormulaRun::z() const {
  return impl_->z();
}
void FormulaRun::set_z(Point z) {
  impl_->set_z(z);
}
Point FormulaRun::start_from() const {
  return impl_->variable(impl_->start_from_variable());
}
int32_t FormulaRun::stop_count(int32_t count) const {
  return impl_->stop_count(count);
}
// The reference follows the run: copy the values to compare them with a later state.
const std::vector<Point>& FormulaRun::state() const {
  return impl_->vars();
}
