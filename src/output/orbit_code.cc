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

const char* infix_of(Op op) {
  switch (op) {
    case Op::kAdd:
      return " + ";
    case Op::kSub:
      return " - ";
    case Op::kMul:
      return " * ";
    case Op::kDiv:
      return " / ";
    default:
      return nullptr;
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

std::string node_text(const std::vector<Node>& nodes, int n,
                      const NodeNames& names) {
  auto named = names.find(n);
  if (named != names.end()) return named->second;
  const Node& node = nodes[n];
  auto operand = [&](int k) { return node_text(nodes, node.args[k], names); };
  switch (node.op) {
    case Op::kConstant:
      return constant_text(node.value);
    case Op::kInput:
      return "0";  // an input every chain is given
    case Op::kNeg:
      return "(-" + operand(0) + ")";
    case Op::kTrunc: {
      // int() does not take values beyond the integers it converts to.
      std::string v = operand(0);
      return "select(" + v + ", ceil(" + v + "), floor(" + v + "))";
    }
    default:
      break;
  }
  if (const char* infix = infix_of(node.op)) {
    return "(" + operand(0) + infix + operand(1) + ")";
  }
  std::string text = std::string(function_of(node.op)) + "(";
  for (int k = 0; k < operand_count(node.op); ++k) {
    if (k > 0) text += ", ";
    text += operand(k);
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
