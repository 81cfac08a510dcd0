#include "output/written_iteration.h"

#include <algorithm>
#include <set>

#include "formula/orbit_builder.h"
#include "output/escape_functions.h"
#include "output/local_declaration.h"
#include "output/number_format.h"
#include "output/orbit_code.h"

namespace {

// Which value a unit gives: 0 the colour of an escape within it, or -1;
// 1 and up the values it hands on at its end.
const std::string kM = "vintarex_m";
const std::string kN = kCountParameter;
const std::string kE = "vintarex_e";
// The z, and the rest of the state, saved to compare with where an orbit
// stops at a z it comes back to: vintarex_z0, vintarex_z1, ...
const std::string kSaved = "vintarex_z";
// The counter of the loops that fill the arrays at parse time: a float
// identifier, which no parameter may be named after.
const std::string kK = "vintarex_loop";

// A loop that fills elements `from` down to `to` of arrays at parse time:
// `body` declares the elements of index vintarex_loop.
std::string fill_loop(int64_t from, int64_t to, const std::string& body) {
  return "#local " + kK + " = " + std::to_string(from) + ";\n#while (" + kK +
         " >= " + std::to_string(to) + ")\n" + body + "  #local " + kK + " = " +
         kK + " - 1;\n#end\n";
}

// The declaration of an array element filled in a loop.
std::string element(const std::string& element, const std::string& parameters,
                    const std::string& body) {
  return "  #local " + element + " = function(" + parameters + ") {\n    " +
         body + "\n  }\n";
}

std::string joined(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) {
    if (!list.empty()) list += ", ";
    list += item;
  }
  return list;
}

// The positions in a chain of `length` counts where an orbit that stops at
// a z it comes back to saves z, each count between comparing its z with
// the last saved: the first, then as Fractint saves, every second count
// once, then every fourth four times, the spacing doubled after each four
// saves, so that a cycle of any length is found soon after the orbit
// settles on it. The same again from `entered` on, where a unit enters the
// chain.
std::vector<int32_t> save_positions(int32_t length, int32_t entered) {
  std::set<int32_t> at;
  for (int32_t from : {0, entered}) {
    at.insert(from);
    int32_t mask = 1, left = 1;
    for (int32_t k = 1; from + k < length; ++k) {
      if ((k & mask) != 0) continue;
      at.insert(from + k);
      if (--left == 0) {
        mask = 2 * mask + 1;
        left = 4;
      }
    }
  }
  return std::vector<int32_t>(at.begin(), at.end());
}

// Whether node `n` depends on the state an iteration starts from.
std::vector<bool> state_dependence(const std::vector<Node>& nodes) {
  std::vector<bool> dependent(nodes.size(), false);
  for (size_t n = 0; n < nodes.size(); ++n) {
    const Node& node = nodes[n];
    if (node.op == Op::kInput) {
      dependent[n] = node.input >= kFirstState;
      continue;
    }
    for (int k = 0; k < operand_count(node.op); ++k) {
      if (dependent[node.args[k]]) dependent[n] = true;
    }
  }
  return dependent;
}

// How an orbit is laid out in functions. Each count's function is given the
// values the iteration before handed on (T: the next state, and what the
// test and the orbit value are written with) and the values of the point
// that every iteration reads (H), tests the iteration before, and computes
// its own iteration from the state.
class Layout {
 public:
  explicit Layout(const Orbit& orbit)
      : orbit_(orbit),
        dependent_(state_dependence(orbit.nodes)),
        checks_period_(
            orbit.period_tolerance > 0 &&
            (dependent_[orbit.final_x] || dependent_[orbit.final_y])),
        tolerance_(exact_to_string(orbit.period_tolerance)) {
    hand_on();
    if (checks_period_) compare_state();
    hoist();
    name_values();
    plan_start();
    std::vector<int> roots = t_;
    roots.insert(roots.end(), h_.begin(), h_.end());
    body_ = plan_let_chain(orbit_.nodes, roots, body_names_);
  }

  const Orbit& orbit() const { return orbit_; }
  int handed_on() const { return static_cast<int>(t_.size()); }
  // Calls a count nests: its own and one per level of its iteration.
  int depth_per_count() const {
    return 1 + static_cast<int>(body_.levels.size());
  }
  int start_levels() const { return static_cast<int>(start_.levels.size()); }
  // The most parameters a function takes.
  int most_parameters() const {
    const int fixed = 2 + saved_values();
    int count = fixed + handed_on() + static_cast<int>(h_.size());
    count = std::max(count, ::most_parameters(body_, fixed));
    return std::max(count, ::most_parameters(start_, 0));
  }

  // The parameters of a count's function after m and n: T, then H.
  std::string values() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < t_.size(); ++i) names.push_back(t_name(i));
    for (size_t i = 0; i < h_.size(); ++i) names.push_back(h_name(i));
    return joined(names);
  }
  std::string t_name(size_t i) const {
    return "vintarex_t" + std::to_string(i);
  }
  std::string h_name(size_t i) const {
    return "vintarex_h" + std::to_string(i);
  }
  size_t hoisted() const { return h_.size(); }

  // Whether the orbit stops as inside where it comes back: it has a
  // tolerance, and a z that changes from one iteration to the next.
  bool checks_period() const { return checks_period_; }

  // The values saved to compare with: z, and the rest of the state that
  // changes.
  int saved_values() const {
    return checks_period_ ? 2 + static_cast<int>(also_.size()) : 0;
  }

  // The parameters of a count's function before T and H: m and n, and the
  // values saved to compare with.
  std::string fixed_parameters() const {
    std::string text = kM + ", " + kN;
    for (int i = 0; i < saved_values(); ++i) {
      text += ", " + kSaved + std::to_string(i);
    }
    return text;
  }

  // The arguments for the saved values of a chain entered where it saves.
  std::string unsaved_arguments() const {
    std::string text;
    for (int i = 0; i < saved_values(); ++i) text += ", 0";
    return text;
  }

  // The bodies of count k's function: the test of the iteration handed on,
  // the colour of its escape, or this count's iteration, which calls
  // `next` with the values it hands on. Where the orbit stops where it has
  // come back, one body compares z, and then the rest of the state, with
  // the values saved, and stops with the colour `inside`; the other saves
  // them instead.
  struct CountBodies {
    std::string compares;
    std::string saves;  // empty without the period check
  };
  CountBodies count_bodies(const std::string& index, const std::string& next,
                           const std::string& inside,
                           std::string& declarations) const {
    ChainStyle style;
    style.function_name = [&](int level) {
      return "vintarex_l" + std::to_string(level) + "[" + index + "]";
    };
    style.fixed_parameters = fixed_parameters();
    style.declare = [](const std::string& name, const std::string& parameters,
                       const std::string& body) {
      return element(name, parameters, body);
    };
    style.last_body = [&](const NodeNames& names, const std::string& fixed) {
      std::vector<std::string> arguments = {fixed};
      for (int n : t_) arguments.push_back(node_text(orbit_.nodes, n, names));
      for (int n : h_) arguments.push_back(node_text(orbit_.nodes, n, names));
      return next + "(" + joined(arguments) + ")";
    };
    ChainText chain = write_let_chain(orbit_.nodes, body_, body_names_, style);
    declarations += chain.declarations;
    std::string count =
        orbit_.stop_count >= 0
            ? node_text(orbit_.nodes, orbit_.stop_count, step_names_)
            : kN + " + " + index;
    std::string x = node_text(orbit_.nodes, orbit_.final_x, step_names_);
    std::string y = node_text(orbit_.nodes, orbit_.final_y, step_names_);
    std::string escape =
        std::string(kEscapedFunction) + "(" + count + ", " + x + ", " + y + ")";
    if (!checks_period_) return {test(orbit_.proceed, escape, chain.entry), ""};
    // The rest only where the real part of z is close; each value within
    // the tolerance of its own, and so within it all together.
    const std::string& go_on = chain.entry;
    std::string rest = "abs(" + y + " - " + kSaved + "1)";
    style.entry_arguments = kM + ", " + kN + ", " + x + ", " + y;
    for (size_t i = 0; i < also_.size(); ++i) {
      rest += " + abs(" + t_name(also_[i]) + " - " + kSaved +
              std::to_string(i + 2) + ")";
      style.entry_arguments += ", " + t_name(also_[i]);
    }
    std::string compared = "select(abs(" + x + " - " + kSaved + "0) - " +
                           tolerance_ + ",\n      select(" + rest + " - " +
                           tolerance_ + ", " + inside + ", " + go_on +
                           "),\n      " + go_on + ")";
    std::string saved =
        write_let_chain(orbit_.nodes, body_, body_names_, style).entry;
    return {test(orbit_.proceed, escape, compared),
            test(orbit_.proceed, escape, saved)};
  }

  // The arrays of the level functions of `counts` counts.
  std::string level_arrays(int64_t counts) const {
    std::string text;
    for (size_t l = 1; l <= body_.levels.size(); ++l) {
      text += local_array("vintarex_l" + std::to_string(l), counts);
    }
    return text;
  }

  // The functions from the point to the first count: the orbit's start,
  // its escape before the first iteration, and the first iteration, whose
  // values `first_call` (a function name) is called with after 1.
  std::string start(const std::string& first_call) const {
    ChainStyle style;
    style.function_name = [](int level) {
      return "vintarex_s" + std::to_string(level);
    };
    style.declare = [](const std::string& name, const std::string& parameters,
                       const std::string& body) {
      return local_function(name, parameters, body);
    };
    style.last_body = [&](const NodeNames& names, const std::string&) {
      std::vector<std::string> arguments = {"1"};
      for (int n : start_t_) {
        arguments.push_back(node_text(start_nodes_, n, names));
      }
      for (int n : h_) arguments.push_back(node_text(start_nodes_, n, names));
      std::string go_on = first_call + "(" + joined(arguments) + ")";
      std::string escape =
          orbit_.start_escape_in_colour_1
              ? map_value("1")
              : std::string(kEscapedFunction) + "(1, " +
                    node_text(start_nodes_, orbit_.start_x, names) + ", " +
                    node_text(start_nodes_, orbit_.start_y, names) + ")";
      if (never_stops_at_start()) return go_on;
      return "select(" + node_text(start_nodes_, orbit_.start_escape, names) +
             " - 0.5, " + go_on + ", " + escape + ")";
    };
    ChainText chain =
        write_let_chain(start_nodes_, start_, start_names_, style);
    return chain.declarations +
           local_function("vintarex_start", "x, y", chain.entry);
  }

 private:
  bool never_stops_at_start() const {
    const Node& stops = orbit_.nodes[orbit_.start_escape];
    return stops.op == Op::kConstant && stops.value < 0.5;
  }

  // A text that gives `on1` where the node `n`, 1 or 0, is 1, else `on0`,
  // choosing by the conditions `n` is made of where it can; `ones` and
  // `zeros` count the copies of each.
  struct Branches {
    std::string text;
    int ones = 0, zeros = 0;
  };
  Branches branches(int n, const Branches& on1, const Branches& on0) const {
    const Node& node = orbit_.nodes[n];
    auto by = [&](int k) { return node.args[k]; };
    switch (node.op) {
      case Op::kConstant:
        if (node.value == 1) return on1;
        if (node.value == 0) return on0;
        break;
      case Op::kMul:  // both 1
        if (is_truth(by(0)) && is_truth(by(1))) {
          return branches(by(0), branches(by(1), on1, on0), on0);
        }
        break;
      case Op::kSelect:
      case Op::kSelect4: {
        const int count = operand_count(node.op);
        for (int k = 1; k < count; ++k) {
          if (!is_truth(by(k))) return generic(n, on1, on0);
        }
        // Against 1/2, a truth chooses the first or the last branch.
        const Node& condition = orbit_.nodes[by(0)];
        if (condition.op == Op::kSub && is_truth(condition.args[0]) &&
            orbit_.nodes[condition.args[1]].op == Op::kConstant &&
            orbit_.nodes[condition.args[1]].value == 0.5) {
          return branches(condition.args[0], branches(by(count - 1), on1, on0),
                          branches(by(1), on1, on0));
        }
        Branches b{"select(" + node_text(orbit_.nodes, by(0), step_names_)};
        for (int k = 1; k < count; ++k) {
          Branches branch = branches(by(k), on1, on0);
          b.text += ",\n      " + branch.text;
          b.ones += branch.ones;
          b.zeros += branch.zeros;
        }
        b.text += ")";
        return b;
      }
      default:
        break;
    }
    return generic(n, on1, on0);
  }

  Branches generic(int n, const Branches& on1, const Branches& on0) const {
    return Branches{"select(" + node_text(orbit_.nodes, n, step_names_) +
                        " - 0.5,\n      " + on0.text + ",\n      " + on1.text +
                        ")",
                    on1.ones + on0.ones, on1.zeros + on0.zeros};
  }

  // Whether node `n` is always 1 or 0.
  bool is_truth(int n) const {
    const Node& node = orbit_.nodes[n];
    switch (node.op) {
      case Op::kConstant:
        return node.value == 0 || node.value == 1;
      case Op::kMul:
        return is_truth(node.args[0]) && is_truth(node.args[1]);
      case Op::kSelect:
      case Op::kSelect4:
        for (int k = 1; k < operand_count(node.op); ++k) {
          if (!is_truth(node.args[k])) return false;
        }
        return true;
      default:
        return false;
    }
  }

  // `escape` when the node `proceed` (1 or 0) is 0, else `go_on`: by the
  // conditions of the test where that writes `go_on` at most twice (a test
  // of "at most", which a number that is not one fails, takes two), since
  // POV-Ray evaluates a select() no quicker than two conditions of its own.
  std::string test(int proceed, const std::string& escape,
                   const std::string& go_on) const {
    Branches chosen =
        branches(proceed, Branches{go_on, 1, 0}, Branches{escape, 0, 1});
    if (chosen.ones <= 2) return chosen.text;
    return generic(proceed, Branches{go_on, 1, 0}, Branches{escape, 0, 1}).text;
  }

  // Walks down from `roots` through the nodes that depend on the state,
  // calling `meet` for each node where the walk stops (those of the point
  // alone and constants, and those `stop` says) and `pass` for the others.
  template <typename Stop, typename Meet, typename Pass>
  void walk(const std::vector<int>& roots, Stop stop, Meet meet,
            Pass pass) const {
    std::vector<int> stack = roots;
    std::set<int> seen;
    while (!stack.empty()) {
      int n = stack.back();
      stack.pop_back();
      if (stop(n) || !dependent_[n]) {
        meet(n);
        continue;
      }
      pass(n);
      if (!seen.insert(n).second) continue;
      for (int k = 0; k < operand_count(orbit_.nodes[n].op); ++k) {
        stack.push_back(orbit_.nodes[n].args[k]);
      }
    }
  }

  // What the test of an iteration and the colouring of its stop read.
  std::vector<int> stop_roots() const {
    std::vector<int> roots = {orbit_.proceed, orbit_.final_x, orbit_.final_y};
    if (orbit_.stop_count >= 0) roots.push_back(orbit_.stop_count);
    return roots;
  }

  // The values of T besides z that the period check compares: the state
  // values that change, since an orbit that has come back to the same z
  // with another state, a counter for one, may go on otherwise.
  void compare_state() {
    for (size_t i = 0; i < orbit_.next.size(); ++i) {
      int n = orbit_.next[i];
      const Node& node = orbit_.nodes[n];
      bool kept = node.op == Op::kInput &&
                  node.input == kFirstState + static_cast<int>(i);
      if (kept || n == orbit_.final_x || n == orbit_.final_y) continue;
      size_t slot = std::find(t_.begin(), t_.end(), n) - t_.begin();
      if (std::find(also_.begin(), also_.end(), slot) == also_.end()) {
        also_.push_back(slot);
      }
    }
  }

  void add_t(int n) {
    if (std::find(t_.begin(), t_.end(), n) == t_.end()) t_.push_back(n);
  }

  // T: the next state, then what the test and the orbit value need that is
  // used more than once there, and the values of the state before that
  // they read.
  void hand_on() {
    for (int n : orbit_.next) add_t(n);
    std::vector<int> roots = stop_roots();
    std::map<int, int> uses;
    auto handed = [&](int n) {
      return std::find(t_.begin(), t_.end(), n) != t_.end();
    };
    walk(
        roots, handed, [](int) {}, [&](int n) { ++uses[n]; });
    for (const auto& [n, count] : uses) {
      if (count > 1 && orbit_.nodes[n].op != Op::kInput) add_t(n);
    }
    // The values of the state before that they still read.
    walk(
        roots, handed, [](int) {},
        [&](int n) {
          if (orbit_.nodes[n].op == Op::kInput) add_t(n);
        });
  }

  // H: the values of the point alone that an iteration, its test or its
  // orbit value read.
  void hoist() {
    std::vector<int> roots = t_;
    for (int n : stop_roots()) roots.push_back(n);
    std::set<int> found;
    walk(
        roots, [](int) { return false; },
        [&](int n) {
          if (orbit_.nodes[n].op != Op::kConstant) found.insert(n);
        },
        [](int) {});
    h_.assign(found.begin(), found.end());
  }

  // The names of the values in a count's function: in its test, T and H
  // by their parameters; in its iteration, each value of the state by the
  // parameter of T that handed it on.
  void name_values() {
    for (size_t i = 0; i < t_.size(); ++i) step_names_[t_[i]] = t_name(i);
    for (size_t i = 0; i < h_.size(); ++i) {
      step_names_[h_[i]] = h_name(i);
      body_names_[h_[i]] = h_name(i);
    }
    for (size_t n = 0; n < orbit_.nodes.size(); ++n) {
      const Node& node = orbit_.nodes[n];
      if (node.op != Op::kInput || node.input < kFirstState) continue;
      int handed = orbit_.next[node.input - kFirstState];
      size_t slot = std::find(t_.begin(), t_.end(), handed) - t_.begin();
      body_names_[static_cast<int>(n)] = t_name(slot);
    }
  }

  // The program of the start: the orbit's nodes and the first iteration's
  // T, the state read from where it starts.
  void plan_start() {
    OrbitBuilder b(orbit_.nodes);
    std::vector<int> renamed(orbit_.nodes.size());
    for (size_t n = 0; n < orbit_.nodes.size(); ++n) {
      const Node& node = orbit_.nodes[n];
      if (!dependent_[n]) {
        renamed[n] = static_cast<int>(n);
      } else if (node.op == Op::kInput) {
        renamed[n] = orbit_.start[node.input - kFirstState];
      } else {
        int args[4] = {-1, -1, -1, -1};
        for (int k = 0; k < operand_count(node.op); ++k) {
          args[k] = renamed[node.args[k]];
        }
        renamed[n] = b.apply(node.op, args[0], args[1], args[2], args[3]);
      }
    }
    for (int n : t_) start_t_.push_back(renamed[n]);
    start_nodes_ = b.take();
    for (size_t n = 0; n < start_nodes_.size(); ++n) {
      const Node& node = start_nodes_[n];
      if (node.op == Op::kInput && node.input == kPointX) {
        start_names_[static_cast<int>(n)] = "x";
      }
      if (node.op == Op::kInput && node.input == kPointY) {
        start_names_[static_cast<int>(n)] = "y";
      }
    }
    std::vector<int> roots;
    if (!never_stops_at_start()) {
      roots = {orbit_.start_escape, orbit_.start_x, orbit_.start_y};
    }
    for (int n : start_t_) roots.push_back(n);
    for (int n : h_) roots.push_back(n);
    start_ = plan_let_chain(start_nodes_, roots, start_names_);
  }

  const Orbit& orbit_;
  std::vector<bool> dependent_;
  bool checks_period_;
  std::string tolerance_;
  std::vector<int> t_, h_;
  std::vector<size_t> also_;  // slots of T
  NodeNames step_names_, body_names_;
  LetChain body_;
  std::vector<Node> start_nodes_;
  std::vector<int> start_t_;
  NodeNames start_names_;
  LetChain start_;
};

// Writes the functions that carry an orbit under one rule.
class Writer {
 public:
  Writer(const Orbit& orbit, const ColorRule& rule)
      : rule_(rule), layout_(orbit) {}

  const Layout& layout() const { return layout_; }

  // The shape of the functions, with the depth of the escape functions.
  IterationShape shape(int escape_depth) const {
    IterationShape s;
    s.counts = int64_t{rule_.maxiter} - 1;
    s.steps_per_count = layout_.depth_per_count();
    s.state_values = layout_.handed_on();
    // vintarex_color, vintarex_start and the start's levels.
    s.above = 2 + layout_.start_levels();
    s.escape_depth = escape_depth;
    return s;
  }

  // The declarations that follow `plan`, from the chain up to the function
  // the pigment calls.
  std::string text(const IterationPlan& plan) const {
    std::string t = chain(plan);
    for (size_t h = 1; h < plan.units.size(); ++h) t += level(plan, h);
    return t + top(plan) + begin();
  }

 private:
  // The value a unit's last link gives: -1 (no escape) or a value it hands
  // on.
  std::string end_value() const {
    const int count = layout_.handed_on();
    if (count == 0) return "-1";
    std::string text = layout_.t_name(count - 1);
    for (int v = count - 2; v >= 0; --v) {
      text = "select(" + kM + " - " + std::to_string(v + 1) + ".5, " +
             layout_.t_name(v) + ", " + text + ")";
    }
    return "select(" + kM + " - 0.5, -1, " + text + ")";
  }

  std::string unit_parameters() const {
    std::string values = layout_.values();
    return kM + ", " + kN + (values.empty() ? "" : ", " + values);
  }

  // The parameters of the chain's functions.
  std::string step_parameters() const {
    std::string values = layout_.values();
    return layout_.fixed_parameters() + (values.empty() ? "" : ", " + values);
  }

  // The chain: one function per count, each calling the next.
  std::string chain(const IterationPlan& plan) const {
    std::string t = local_array("vintarex_step", int64_t{plan.chain} + 1);
    t += layout_.level_arrays(plan.chain);
    t += "#local vintarex_step[" + std::to_string(plan.chain) +
         "] = function(" + step_parameters() + ") {\n    " + end_value() +
         "\n}\n";
    std::string body;
    Layout::CountBodies counts = layout_.count_bodies(
        kK, "vintarex_step[" + kK + " + 1]",
        map_value(std::to_string(rule_.inside_index)), body);
    const std::string step = "vintarex_step[" + kK + "]";
    if (counts.saves.empty()) {
      body += element(step, step_parameters(), counts.compares);
    } else {
      body += "  #if (" + saving_condition(plan) + ")\n" +
              element(step, step_parameters(), counts.saves) + "  #else\n" +
              element(step, step_parameters(), counts.compares) + "  #end\n";
    }
    return t + fill_loop(plan.chain - 1, 0, body);
  }

  // Whether the count at the loop's index saves z: see save_positions().
  std::string saving_condition(const IterationPlan& plan) const {
    const int32_t entered = plan.partial > 0 ? plan.chain - plan.partial : 0;
    std::string text;
    int terms = 0;
    for (int32_t k : save_positions(plan.chain, entered)) {
      if (terms > 0) text += terms % 6 == 0 ? "\n      | " : " | ";
      text += kK + " = " + std::to_string(k);
      ++terms;
    }
    return text;
  }

  // A unit: the function that runs it, how its first count is found from
  // the count it starts at, and whether it is a chain, which takes the
  // saved z as well (unused: a chain is entered where it saves z).
  struct Unit {
    std::string function;
    std::string base;  // empty, or " - K" for a chain entered K counts in
    bool chain = false;
  };

  Unit unit_of_level(size_t level) const {
    if (level == 0) return Unit{"vintarex_step[0]", "", true};
    return Unit{"vintarex_link" + std::to_string(level) + "[0]", "", false};
  }

  std::string values_after_n() const {
    std::string values = layout_.values();
    return values.empty() ? "" : ", " + values;
  }

  // A call of `unit` for the value `value`.
  std::string unit_call(const Unit& unit, const std::string& value) const {
    return unit.function + "(" + value + ", " + kN + unit.base +
           (unit.chain ? layout_.unsaved_arguments() : "") + values_after_n() +
           ")";
  }

  // The values `unit` hands on, as arguments, and H.
  std::string values_after(const Unit& unit) const {
    std::vector<std::string> list;
    for (int v = 1; v <= layout_.handed_on(); ++v) {
      list.push_back(unit_call(unit, std::to_string(v)));
    }
    for (size_t i = 0; i < layout_.hoisted(); ++i) {
      list.push_back(layout_.h_name(i));
    }
    std::string text;
    for (const std::string& item : list) text += ",\n        " + item;
    return text;
  }

  // Declarations of links that each run `unit` of `counts` counts and pass
  // on the count and the values, or the escape's colour as soon as one
  // escapes.
  std::string links(const std::string& link, const std::string& join,
                    const std::string& parameters, const std::string& mode,
                    const Unit& unit, int64_t counts) const {
    return element(join + "[" + kK + "]", parameters + ", " + kE,
                   "select(" + kE + ",\n      " + link + "[" + kK + " + 1](" +
                       mode + kN + " + " + std::to_string(counts) +
                       values_after(unit) + "),\n      " + kE + ")") +
           element(link + "[" + kK + "]", parameters,
                   join + "[" + kK + "](" + mode + kN + values_after_n() +
                       ",\n      " + unit_call(unit, "0") + ")");
  }

  // A unit of level h: `links` units of level h - 1.
  std::string level(const IterationPlan& plan, size_t h) const {
    const std::string link = "vintarex_link" + std::to_string(h);
    const std::string join = "vintarex_join" + std::to_string(h);
    std::string t =
        local_array(link, plan.links + 1) + local_array(join, plan.links);
    t += "#local " + link + "[" + std::to_string(plan.links) + "] = function(" +
         unit_parameters() + ") {\n    " + end_value() + "\n}\n";
    return t + fill_loop(plan.links - 1, 0,
                         links(link, join, unit_parameters(), kM + ", ",
                               unit_of_level(h - 1),
                               unit_counts(plan, static_cast<int>(h) - 1)));
  }

  // The top: the chain's last counts, the units of each level, the highest
  // first, then the whole chain.
  std::string top(const IterationPlan& plan) const {
    int64_t count = plan.partial > 0 ? 1 : 0;
    for (int64_t units : plan.units) count += units;
    std::string parameters = kN + values_after_n();
    std::string t = local_array("vintarex_top", count + 1);
    if (count > 0) t += local_array("vintarex_topjoin", count);
    t += "#local vintarex_top[" + std::to_string(count) + "] = function(" +
         parameters + ") {\n    " + unit_call(unit_of_level(0), "0") + "\n}\n";
    // Groups from the lowest level, whose links come last.
    int64_t end = count;
    for (size_t h = 0; h < plan.units.size(); ++h) {
      if (plan.units[h] == 0) continue;
      int64_t start = end - plan.units[h];
      t += fill_loop(
          end - 1, start,
          links("vintarex_top", "vintarex_topjoin", parameters, "",
                unit_of_level(h), unit_counts(plan, static_cast<int>(h))));
      end = start;
    }
    if (plan.partial > 0) {
      const int32_t skipped = plan.chain - plan.partial;
      Unit last{"vintarex_step[" + std::to_string(skipped) + "]",
                " - " + std::to_string(skipped), true};
      t += fill_loop(0, 0,
                     links("vintarex_top", "vintarex_topjoin", parameters, "",
                           last, plan.partial));
    }
    return t;
  }

  // From the point to the top's first call, and the inside colour of an
  // orbit that never escapes.
  std::string begin() const {
    std::string t = layout_.start("vintarex_top[0]");
    t += local_function("vintarex_result", kE,
                        "select(" + kE + ", " +
                            map_value(std::to_string(rule_.inside_index)) +
                            ", " + kE + ")");
    return t + local_function(kPointFunction, "x, y, z",
                              "vintarex_result(vintarex_start(x, y))");
  }

  const ColorRule& rule_;
  Layout layout_;
};

}  // namespace

Result<IterationPlan> written_iteration_plan(const Orbit& orbit,
                                             const ColorRule& rule) {
  Writer writer(orbit, rule);
  if (writer.layout().most_parameters() > kMostParameters) {
    return Error{Failure::kUnusableValue,
                 "the orbit hands on more values than POV-Ray's functions "
                 "take (" +
                     std::to_string(writer.layout().most_parameters()) +
                     " parameters, at most " + std::to_string(kMostParameters) +
                     ")"};
  }
  return plan_iteration(writer.shape(escape_functions(rule).depth));
}

WrittenIteration inside_everywhere(const ColorRule& rule) {
  return WrittenIteration{
      local_function(kPointFunction, "x, y, z",
                     map_value(std::to_string(rule.inside_index))),
      IterationPlan{}};
}

WrittenIteration written_iteration(const Orbit& orbit, const ColorRule& rule,
                                   const IterationPlan& plan) {
  if (rule.maxiter < 2) return inside_everywhere(rule);
  Writer writer(orbit, rule);
  return WrittenIteration{
      escape_functions(rule).declarations + writer.text(plan), plan};
}
