#include "output/written_iteration.h"

#include <algorithm>
#include <set>

#include "formula/orbit_builder.h"
#include "output/escape_functions.h"
#include "output/lean_orbit.h"
#include "output/local_declaration.h"
#include "output/number_format.h"
#include "output/orbit_code.h"
#include "output/written_layout.h"
#include "output/written_names.h"

using namespace written;

namespace {

// A loop that fills elements `from` down to `to` of arrays at parse time:
// `body` declares the elements of index vintarex_loop.
std::string fill_loop(int64_t from, int64_t to, const std::string& body) {
  return "#local " + kK + " = " + std::to_string(from) + ";\n#while (" + kK +
         " >= " + std::to_string(to) + ")\n" + body + "  #local " + kK + " = " +
         kK + " - 1;\n#end\n";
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

// POV-Ray's machine instructions for an operation, for each value passed
// to a function, for a call besides, and for a transcendental function
// besides (measured with an instruction counter on renders of chains of
// functions).
constexpr double kOperationInstructions = 35;
constexpr double kArgumentInstructions = 35;
constexpr double kCallInstructions = 250;
constexpr double kTranscendentalInstructions = 100;

// The times `word` occurs in `text`.
double occurrences(const std::string& text, const std::string& word) {
  double count = 0;
  for (size_t at = text.find(word); at != std::string::npos;
       at = text.find(word, at + word.size())) {
    ++count;
  }
  return count;
}

// The instructions that evaluating `text` takes: each operator is an
// operation, each parenthesis opens a chain of them or a function's or a
// call's arguments, each comma passes one more value.
double instructions_of(const std::string& text) {
  double operations = occurrences(text, "(");
  for (const char* infix : {" + ", " - ", " * ", " / "}) {
    operations += occurrences(text, infix);
  }
  double work = operations * kOperationInstructions +
                occurrences(text, ",") * kArgumentInstructions;
  for (const char* function :
       {"sin(", "cos(", "sinh(", "cosh(", "exp(", "ln(", "atan2("}) {
    work += occurrences(text, function) * kTranscendentalInstructions;
  }
  return work;
}

// Writes the functions that carry an orbit under one rule.
class Writer {
 public:
  // `one_chain` where the plan runs every count in one chain; `going_on`
  // where the next state is written as where the orbit goes on.
  Writer(const Orbit& orbit, const ColorRule& rule, bool one_chain,
         bool going_on)
      : orbit_(orbit),
        rule_(rule),
        one_chain_(one_chain),
        layout_(orbit_, rule, one_chain, going_on) {}

  const WrittenLayout& layout() const { return layout_; }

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

  // The instructions of one count that goes on: its functions' text, with
  // the count's body that saves z where there is one, which writes its
  // call once.
  double count_instructions() const {
    std::string levels;
    WrittenLayout::CountBodies counts =
        layout_.count_bodies(kK, "next", levels);
    return instructions_of(levels) +
           instructions_of(counts.saves.empty() ? counts.compares
                                                : counts.saves) +
           layout_.depth_per_count() * kCallInstructions;
  }

  // The declarations that follow `plan`, from the chain up to the function
  // the pigment calls.
  std::string text(const IterationPlan& plan) const {
    std::string t = chain(plan);
    if (one_chain_) return t + begin_chain();
    for (size_t h = 1; h < plan.units.size(); ++h) t += level(plan, h);
    return t + top(plan) + begin();
  }

 private:
  // The value a unit's last link gives: -1 (no escape) or a value it hands
  // on; at the chain's end, `next` counts on from n, and where the orbit
  // has run to maxiter there and the inside's colour follows the orbit,
  // gives that colour; the end of one chain that runs every count gives
  // the inside colour.
  std::string end_value(int32_t next = -1) const {
    std::string end = layout_.end_inside();
    if (one_chain_) {
      return end.empty() ? map_value(std::to_string(rule_.inside_index)) : end;
    }
    const int count = layout_.handed_on();
    std::string none = "-1";
    if (!end.empty() && next >= 0) {
      none = "select(" + kN + " + " + std::to_string(next) + " - " +
             std::to_string(rule_.maxiter) + ", -1, " + end + ")";
    }
    if (count == 0) return none;
    std::string text = layout_.t_name(count - 1);
    for (int v = count - 2; v >= 0; --v) {
      text = "select(" + kM + " - " + std::to_string(v + 1) + ".5, " +
             layout_.t_name(v) + ", " + text + ")";
    }
    return "select(" + kM + " - 0.5, " + none + ", " + text + ")";
  }

  std::string unit_parameters() const {
    std::string values = layout_.values();
    return kM + ", " + kN + (values.empty() ? "" : ", " + values);
  }

  // The parameters of the chain's functions.
  std::string step_parameters() const {
    std::vector<std::string> lists;
    for (std::string list : {layout_.fixed_parameters(), layout_.values()}) {
      if (!list.empty()) lists.push_back(list);
    }
    return joined(lists);
  }

  // The chain: one function per count, each calling the next.
  std::string chain(const IterationPlan& plan) const {
    std::string t = local_array("vintarex_step", int64_t{plan.chain} + 1);
    t += layout_.level_arrays(plan.chain);
    t += "#local vintarex_step[" + std::to_string(plan.chain) +
         "] = function(" + step_parameters() + ") {\n    " +
         end_value(plan.chain) + "\n}\n";
    std::string body;
    WrittenLayout::CountBodies counts =
        layout_.count_bodies(kK, "vintarex_step[" + kK + " + 1]", body);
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

  // From the point straight to the one chain, whose every function gives
  // a colour.
  std::string begin_chain() const {
    std::string saved = layout_.unsaved_arguments();
    return layout_.start("vintarex_step[0]",
                         saved.empty() ? "" : saved.substr(2)) +
           local_function(kPointFunction, "x, y, z", "vintarex_start(x, y)");
  }

  // From the point to the top's first call, and the inside colour of an
  // orbit that never escapes.
  std::string begin() const {
    std::string t = layout_.start("vintarex_top[0]", "1");
    t += local_function("vintarex_result", kE,
                        "select(" + kE + ", " +
                            map_value(std::to_string(rule_.inside_index)) +
                            ", " + kE + ")");
    return t + local_function(kPointFunction, "x, y, z",
                              "vintarex_result(vintarex_start(x, y))");
  }

  const Orbit orbit_;
  const ColorRule& rule_;
  bool one_chain_;
  WrittenLayout layout_;
};

// How an orbit is written out: the orbit, and whether its next state is
// written as where it goes on.
struct WrittenForm {
  Orbit orbit;
  bool going_on = false;
};

// Whether the layout of `a` needs no more calls a count and no more steps
// than that of `b`.
bool no_deeper(const Writer& a, const Writer& b, int depth) {
  return a.layout().depth_per_count() <= b.layout().depth_per_count() &&
         plan_iteration(a.shape(depth)).steps <=
             plan_iteration(b.shape(depth)).steps;
}

// `orbit` in its fewest operations where that needs no more calls: values
// made one may be passed on through more functions, which cost more than
// the operations saved and nest deeper, and may need more parameters than
// POV-Ray takes. Its next state is then written as where it goes on where
// that hands on fewer values, or as many in fewer instructions: the stop's
// orbit value may need values of its own.
WrittenForm fewest_operations(const Orbit& orbit, const ColorRule& rule) {
  Orbit lean = lean_orbit(orbit);
  Writer leaner(lean, rule, false, false), plain(orbit, rule, false, false);
  const int depth = escape_functions(rule).depth;
  WrittenForm form{lean};
  if (leaner.layout().most_parameters() > kMostParameters) {
    form.orbit = orbit;
  } else if (plain.layout().most_parameters() <= kMostParameters &&
             !no_deeper(leaner, plain, depth)) {
    form.orbit = orbit;
  }
  Writer as_is(form.orbit, rule, false, false);
  Writer going(form.orbit, rule, false, true);
  form.going_on = going.layout().most_parameters() <= kMostParameters &&
                  no_deeper(going, as_is, depth) &&
                  going.count_instructions() < as_is.count_instructions();
  return form;
}

// Whether `plan` runs every count in one chain from the first.
bool one_chain(const IterationPlan& plan) {
  return plan.units.empty() && plan.partial == 0;
}

}  // namespace

Result<IterationPlan> written_iteration_plan(const Orbit& orbit,
                                             const ColorRule& rule) {
  WrittenForm form = fewest_operations(orbit, rule);
  Writer writer(form.orbit, rule, false, form.going_on);
  if (writer.layout().most_parameters() > kMostParameters) {
    return Error{Failure::kUnusableValue,
                 "the orbit hands on more values than POV-Ray's functions "
                 "take (" +
                     std::to_string(writer.layout().most_parameters()) +
                     " parameters, at most " + std::to_string(kMostParameters) +
                     ")"};
  }
  IterationShape shape = writer.shape(escape_functions(rule).depth);
  IterationPlan plan = plan_iteration(shape);
  plan.step_instructions = writer.count_instructions() / shape.steps_per_count;
  return plan;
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
  WrittenForm form = fewest_operations(orbit, rule);
  Writer writer(form.orbit, rule, one_chain(plan), form.going_on);
  return WrittenIteration{
      escape_functions(rule).declarations + writer.text(plan), plan};
}
