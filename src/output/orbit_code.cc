#include "output/orbit_code.h"

#include <algorithm>
#include <cmath>

#include "output/number_format.h"

namespace {

// The most operations written one inside another.
constexpr int kTallestExpression = 60;

// The most operations of a value used more than once that are written out
// again rather than computed once by a function of the next level. POV-Ray
// takes as long for a call as for a dozen operations or more (measured: a
// call about 240 instructions and 35 more for each argument, an operation
// on two values about 35), and every level of a count nests one call
// more, which shortens the chains an orbit is run in.
constexpr int kMostRepeatedOperations = 8;

std::string constant_text(double value) {
  if (std::isnan(value)) return "sqrt(-1)";
  if (std::isinf(value)) return value > 0 ? "exp(1000)" : "(-exp(1000))";
  std::string text = exact_to_string(value);
  return value < 0 || std::signbit(value) ? "(" + text + ")" : text;
}

const char* function_of(Op op) {
  switch (op) {
    case Op::kSin:
      return "sin";
    case Op::kCos:
      return "cos";
    case Op::kSinh:
      return "sinh";
    case Op::kCosh:
      return "cosh";
    case Op::kExp:
      return "exp";
    case Op::kLn:
      return "ln";
    case Op::kSqrt:
      return "sqrt";
    case Op::kAtan2:
      return "atan2";
    case Op::kFloor:
      return "floor";
    case Op::kCeil:
      return "ceil";
    case Op::kAbs:
      return "abs";
    case Op::kSelect:
    case Op::kSelect4:
      return "select";
    default:
      return "";
  }
}

// The nodes a node is written with: its operands down to named nodes and
// constants, each named node once.
void collect_leaves(const std::vector<Node>& nodes, int n,
                    const std::set<int>& named, std::set<int>& leaves) {
  if (named.count(n)) {
    leaves.insert(n);
    return;
  }
  for (int k = 0; k < operand_count(nodes[n].op); ++k) {
    collect_leaves(nodes, nodes[n].args[k], named, leaves);
  }
}

}  // namespace

namespace {

// How POV-Ray reads a text: a chain of sums and differences, or of products
// and quotients, evaluated from the left; or one operand.
enum class Shape { kOperand, kSum, kProduct };

struct Written {
  std::string text;
  Shape shape = Shape::kOperand;
  // Whether the chain ends in a number POV-Ray takes as a constant operand.
  bool ends_in_number = false;
};

bool is_number(const Node& node, double value) {
  return node.op == Op::kConstant && node.value == value &&
         !std::signbit(node.value);
}

// A constant POV-Ray reads as one number: one written without a sign.
bool plain_number(const Node& node) {
  return node.op == Op::kConstant && std::isfinite(node.value) &&
         !std::signbit(node.value);
}

std::string in_parentheses(const Written& w) {
  return w.shape == Shape::kOperand ? w.text : "(" + w.text + ")";
}

// POV-Ray's compiler spends instructions on every chain an operand opens
// and on a constant it must load, so an orbit is written in long chains
// from the left with constants last, each value the same to the bit: a sum
// and a product of two values are the same either way round. POV-Ray drops
// x + 0, x - 0, x * 1 and x / 1, so a 0 added stays where it is; where it
// folds two constants side by side in a chain it may change the order of
// operations, so none are written side by side.
class Printer {
 public:
  Printer(const std::vector<Node>& nodes, const NodeNames& names)
      : nodes_(nodes), names_(names) {}

  Written print(int n) const {
    auto named = names_.find(n);
    if (named != names_.end()) return {named->second};
    const Node& node = nodes_[n];
    switch (node.op) {
      case Op::kConstant:
        return {constant_text(node.value), Shape::kOperand, plain_number(node)};
      case Op::kInput:
        return {"0"};  // an input every chain is given
      case Op::kNeg:
        return {"(-" + in_parentheses(print(node.args[0])) + ")"};
      case Op::kTrunc: {
        // int() does not take values beyond the integers it converts to.
        std::string v = print(node.args[0]).text;
        return {"select(" + v + ", ceil(" + v + "), floor(" + v + "))"};
      }
      case Op::kAdd:
        return sum(node);
      case Op::kSub:
        return difference(node);
      case Op::kMul:
        return product(node);
      case Op::kDiv:
        return chain(print(node.args[0]), " / ", node.args[1], Shape::kProduct);
      default:
        break;
    }
    std::string text = std::string(function_of(node.op)) + "(";
    for (int k = 0; k < operand_count(node.op); ++k) {
      if (k > 0) text += ", ";
      text += print(node.args[k]).text;
    }
    return {text + ")"};
  }

 private:
  const Node& at(int n) const { return nodes_[n]; }

  // `left` op `right`, `left` written as the start of the chain.
  Written chain(Written left, const char* op, int right, Shape shape) const {
    Written r = print(right);
    bool number = plain_number(at(right)) && !names_.count(right);
    // 0 + (x + y) is (0 + x) + y, and 0 + (x - y) is (0 + x) - y, to the
    // sign of 0: neither is ever -0.
    bool after_zero = shape == Shape::kSum && std::string(op) == " + " &&
                      left.shape == Shape::kOperand && left.text == "0";
    bool opens = (r.shape == Shape::kSum && !after_zero) ||
                 (shape == Shape::kProduct && r.shape == Shape::kProduct);
    if (left.shape == Shape::kSum && shape == Shape::kProduct) {
      left.text = "(" + left.text + ")";
      left.shape = Shape::kOperand;
      left.ends_in_number = false;
    }
    if (left.shape == shape && left.ends_in_number && number) {
      left.text = "(" + left.text + ")";
    }
    return {left.text + op + (opens ? "(" + r.text + ")" : r.text), shape,
            number};
  }

  // Whether a chain of `shape` is better started with `b` than with `a`.
  bool leads(int a, int b, Shape shape) const {
    bool a_constant = at(a).op == Op::kConstant && !names_.count(a);
    bool b_constant = at(b).op == Op::kConstant && !names_.count(b);
    if (a_constant || b_constant) return a_constant && !b_constant;
    if (names_.count(b)) return false;
    if (names_.count(a)) return print(b).shape == shape;
    return print(b).shape == shape && print(a).shape != shape;
  }

  Written sum(const Node& node) const {
    int a = node.args[0], b = node.args[1];
    // 0 + x is not x where x is -0; POV-Ray computes it only written so.
    bool zero = (is_number(at(a), 0) && !names_.count(a)) ||
                (is_number(at(b), 0) && !names_.count(b));
    if (!zero && leads(a, b, Shape::kSum)) std::swap(a, b);
    // x + -c is x - c, x and c anything but 0.
    const Node& right = at(b);
    if (!names_.count(b) && right.op == Op::kConstant &&
        std::isfinite(right.value) && right.value < 0) {
      return minus_number(print(a), -right.value);
    }
    return chain(print(a), " + ", b, Shape::kSum);
  }

  Written difference(const Node& node) const {
    int b = node.args[1];
    const Node& right = at(b);
    if (!names_.count(b) && right.op == Op::kConstant &&
        std::isfinite(right.value) && right.value < 0) {
      return plus_number(print(node.args[0]), -right.value);
    }
    return chain(print(node.args[0]), " - ", b, Shape::kSum);
  }

  Written minus_number(Written left, double c) const {
    if (left.shape == Shape::kSum && left.ends_in_number) {
      left.text = "(" + left.text + ")";
    }
    return {left.text + " - " + exact_to_string(c), Shape::kSum, true};
  }

  Written plus_number(Written left, double c) const {
    if (left.shape == Shape::kSum && left.ends_in_number) {
      left.text = "(" + left.text + ")";
    }
    return {left.text + " + " + exact_to_string(c), Shape::kSum, true};
  }

  Written product(const Node& node) const {
    int a = node.args[0], b = node.args[1];
    if (leads(a, b, Shape::kProduct)) std::swap(a, b);
    return chain(print(a), " * ", b, Shape::kProduct);
  }

  const std::vector<Node>& nodes_;
  const NodeNames& names_;
};

}  // namespace

std::string node_text(const std::vector<Node>& nodes, int n,
                      const NodeNames& names) {
  return Printer(nodes, names).print(n).text;
}

std::string call_text(const std::vector<Node>& nodes,
                      const std::string& function, const std::string& leading,
                      const std::vector<int>& arguments,
                      const NodeNames& names) {
  auto chooses = [&](int n) {
    return !names.count(n) &&
           (nodes[n].op == Op::kSelect || nodes[n].op == Op::kSelect4);
  };
  // The condition most arguments choose by, with the kind of choice.
  std::map<std::pair<Op, int>, int> choosing;
  for (int n : arguments) {
    if (chooses(n)) ++choosing[{nodes[n].op, nodes[n].args[0]}];
  }
  auto most = std::max_element(
      choosing.begin(), choosing.end(),
      [](const auto& a, const auto& b) { return a.second < b.second; });
  auto call = [&](const std::vector<int>& chosen) {
    std::string text = function + "(" + leading;
    for (size_t k = 0; k < chosen.size(); ++k) {
      if (k > 0 || !leading.empty()) text += ", ";
      text += node_text(nodes, chosen[k], names);
    }
    return text + ")";
  };
  if (most == choosing.end() || most->second < 2) return call(arguments);
  const auto [op, condition] = most->first;
  std::string text = "select(" + node_text(nodes, condition, names);
  for (int k = 1; k < operand_count(op); ++k) {
    std::vector<int> chosen;
    for (int n : arguments) {
      bool by_it =
          chooses(n) && nodes[n].op == op && nodes[n].args[0] == condition;
      chosen.push_back(by_it ? nodes[n].args[k] : n);
    }
    text += ",\n      " + call(chosen);
  }
  return text + ")";
}

LetChain plan_let_chain(const std::vector<Node>& nodes,
                        const std::vector<int>& roots, const NodeNames& given) {
  // Uses of each node written out, counted from the roots down, and the
  // nodes in an order with operands first.
  std::map<int, int> uses;
  std::vector<int> order;
  std::set<int> seen;
  auto stops = [&](int n) {
    return seen.count(n) || given.count(n) || nodes[n].op == Op::kConstant;
  };
  std::vector<std::pair<int, bool>> stack;  // a node, its operands pushed
  for (int root : roots) {
    ++uses[root];
    if (stops(root)) continue;
    seen.insert(root);
    stack.push_back({root, false});
    while (!stack.empty()) {
      auto [n, expanded] = stack.back();
      if (expanded) {
        stack.pop_back();
        order.push_back(n);
        continue;
      }
      stack.back().second = true;
      for (int k = 0; k < operand_count(nodes[n].op); ++k) {
        int operand = nodes[n].args[k];
        ++uses[operand];
        if (stops(operand)) continue;
        seen.insert(operand);
        stack.push_back({operand, false});
      }
    }
  }

  // Bound: the nodes used more than once whose operations, written out
  // again, would cost more than the call of a level, and those that would
  // make an expression taller than POV-Ray's parser and ours should nest.
  // A node's weight is the operations written out for it.
  std::set<int> bound;
  std::map<int, int> height, weight;
  for (int n : order) {
    int h = 1, w = 1;
    for (int k = 0; k < operand_count(nodes[n].op); ++k) {
      auto found = height.find(nodes[n].args[k]);
      if (found != height.end()) h = std::max(h, found->second + 1);
      auto fw = weight.find(nodes[n].args[k]);
      if (fw != weight.end()) w += fw->second;
    }
    if ((uses[n] > 1 && (uses[n] - 1) * w > kMostRepeatedOperations) ||
        h > kTallestExpression) {
      bound.insert(n);
      h = 0;
      w = 0;
    }
    height[n] = h;
    weight[n] = w;
  }
  std::set<int> named = bound;
  for (const auto& entry : given) named.insert(entry.first);

  // A bound node's level is one above the highest it is written with.
  std::map<int, int> level;
  std::map<int, std::set<int>> leaves_of;
  int levels = 0;
  for (int n : order) {
    if (!bound.count(n)) continue;
    std::set<int> leaves;
    for (int k = 0; k < operand_count(nodes[n].op); ++k) {
      collect_leaves(nodes, nodes[n].args[k], named, leaves);
    }
    int l = 1;
    for (int leaf : leaves) {
      if (bound.count(leaf)) l = std::max(l, level[leaf] + 1);
    }
    level[n] = l;
    levels = std::max(levels, l);
    leaves_of[n] = std::move(leaves);
  }

  LetChain chain;
  chain.levels.resize(levels);
  for (int n : order) {
    if (bound.count(n)) chain.levels[level[n] - 1].push_back(n);
  }
  // The nodes needed at or after each level: the leaves of the nodes of
  // that level and above, and of the roots.
  std::set<int> needed;
  for (int root : roots) collect_leaves(nodes, root, named, needed);
  chain.parameters.resize(levels);
  for (int l = levels; l >= 1; --l) {
    std::vector<int> parameters;
    for (int n : needed) {
      if (!bound.count(n) || level[n] < l) parameters.push_back(n);
    }
    for (int n : chain.levels[l - 1]) parameters.push_back(n);
    chain.parameters[l - 1] = parameters;
    for (int n : chain.levels[l - 1]) {
      needed.insert(leaves_of[n].begin(), leaves_of[n].end());
    }
  }
  return chain;
}

int most_parameters(const LetChain& chain, int fixed) {
  size_t most = 0;
  for (const std::vector<int>& parameters : chain.parameters) {
    most = std::max(most, parameters.size());
  }
  return fixed + static_cast<int>(most);
}

ChainText write_let_chain(const std::vector<Node>& nodes, const LetChain& chain,
                          const NodeNames& given, const ChainStyle& style) {
  auto name_of = [&](int n) {
    auto found = given.find(n);
    return found != given.end() ? found->second
                                : "vintarex_v" + std::to_string(n);
  };
  auto with_fixed = [](const std::string& fixed, const std::string& list) {
    if (fixed.empty()) return list;
    if (list.empty()) return fixed;
    return fixed + ", " + list;
  };
  // The nodes level l's function takes, one of each name: given nodes
  // that always hold the same value may share a name.
  auto parameters_of = [&](int l) {
    std::vector<int> unique;
    std::set<std::string> names;
    for (int n : chain.parameters[l - 1]) {
      if (names.insert(name_of(n)).second) unique.push_back(n);
    }
    return unique;
  };
  const std::string& entry_fixed = style.entry_arguments.empty()
                                       ? style.fixed_parameters
                                       : style.entry_arguments;
  // The call of level l's function from a function with `names`, passing
  // `fixed` first.
  auto call = [&](int l, const NodeNames& names, const std::string& fixed) {
    std::string arguments;
    for (int n : parameters_of(l)) {
      if (!arguments.empty()) arguments += ", ";
      arguments += node_text(nodes, n, names);
    }
    return style.function_name(l) + "(" + with_fixed(fixed, arguments) + ")";
  };
  const int levels = static_cast<int>(chain.levels.size());
  ChainText text;
  for (int l = levels; l >= 1; --l) {
    NodeNames names;
    std::string parameters;
    for (int n : chain.parameters[l - 1]) names[n] = name_of(n);
    for (int n : parameters_of(l)) {
      if (!parameters.empty()) parameters += ", ";
      parameters += names[n];
    }
    std::string body = l == levels
                           ? style.last_body(names, style.fixed_parameters)
                           : call(l + 1, names, style.fixed_parameters);
    text.declarations +=
        style.declare(style.function_name(l),
                      with_fixed(style.fixed_parameters, parameters), body);
  }
  text.entry = levels == 0 ? style.last_body(given, entry_fixed)
                           : call(1, given, entry_fixed);
  return text;
}
