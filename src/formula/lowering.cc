/*
 * Turns a parsed formula into an orbit program by running its statements symbolically: an Env maps
 * names to the nodes holding their current values, and an assignment just rebinds a name. The
 * initialisation runs first, on the predefined names, and yields the start values. The carried
 * variables are then rebound to state inputs and the loop is run once, which yields their next
 * values, the test for going on and the final z. A second lowering follows when some of the
 * carried variables turn out not to be read.
 */
#include "formula/lowering.h"

#include <map>
#include <set>

#include "formula/complex_ops.h"
#include "formula/meaning.h"

namespace {

// The values of a formula's variables as nodes, and two of what a statement
// leaves: names with a blank, which no variable can have.
using Env = std::map<std::string, CValue>;
// The value of the latest statement; the entry is missing until a statement has run.
const char* const kLast = " last";
// The real part is the 0-or-1 overflow flag; the imaginary part is filler.
const char* const kOverflow = " overflow";

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 2.71828182845904523536;

// The program grew past its limit; unwinds to lower_formula().
struct TooLarge {
  Position position;
};

// Appends nodes to the builder while walking the syntax tree. The Env is passed in rather than
// kept as a member, so that run_if() can give a branch its own copy. The context and the builder
// are held by reference and must outlive this object.
class Lowerer {
 public:
  Lowerer(const FormulaContext& context, OrbitBuilder& builder)
      : context_(context), b_(builder), ops_(builder, context.release) {}

  // The names Fractint sets before a formula runs.
  Env predefined() {
    Env env;
    env["pixel"] = CValue{b_.input(kPointX), b_.input(kPointY)};
    if (context_.inversion) env["pixel"] = inverted(env["pixel"]);
    for (int k = 0; k < 5; ++k) {
      env["p" + std::to_string(k + 1)] = constant(context_.params[k]);
    }
    env["pi"] = ops_.constant(kPi, 0);
    env["e"] = ops_.constant(kE, 0);
    env["maxit"] = ops_.constant(context_.maxiter, 0);
    env["ismand"] = ops_.constant(context_.ismand ? 1 : 0, 0);
    env["center"] = constant(context_.center);
    env["magxmag"] = constant(context_.magxmag);
    env["rotskew"] = constant(context_.rotskew);
    env["rand"] = ops_.constant(0.5, 0.5);
    // Works from the raw point inputs, so inversion leaves the screen names unchanged.
    if (context_.screen) screen(*context_.screen, env);
    env[kOverflow] = ops_.constant(0, 0);
    return env;
  }

  // The pixel's column and row on the screen, from its point: the nearest
  // whole numbers to the grid's inverse at it.
  void screen(const ScreenGrid& g, Env& env) {
    auto k = [&](double v) { return b_.constant(v); };
    // Solves point = origin + c * column + r * row by Cramer's rule. With column (0.5, 0), row (0,
    // -0.25) and an offset of (1, -0.5), det is -0.125, c is -0.25 / -0.125 = 2 and r is -0.25 /
    // -0.125 = 2.
    const double det = g.column.re * g.row.im - g.row.re * g.column.im;
    int dx = b_.sub(b_.input(kPointX), k(g.origin.re));
    int dy = b_.sub(b_.input(kPointY), k(g.origin.im));
    auto nearest = [&](int v) {
      return b_.apply(Op::kFloor, b_.add(v, k(0.5)));
    };
    int c = nearest(b_.div(
        b_.sub(b_.mul(dx, k(g.row.im)), b_.mul(dy, k(g.row.re))), k(det)));
    int r = nearest(
        b_.div(b_.sub(b_.mul(dy, k(g.column.re)), b_.mul(dx, k(g.column.im))),
               k(det)));
    env["scrnpix"] = CValue{c, r};
    int sum = b_.add(c, r);
    // The parity of column plus row: a sum of 5 gives 5 - 2 * 2 = 1, a sum of 4 gives 0.
    env["whitesq"] = CValue{
        b_.sub(sum, b_.mul(k(2), b_.apply(Op::kFloor, b_.mul(sum, k(0.5))))),
        k(0)};
    env["scrnmax"] = ops_.constant(g.columns, g.rows);
  }

  void run(Env& env, const std::vector<Statement>& statements) {
    for (const Statement& s : statements) {
      if (s.is_if()) {
        run_if(env, s.branches, 0);
      } else {
        env[kLast] = value(env, s.value);
      }
      // Tested after each statement, nested ones included, so the program can pass the limit by
      // what one statement adds before this throws.
      if (b_.size() > kMostOrbitNodes) throw TooLarge{s.position};
    }
  }

  // A variable that was never set reads as (0, 0); the lookup does not enter it in `env`.
  CValue get(const Env& env, const std::string& name) {
    auto found = env.find(name);
    return found != env.end() ? found->second : ops_.constant(0, 0);
  }

  ComplexOps& ops() { return ops_; }

 private:
  // The pixel inverted in the circle: scaled by the radius over the
  // squared distance from the centre, or by the largest float where that
  // distance is no more than the smallest one.
  CValue inverted(CValue pixel) {
    const Inversion& v = *context_.inversion;
    int cx = b_.constant(v.x), cy = b_.constant(v.y);
    int dx = b_.sub(pixel.re, cx), dy = b_.sub(pixel.im, cy);
    int d = b_.add(b_.mul(dx, dx), b_.mul(dy, dy));
    // Negative where d is above the smallest float, which is where the quotient is taken. With the
    // centre at 0 and v.radius 1, the pixel (2, 0) has d = 4 and scale 0.25, and becomes (0.5, 0).
    int near =
        b_.sub(b_.constant(1.1754943508222875e-38), b_.apply(Op::kAbs, d));
    int scale = b_.select(near, b_.div(b_.constant(v.radius), d),
                          b_.constant(3.4028234663852886e+38));
    return CValue{b_.add(b_.mul(dx, scale), cx), b_.add(b_.mul(dy, scale), cy)};
  }

  CValue constant(Complex c) { return ops_.constant(c.re, c.im); }

  // Lowers branch k and those after it. The orbit program has no jumps here: the bodies are all
  // lowered, and merge() picks the values by the condition. A branch without a condition is the
  // else and ends the recursion.
  void run_if(Env& env, const std::vector<Branch>& branches, size_t k) {
    const Branch& branch = branches[k];
    if (!branch.condition) {
      run(env, branch.body);
      return;
    }
    // Evaluated in `env` before the copy, so an assignment inside the condition holds whether or
    // not the branch is taken.
    CValue condition = value(env, *branch.condition);
    // When no body sets a later value, the condition itself counts as the last statement's value.
    env[kLast] = condition;
    int truth = ops_.truth(condition);
    // The copy keeps this body's assignments out of the later branches, which go on from `env`.
    Env taken = env;
    run(taken, branch.body);
    if (k + 1 < branches.size()) run_if(env, branches, k + 1);
    merge(truth, taken, env);
  }

  // `otherwise` becomes `taken` where `truth` is 1.
  void merge(int truth, const Env& taken, Env& otherwise) {
    // The union of both sides is needed because a variable may be assigned in one branch alone; on
    // the other side get() supplies 0. The overflow flag and the last value are merged the same
    // way.
    std::set<std::string> names;
    for (const auto& entry : taken) names.insert(entry.first);
    for (const auto& entry : otherwise) names.insert(entry.first);
    for (const std::string& name : names) {
      otherwise[name] =
          ops_.choose(truth, get(taken, name), get(otherwise, name));
    }
  }

  CValue value(Env& env, const Expr& e) {
    switch (e.kind) {
      case ExprKind::kNumber:
        return ops_.constant(e.re, e.im);
      case ExprKind::kVariable:
        return get(env, e.name);
      case ExprKind::kNegate:
        return ops_.neg(value(env, e.operands[0]));
      case ExprKind::kModulus:
        return ops_.modulus(value(env, e.operands[0]));
      case ExprKind::kCall:
        return call(env, e);
      case ExprKind::kBinary:
        return binary(env, e);
      case ExprKind::kAssign: {
        CValue v = value(env, e.operands[0]);
        // Rebinding at once lets operands evaluated later see the new value, and returning it lets
        // assignments nest in expressions.
        env[e.name] = v;
        return v;
      }
    }
    return ops_.constant(0, 0);
  }

  CValue call(Env& env, const Expr& e) {
    CValue operand = value(env, e.operands[0]);
    Function f = *formula_function(e.name);
    // The operand has been lowered by now, so assignments inside it still take effect.
    if (f == Function::kSrand) return get(env, "rand");
    // The slot is resolved before the test for sqr below, so fn1 to fn4 also set lastsqr when
    // their slot holds sqr.
    if (int slot = slot_of(f); slot >= 0) f = context_.slots[slot];
    // Read after the operand is lowered, since the operand may itself have changed the flag or
    // lastsqr.
    Effects effects{get(env, kOverflow).re, get(env, "lastsqr")};
    CValue result = ops_.call(f, operand, effects);
    env[kOverflow] = CValue{effects.overflow, b_.constant(0)};
    if (f == Function::kSqr) env["lastsqr"] = effects.last_sqr;
    return result;
  }

  CValue binary(Env& env, const Expr& e) {
    // The left operand goes first, so its assignments are visible to the right one. Both are
    // lowered for && and || too: nothing is short-circuited.
    CValue a = value(env, e.operands[0]);
    CValue c = value(env, e.operands[1]);
    Effects effects{get(env, kOverflow).re, get(env, "lastsqr")};
    CValue result;
    switch (e.op) {
      case BinaryOp::kAdd:
        return ops_.add(a, c);
      case BinaryOp::kSub:
        return ops_.sub(a, c);
      case BinaryOp::kMul:
        return ops_.mul(a, c);
      case BinaryOp::kDiv:
        result = ops_.div(a, c, effects);
        break;
      case BinaryOp::kPow:
        result = ops_.power(a, c, effects);
        break;
      default:
        return ops_.binary_logic(e.op, a, c);
    }
    env[kOverflow] = CValue{effects.overflow, b_.constant(0)};
    return result;
  }

  const FormulaContext& context_;
  OrbitBuilder& b_;
  ComplexOps ops_;
};

// The inputs that nodes `roots` depend on.
std::set<int> inputs_of(const std::vector<Node>& nodes,
                        const std::vector<int>& roots) {
  // Walks the operands with an explicit stack; `seen` keeps a node shared by several expressions
  // from being expanded twice. The roots must be valid node numbers.
  std::set<int> inputs;
  std::vector<bool> seen(nodes.size(), false);
  std::vector<int> stack = roots;
  while (!stack.empty()) {
    int n = stack.back();
    stack.pop_back();
    if (seen[n]) continue;
    seen[n] = true;
    if (nodes[n].op == Op::kInput) inputs.insert(nodes[n].input);
    for (int k = 0; k < operand_count(nodes[n].op); ++k) {
      stack.push_back(nodes[n].args[k]);
    }
  }
  return inputs;
}

struct Lowered {
  Orbit orbit;
  // Variable i has its parts at 2i and 2i + 1 in the orbit's start and next, and at the same
  // offsets from kFirstState among the inputs.
  std::vector<std::string> state;  // the variables the state holds
};

// Lowers the formula with the variables `state` carried from iteration to
// iteration; every other variable starts each iteration at the value the
// initialisation left.
Lowered lower_with_state(const ParsedFormula& formula,
                         const FormulaContext& context,
                         const std::vector<std::string>& state) {
  OrbitBuilder b;
  Lowerer lowerer(context, b);
  Env env = lowerer.predefined();
  lowerer.run(env, formula.init);
  Orbit orbit;
  // Start values must be read before the state variables are rebound to inputs below.
  CValue start_z = lowerer.get(env, "z");
  orbit.start_escape = lowerer.get(env, kOverflow).re;
  ComplexOps& ops = lowerer.ops();
  if (context.start_tested && env.count(kLast)) {
    // A last value of 0 has truth 0, so stops is 1 and the orbit counts as escaped at the start.
    // Without any initialisation statement there is nothing to test.
    int stops = b.sub(b.constant(1), ops.truth(lowerer.get(env, kLast)));
    orbit.start_escape = ops.either(orbit.start_escape, stops);
  }
  orbit.start_x = start_z.re;
  orbit.start_y = start_z.im;
  if (!context.start_from.empty()) {
    CValue from = lowerer.get(env, context.start_from);
    orbit.start_from_x = from.re;
    orbit.start_from_y = from.im;
  }
  // The initialisation's overflow is already in start_escape, so the loop's flag starts clear.
  // With the last value erased, a loop without statements reads 0 and does not go on.
  env[kOverflow] = lowerer.ops().constant(0, 0);
  env.erase(kLast);
  for (size_t i = 0; i < state.size(); ++i) {
    CValue start = lowerer.get(env, state[i]);
    orbit.start.push_back(start.re);
    orbit.start.push_back(start.im);
    env[state[i]] = CValue{b.input(kFirstState + 2 * static_cast<int>(i)),
                           b.input(kFirstState + 2 * static_cast<int>(i) + 1)};
  }
  lowerer.run(env, formula.loop);
  for (const std::string& name : state) {
    CValue next = lowerer.get(env, name);
    orbit.next.push_back(next.re);
    orbit.next.push_back(next.im);
  }
  int goes_on = ops.truth(lowerer.get(env, kLast));
  // An overflow during the iteration overrides the formula's own test and gives 0.
  orbit.proceed = ops.choose(lowerer.get(env, kOverflow).re, ops.constant(0, 0),
                             CValue{goes_on, goes_on})
                      .re;
  CValue final_z = lowerer.get(env, "z");
  orbit.final_x = final_z.re;
  orbit.final_y = final_z.im;
  if (!context.stop_count.empty()) {
    orbit.stop_count = lowerer.get(env, context.stop_count).re;
  }
  // Taken after the last operation is built, because the node numbers stored in the orbit index
  // this list.
  orbit.nodes = b.take();
  return Lowered{std::move(orbit), state};
}

// The variables of `lowered` whose value at the start of an iteration is
// read: by the test, by the orbit value, or by the next value of another
// such variable.
std::vector<std::string> read_state(const Lowered& lowered) {
  const Orbit& orbit = lowered.orbit;
  std::set<size_t> needed;
  // Repeats until no variable is added. For z=z*z+c, c=c+d, d=d+1, t=z the first round finds z and
  // c, the second adds d through c's next value, and the third finds nothing new; t is left out.
  for (;;) {
    std::vector<int> roots = {orbit.proceed, orbit.final_x, orbit.final_y};
    // A negative number means no such node, and cannot be a root.
    if (orbit.stop_count >= 0) roots.push_back(orbit.stop_count);
    for (size_t i : needed) {
      roots.push_back(orbit.next[2 * i]);
      roots.push_back(orbit.next[2 * i + 1]);
    }
    size_t before = needed.size();
    for (int input : inputs_of(orbit.nodes, roots)) {
      // Halving maps both parts to one index, so a variable is carried whole even if one part
      // alone is read.
      if (input >= kFirstState) needed.insert((input - kFirstState) / 2);
    }
    if (needed.size() == before) break;
  }
  std::vector<std::string> state;
  for (size_t i : needed) state.push_back(lowered.state[i]);
  return state;
}

}  // namespace

Checked<Orbit> lower_formula(const ParsedFormula& formula,
                             const FormulaContext& context) {
  std::set<std::string> assigned = assigned_names(formula.loop);
  std::vector<std::string> state(assigned.begin(), assigned.end());
  try {
    Lowered first = lower_with_state(formula, context, state);
    std::vector<std::string> read = read_state(first);
    // Both lists are in the same sorted order, so they are equal exactly when nothing was dropped.
    // A dropped variable's value from the previous iteration affects no result, so the second
    // lowering can leave it at its initial value.
    if (read == state) return std::move(first.orbit);
    return std::move(lower_with_state(formula, context, read).orbit);
  } catch (const TooLarge& stop) {
    return SourceError{stop.position,
                       "the formula makes a program of more than " +
                           std::to_string(kMostOrbitNodes) + " operations"};
  }
}
