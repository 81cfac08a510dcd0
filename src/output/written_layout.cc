/*
 * Turns an orbit's node graph into the text of POV-Ray functions that test one count and call the
 * next. The constructor does the planning: it picks the values handed from count to count (t_) and
 * those passed along unchanged (h_), names both, and plans the chains of calls that compute them.
 * The const methods then only write text from that plan. start() computes the first t_ and h_ from
 * the point, and count_bodies() writes the test of a count and the chain to the next. Parameter
 * lists and calls are built apart, so they must keep one order: fixed parameters, t_, h_.
 */
#include "output/written_layout.h"

#include <algorithm>

#include "formula/orbit_builder.h"
#include "output/escape_functions.h"
#include "output/local_declaration.h"
#include "output/number_format.h"
#include "output/written_names.h"

using namespace written;

namespace {

// Whether node `n` depends on the state an iteration starts from.
std::vector<bool> state_dependence(const std::vector<Node>& nodes) {
  std::vector<bool> dependent(nodes.size(), false);
  // One forward pass is enough because a node's operands stand before it in the list; plan_start()
  // relies on the same order.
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

}  // namespace

// Members are initialised in the order the class declares them, and here orbit_ reads going_,
// dependent_ reads orbit_, and checks_period_ reads both going_ and dependent_, so that order must
// hold. A tolerance of 0 turns the period check off, and so does a z that does not depend on the
// state, which would match itself at once.
WrittenLayout::WrittenLayout(const Orbit& orbit, const ColorRule& rule,
                             bool one_chain, bool going)
    : going_(going ? going_on(orbit)
                   : GoingOn{orbit, orbit.final_x, orbit.final_y}),
      orbit_(going_.orbit),
      rule_(rule),
      one_chain_(one_chain),
      dependent_(state_dependence(orbit_.nodes)),
      checks_period_(orbit.period_tolerance > 0 &&
                     (dependent_[going_.x] || dependent_[going_.y])),
      tolerance_(exact_to_string(orbit.period_tolerance)) {
  // Each step needs the ones before: compare_state() looks up slots in t_, hoist() starts from t_,
  // the names need both lists, and the two chains need the names.
  hand_on();
  if (checks_period_) compare_state();
  hoist();
  name_values();
  plan_start();
  std::vector<int> roots = t_;
  roots.insert(roots.end(), h_.begin(), h_.end());
  body_ = plan_let_chain(orbit_.nodes, roots, body_names_);
}

// The call that tests the count, and one more for each level of the chain that computes the next
// values.
int WrittenLayout::depth_per_count() const {
  return 1 + static_cast<int>(body_.levels.size());
}

// The widest of the step function, the levels of its chain and the levels of the start, which has
// no fixed parameters. With kM, kN, two saved values, two in t_ and two in h_, the step function
// takes 8.
int WrittenLayout::most_parameters() const {
  const int fixed = (one_chain_ ? 0 : 2) + saved_values();
  int count = fixed + handed_on() + static_cast<int>(h_.size());
  count = std::max(count, ::most_parameters(body_, fixed));
  return std::max(count, ::most_parameters(start_, 0));
}

std::string WrittenLayout::values() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < t_.size(); ++i) names.push_back(t_name(i));
  for (size_t i = 0; i < h_.size(); ++i) names.push_back(h_name(i));
  return joined(names);
}

std::string WrittenLayout::t_name(size_t i) const {
  return "vintarex_t" + std::to_string(i);
}

std::string WrittenLayout::h_name(size_t i) const {
  return "vintarex_h" + std::to_string(i);
}

// The saved real and imaginary parts of z come first, then one value for each slot in also_;
// without a period check there are none.
int WrittenLayout::saved_values() const {
  return checks_period_ ? 2 + static_cast<int>(also_.size()) : 0;
}

// The entry arguments that count_bodies() writes for a saving step replace these one for one, so
// both must keep the same order.
std::string WrittenLayout::fixed_parameters() const {
  std::vector<std::string> names;
  if (!one_chain_) names = {kM, kN};
  for (int i = 0; i < saved_values(); ++i) {
    names.push_back(kSaved + std::to_string(i));
  }
  return joined(names);
}

// Zeros that fill the saved parameters in a call made before any state is saved. The leading comma
// lets the text be appended to an argument list, and it is empty when no state is compared.
std::string WrittenLayout::unsaved_arguments() const {
  std::string text;
  for (int i = 0; i < saved_values(); ++i) text += ", 0";
  return text;
}

// A negative `raw` means the orbit gives no value to colour the inside by, so the rule's fixed
// index is used.
std::string WrittenLayout::inside_colour(const std::vector<Node>& nodes,
                                         int raw,
                                         const NodeNames& names) const {
  if (raw < 0 || !colours_inside_by_orbit(rule_)) {
    return map_value(std::to_string(rule_.inside_index));
  }
  return std::string(kInsideFunction) + "(" + node_text(nodes, raw, names) +
         ")";
}

std::string WrittenLayout::stopped_colour(const std::vector<Node>& nodes,
                                          int raw, int caught,
                                          const NodeNames& names) const {
  std::string inside = inside_colour(nodes, raw, names);
  // POV-Ray's select takes its second argument when the first is negative and its third otherwise.
  // Less 0.5, a truth of 0 gives -0.5 and the second, a truth of 1 gives 0.5 and the third; the
  // other tests here use the same form.
  const std::string is_caught =
      caught >= 0 ? node_text(nodes, caught, names) + " - 0.5, " : "";
  if (colours_crossings(rule_) && raw >= 0) {
    // A potential colours the inside but for epsiloncross's crossings.
    std::string crossed =
        std::string(kInsideFunction) + "(" + node_text(nodes, raw, names) + ")";
    if (caught < 0) return crossed;
    return "select(" + is_caught + crossed + ", " + inside + ")";
  }
  if (rule_.periodicity < 0 && caught >= 0 && !rule_.potential) {
    // Fractint's check shows the points it catches in colour 7.
    return "select(" + is_caught + inside + ", " + map_value("7") + ")";
  }
  return inside;
}

std::string WrittenLayout::escape_call(const std::vector<Node>& nodes,
                                       const std::string& count, int x, int y,
                                       const std::vector<int>& values,
                                       const NodeNames& names) const {
  std::string text = std::string(kEscapedFunction) + "(" + count + ", " +
                     node_text(nodes, x, names) + ", " +
                     node_text(nodes, y, names);
  for (int v : values) text += ", " + node_text(nodes, v, names);
  return text + ")";
}

// Empty text tells the caller that the orbit has no inside colour of its own for its end.
std::string WrittenLayout::end_inside() const {
  if (orbit_.end_inside_index < 0 || !colours_inside_by_orbit(rule_)) {
    return "";
  }
  return inside_colour(orbit_.nodes, orbit_.end_inside_index, step_names_);
}

// Appends the chain's level functions to `declarations` and returns two bodies for the step. The
// first compares the orbit with the saved state, the second saves the present state in its place;
// without a period check the second is empty and the first does not compare.
WrittenLayout::CountBodies WrittenLayout::count_bodies(
    const std::string& index, const std::string& next,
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
    // The same order as values(), t_ and then h_. The h_ values go through under their own names,
    // so they are computed only once, in the start.
    std::vector<int> arguments = t_;
    arguments.insert(arguments.end(), h_.begin(), h_.end());
    return call_text(orbit_.nodes, next, fixed, arguments, names);
  };
  ChainText chain = write_let_chain(orbit_.nodes, body_, body_names_, style);
  declarations += chain.declarations;
  // An orbit may carry its own count; otherwise it is the index plus 1, or plus kN when the orbit
  // runs in units. Index 3 is count 4 in a single chain, and count 103 where kN is 100.
  std::string count =
      orbit_.stop_count >= 0
          ? node_text(orbit_.nodes, orbit_.stop_count, step_names_)
          : (one_chain_ ? "1" : kN) + " + " + index;
  std::string escape =
      escape_call(orbit_.nodes, count, orbit_.final_x, orbit_.final_y,
                  orbit_.escape_values, step_names_);
  std::string inside =
      inside_colour(orbit_.nodes, orbit_.inside_index, step_names_);
  // An orbit that stops has not always escaped: where stops_inside is 1 the colour of a stopped
  // point replaces that of an escape.
  if (orbit_.stops_inside >= 0) {
    std::string stopped = stopped_colour(orbit_.nodes, orbit_.inside_index,
                                         orbit_.caught, step_names_);
    escape = "select(" +
             node_text(orbit_.nodes, orbit_.stops_inside, step_names_) +
             " - 0.5,\n      " + escape + ",\n      " + stopped + ")";
  }
  if (!checks_period_) return {test(orbit_.proceed, escape, chain.entry), ""};
  // Compared only where the orbit goes on.
  std::string x = node_text(orbit_.nodes, going_.x, step_names_);
  std::string y = node_text(orbit_.nodes, going_.y, step_names_);
  // The rest only where the real part of z is close; each value within
  // the tolerance of its own, and so within it all together.
  const std::string& go_on = chain.entry;
  // The differences are summed, which is stricter than testing each alone: with a tolerance of
  // 1e-9, differences of 4e-10 and 7e-10 add up to 1.1e-9 and the orbit goes on.
  std::string rest = "abs(" + y + " - " + kSaved + "1)";
  // The present z and the other compared values take the places of the saved parameters, so the
  // steps that follow compare with this state.
  style.entry_arguments =
      (one_chain_ ? "" : kM + ", " + kN + ", ") + x + ", " + y;
  for (size_t i = 0; i < also_.size(); ++i) {
    rest += " + abs(" + t_name(also_[i]) + " - " + kSaved +
            std::to_string(i + 2) + ")";
    style.entry_arguments += ", " + t_name(also_[i]);
  }
  // Fractint compares no z before count 257: an orbit that settles before
  // then goes on, and may escape.
  std::string periodic = "select(" + count + " - " +
                         std::to_string(kFirstComparedCount) + " + 0.5, " +
                         go_on + ", " + inside + ")";
  std::string compared = "select(abs(" + x + " - " + kSaved + "0) - " +
                         tolerance_ + ",\n      select(" + rest + " - " +
                         tolerance_ + ", " + periodic + ", " + go_on +
                         "),\n      " + go_on + ")";
  // Only the entry call differs from the chain written above, so the declarations of this second
  // writing are dropped; adding them would declare the same levels twice.
  std::string saved =
      write_let_chain(orbit_.nodes, body_, body_names_, style).entry;
  return {test(orbit_.proceed, escape, compared),
          test(orbit_.proceed, escape, saved)};
}

std::string WrittenLayout::level_arrays(int64_t counts) const {
  std::string text;
  // Levels count from 1, as the names that count_bodies() gives the level functions must find
  // their arrays here.
  for (size_t l = 1; l <= body_.levels.size(); ++l) {
    text += local_array("vintarex_l" + std::to_string(l), counts);
  }
  return text;
}

// Writes vintarex_start, which computes the first t_ and h_ from the point and tests the start
// itself as count 1. `leading` holds the arguments that go before t_ and h_ in the first call, and
// may be empty.
std::string WrittenLayout::start(const std::string& first_call,
                                 const std::string& leading) const {
  ChainStyle style;
  style.function_name = [](int level) {
    return "vintarex_s" + std::to_string(level);
  };
  style.declare = [](const std::string& name, const std::string& parameters,
                     const std::string& body) {
    return local_function(name, parameters, body);
  };
  style.last_body = [&](const NodeNames& names, const std::string&) {
    std::vector<std::string> arguments;
    if (!leading.empty()) arguments.push_back(leading);
    for (int n : start_t_) {
      arguments.push_back(node_text(start_nodes_, n, names));
    }
    for (int n : h_) arguments.push_back(node_text(start_nodes_, n, names));
    std::string go_on = first_call + "(" + joined(arguments) + ")";
    std::string escape =
        escape_call(start_nodes_, "1", orbit_.start_x, orbit_.start_y,
                    orbit_.start_escape_values, names);
    if (orbit_.start_stops_inside >= 0) {
      escape =
          "select(" +
          node_text(start_nodes_, orbit_.start_stops_inside, names) +
          " - 0.5, " + escape + ", " +
          stopped_colour(start_nodes_, orbit_.start_inside_index, -1, names) +
          ")";
    }
    // The escape text is dropped here, and plan_start() leaves its values out of the chain in the
    // same case; the two conditions must agree.
    if (never_stops_at_start()) return go_on;
    return "select(" + node_text(start_nodes_, orbit_.start_escape, names) +
           " - 0.5, " + go_on + ", " + escape + ")";
  };
  ChainText chain = write_let_chain(start_nodes_, start_, start_names_, style);
  return chain.declarations +
         local_function("vintarex_start", "x, y", chain.entry);
}

bool WrittenLayout::never_stops_at_start() const {
  const Node& stops = orbit_.nodes[orbit_.start_escape];
  return stops.op == Op::kConstant && stops.value < 0.5;
}

// Writes the choice between two texts by truth node `n` as nested selects with the texts at their
// leaves, instead of computing a 0 or 1 and testing it again. `ones` and `zeros` count how often
// each text was copied, which test() uses to limit the size.
WrittenLayout::Branches WrittenLayout::branches(int n, const Branches& on1,
                                                const Branches& on0) const {
  const Node& node = orbit_.nodes[n];
  auto by = [&](int k) { return node.args[k]; };
  switch (node.op) {
    case Op::kConstant:
      if (node.value == 1) return on1;
      if (node.value == 0) return on0;
      break;
    case Op::kMul:  // both 1
      if (is_truth(by(0)) && is_truth(by(1))) {
        // If the first factor is 0 the product is 0 whatever the second is, so the second is
        // tested only under the first.
        return branches(by(0), branches(by(1), on1, on0), on0);
      }
      break;
    case Op::kSelect:
    case Op::kSelect4: {
      const int count = operand_count(node.op);
      for (int k = 1; k < count; ++k) {
        // A branch that may be other than 0 or 1 cannot be resolved to one of the texts, so the
        // whole node is compared with 0.5 instead.
        if (!is_truth(by(k))) return generic(n, on1, on0);
      }
      // Against 1/2, a truth chooses the first or the last branch.
      const Node& condition = orbit_.nodes[by(0)];
      // The truth less 0.5 is never 0, so the middle branch of a four-argument select cannot be
      // reached and is left out.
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

WrittenLayout::Branches WrittenLayout::generic(int n, const Branches& on1,
                                               const Branches& on0) const {
  return Branches{"select(" + node_text(orbit_.nodes, n, step_names_) +
                      " - 0.5,\n      " + on0.text + ",\n      " + on1.text +
                      ")",
                  on1.ones + on0.ones, on1.zeros + on0.zeros};
}

// Judges by the form of the node alone: true means it is surely 0 or 1, false only that this is
// not evident. A select's condition is not looked at, since it never becomes the result.
bool WrittenLayout::is_truth(int n) const {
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

std::string WrittenLayout::test(int proceed, const std::string& escape,
                                const std::string& go_on) const {
  Branches chosen =
      branches(proceed, Branches{go_on, 1, 0}, Branches{escape, 0, 1});
  // `go_on` can be a long call, so more than two copies give way to the generic form, which has
  // one. A product of two four-argument selects with branches 1, 1, 0 would hold 2 * 2 = 4 copies.
  if (chosen.ones <= 2) return chosen.text;
  return generic(proceed, Branches{go_on, 1, 0}, Branches{escape, 0, 1}).text;
}

// The nodes that the text of a count's test reads. A node newly used in count_bodies() must be
// added here too, or hand_on() and hoist() will not provide the values it needs. Optional nodes
// are negative when absent.
std::vector<int> WrittenLayout::stop_roots() const {
  std::vector<int> roots = {orbit_.proceed, orbit_.final_x, orbit_.final_y};
  if (checks_period_) {
    roots.push_back(going_.x);
    roots.push_back(going_.y);
  }
  if (orbit_.stop_count >= 0) roots.push_back(orbit_.stop_count);
  for (int n : {orbit_.stops_inside, orbit_.inside_index, orbit_.caught,
                orbit_.end_inside_index}) {
    if (n >= 0) roots.push_back(n);
  }
  for (int n : orbit_.escape_values) roots.push_back(n);
  return roots;
}

// Collects the slots in t_ of the state values to compare besides z. A value that is handed on
// unchanged cannot differ and is skipped, and one shared by several state values is compared once.
// hand_on() has put every next value in t_, so the search finds it.
void WrittenLayout::compare_state() {
  for (size_t i = 0; i < orbit_.next.size(); ++i) {
    int n = orbit_.next[i];
    const Node& node = orbit_.nodes[n];
    bool kept = node.op == Op::kInput &&
                node.input == kFirstState + static_cast<int>(i);
    if (kept || n == going_.x || n == going_.y) continue;
    size_t slot = std::find(t_.begin(), t_.end(), n) - t_.begin();
    if (std::find(also_.begin(), also_.end(), slot) == also_.end()) {
      also_.push_back(slot);
    }
  }
}

// One slot per node: state values with the same next value share a parameter.
void WrittenLayout::add_t(int n) {
  if (std::find(t_.begin(), t_.end(), n) == t_.end()) t_.push_back(n);
}

// Fills t_ in three steps: the next state, the values the stop test uses more than once, and the
// old state it still reads. The last walk must come after the second step, because a value handed
// on by then no longer needs its own operands. A value used once stays written out in the test.
void WrittenLayout::hand_on() {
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

void WrittenLayout::hoist() {
  std::vector<int> roots = t_;
  for (int n : stop_roots()) roots.push_back(n);
  // A set, since several roots may reach the same node, and each must get one parameter.
  std::set<int> found;
  walk(
      roots, [](int) { return false; },
      [&](int n) {
        if (orbit_.nodes[n].op != Op::kConstant) found.insert(n);
      },
      [](int) {});
  h_.assign(found.begin(), found.end());
}

// The same parameter has two meanings. In the test of a count, t_name(i) is the result t_[i] of
// the step just made; in the chain to the next count it is the state that step starts from. If
// state 0 has next node 9 in slot 0, both node 9 and the input of state 0 are called vintarex_t0.
void WrittenLayout::name_values() {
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

// Works out the first t_ by running one iteration on the start values: nodes that depend on the
// state are built again with the start in place of the state inputs, the others keep their index.
// The indices of orbit_.nodes must stay valid in start_nodes_, because h_ and the start's own
// nodes are read there unchanged.
void WrittenLayout::plan_start() {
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
  // Kept in the order of t_, so that the first call fills the parameters slot by slot.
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
    for (int n : {orbit_.start_stops_inside, orbit_.start_inside_index}) {
      if (n >= 0) roots.push_back(n);
    }
    for (int n : orbit_.start_escape_values) roots.push_back(n);
  }
  for (int n : start_t_) roots.push_back(n);
  for (int n : h_) roots.push_back(n);
  start_ = plan_let_chain(start_nodes_, roots, start_names_);
}
