#include "output/written_iteration.h"

#include "output/escape_functions.h"
#include "output/local_declaration.h"
#include "output/number_format.h"
#include "output/orbit_formula.h"

namespace {

// Which value a unit gives: 0 the colour of an escape within it, or -1;
// 1 and up the values of the state it ends in.
const std::string kM = "vintarex_m";
const std::string kN = kCountParameter;
const std::string kE = "vintarex_e";
// The counter of the loops that fill the arrays at parse time: a float
// identifier, which no parameter may be named after.
const std::string kK = "vintarex_loop";
const std::string kX = kStateX, kY = kStateY;

// 1 when `value` is at least the bailout, else 0, also for a value that is
// not a number: Fractint's orbit goes on after such an overflow. POV-Ray's
// select takes its last branch for it, where its comparisons would be true.
std::string at_least(const std::string& value, const std::string& bailout) {
  return "select(" + bailout + " - " + value + ", 1, 1, 0)";
}

// The bailout test: below 0 while the orbit has not escaped.
std::string test_text(const Bailout& bailout) {
  const std::string b = exact_to_string(bailout.value);
  const std::string xx = "(" + kX + " * " + kX + ")";
  const std::string yy = "(" + kY + " * " + kY + ")";
  switch (bailout.test) {
    case BailoutTest::kMod:
      // Before a part overflows, |z|^2 has passed any bailout.
      break;
    case BailoutTest::kReal:
      return at_least(xx, b) + " - 0.5";
    case BailoutTest::kImag:
      return at_least(yy, b) + " - 0.5";
    case BailoutTest::kOr:
      return at_least(xx, b) + " + " + at_least(yy, b) + " - 0.5";
    case BailoutTest::kAnd:
      return at_least(xx, b) + " + " + at_least(yy, b) + " - 1.5";
    case BailoutTest::kManh: {
      std::string sum = "(abs(" + kX + ") + abs(" + kY + "))";
      return at_least("(" + sum + " * " + sum + ")", b) + " - 0.5";
    }
    case BailoutTest::kManr: {
      std::string sum = "(" + kX + " + " + kY + ")";
      return at_least("(" + sum + " * " + sum + ")", b) + " - 0.5";
    }
  }
  return xx + " + " + yy + " - " + b;
}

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

// "vintarex_loop", or "2 * vintarex_loop + 1" for the step `step` of counts of
// `steps` steps.
std::string step_index(int steps, int step) {
  std::string index = steps == 1 ? kK : std::to_string(steps) + " * " + kK;
  if (step > 0) index += " + " + std::to_string(step);
  return index;
}

// Writes the functions that carry one formula's orbit under one rule.
class Writer {
 public:
  Writer(const FractalType& type, const ColorRule& rule)
      : rule_(rule), f_(orbit_formula(type)) {
    state_ = state_parameters(f_);
    values_ = f_.carries_previous ? 4 : 2;
  }

  // The shape of the functions, with the depth of the escape functions.
  IterationShape shape(int escape_depth) const {
    IterationShape s;
    s.counts = int64_t{rule_.maxiter} - 1;
    s.steps_per_count = static_cast<int>(f_.steps.size());
    s.state_values = values_;
    // vintarex_color, then vintarex_start and vintarex_first for a Julia
    // set's first step, and vintarex_begin.
    s.above = 2 + (f_.first_step ? 1 : 0) +
              (f_.first_step && rule_.general_loop ? 1 : 0);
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
  // The value a unit's last link gives: -1 (no escape) or a state value.
  std::string end_value() const {
    if (values_ == 2)
      return "select(" + kM + " - 1, -1, " + kX + ", " + kY + ")";
    return "select(" + kM + " - 1, -1, " + kX + ", select(" + kM + " - 3, " +
           kY + ", " + kStateU + ", " + kStateV + "))";
  }

  std::string unit_parameters() const { return kM + ", " + kN + ", " + state_; }

  // The chain: one function per tested step, each calling the next.
  std::string chain(const IterationPlan& plan) const {
    const int steps = static_cast<int>(f_.steps.size());
    const int64_t size = int64_t{steps} * plan.chain;
    std::string t = local_array("vintarex_step", size + 1);
    t += "#local vintarex_step[" + std::to_string(size) + "] = function(" +
         unit_parameters() + ") {\n    " + end_value() + "\n}\n";
    std::string body;
    for (int step = steps - 1; step >= 0; --step) {
      const OrbitStep& next = f_.steps[(step + 1) % steps];
      body += element(
          "vintarex_step[" + step_index(steps, step) + "]", unit_parameters(),
          "select(" + test_text(rule_.bailout) + ",\n      vintarex_step[" +
              step_index(steps, step + 1) + "](" + kM + ", " + kN + ", " +
              step_arguments(f_, next) + "),\n      " + kEscapedFunction + "(" +
              kN + " + " + kK + ", " + kX + ", " + kY + "))");
    }
    return t + fill_loop(plan.chain - 1, 0, body);
  }

  // A unit: the function that runs it, and how its first count is found
  // from the count it starts at.
  struct Unit {
    std::string function;
    std::string base;  // empty, or " - K" for a chain entered K steps in
  };

  Unit unit_of_level(size_t level) const {
    if (level == 0) return Unit{"vintarex_step[0]", ""};
    return Unit{"vintarex_link" + std::to_string(level) + "[0]", ""};
  }

  // A call of `unit` for the value `value`.
  std::string unit_call(const Unit& unit, const std::string& value) const {
    return unit.function + "(" + value + ", " + kN + unit.base + ", " + state_ +
           ")";
  }

  // The state `unit` ends in, as arguments.
  std::string state_after(const Unit& unit) const {
    std::string list;
    for (int v = 1; v <= values_; ++v) {
      list += unit_call(unit, std::to_string(v)) + ",\n        ";
    }
    return list + kConstantA + ", " + kConstantB;
  }

  // Declarations of links that each run `unit` of `counts` counts and pass
  // on the count and the state, or the escape's colour as soon as one
  // escapes.
  std::string links(const std::string& link, const std::string& join,
                    const std::string& parameters, const std::string& mode,
                    const Unit& unit, int64_t counts) const {
    return element(join + "[" + kK + "]", parameters + ", " + kE,
                   "select(" + kE + ",\n      " + link + "[" + kK + " + 1](" +
                       mode + kN + " + " + std::to_string(counts) +
                       ",\n        " + state_after(unit) + "),\n      " + kE +
                       ")") +
           element(link + "[" + kK + "]", parameters,
                   join + "[" + kK + "](" + mode + kN + ", " + state_ +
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
    std::string parameters = kN + ", " + state_;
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
      Unit last{
          "vintarex_step[" +
              std::to_string(static_cast<int64_t>(f_.steps.size()) * skipped) +
              "]",
          " - " + std::to_string(skipped)};
      t += fill_loop(0, 0,
                     links("vintarex_top", "vintarex_topjoin", parameters, "",
                           last, plan.partial));
    }
    return t;
  }

  // From the point to the top's first call, and the inside colour of an
  // orbit that never escapes.
  std::string begin() const {
    const OrbitStep& first = f_.steps[0];
    std::string t =
        local_function("vintarex_begin", state_,
                       "vintarex_top[0](1, " + step_arguments(f_, first) + ")");
    std::string entry = "vintarex_begin";
    if (f_.first_step) {
      if (rule_.general_loop) {
        std::string escaped =
            first_step_by_sector(rule_)
                ? std::string(kEscapedFunction) + "(1, " + kX + ", " + kY + ")"
                : map_value("1");
        t += local_function("vintarex_first", state_,
                            "select(" + test_text(rule_.bailout) +
                                ", vintarex_begin(" + state_ + "), " + escaped +
                                ")");
        entry = "vintarex_first";
      }
      t += local_function("vintarex_start", state_,
                          entry + "(" + step_arguments(f_, first) + ")");
      entry = "vintarex_start";
    }
    t += local_function("vintarex_result", kE,
                        "select(" + kE + ", " +
                            map_value(std::to_string(rule_.inside_index)) +
                            ", " + kE + ")");
    return t + local_function(kPointFunction, "x, y, z",
                              "vintarex_result(" + entry + "(" +
                                  start_arguments(f_) + "))");
  }

  const ColorRule& rule_;
  OrbitFormula f_;
  std::string state_;
  int values_;
};

}  // namespace

IterationPlan written_iteration_plan(const FractalType& type,
                                     const ColorRule& rule) {
  return plan_iteration(Writer(type, rule).shape(escape_functions(rule).depth));
}

WrittenIteration written_iteration(const FractalType& type,
                                   const ColorRule& rule) {
  EscapeFunctions escape = escape_functions(rule);
  if (rule.maxiter < 2) {
    // No count escapes: the whole view is inside.
    return WrittenIteration{
        local_function(kPointFunction, "x, y, z",
                       map_value(std::to_string(rule.inside_index))),
        IterationPlan{}};
  }
  Writer writer(type, rule);
  IterationPlan plan = plan_iteration(writer.shape(escape.depth));
  return WrittenIteration{escape.declarations + writer.text(plan), plan};
}
