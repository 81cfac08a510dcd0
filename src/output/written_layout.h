// How an orbit written out is laid out in functions: what each count's
// function is handed, what it computes, and how its start is written.
#ifndef VINTAREX_OUTPUT_WRITTEN_LAYOUT_H_
#define VINTAREX_OUTPUT_WRITTEN_LAYOUT_H_

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "formula/orbit.h"
#include "fractint/color_index.h"
#include "output/going_on.h"
#include "output/orbit_code.h"

// How an orbit is laid out in functions. Each count's function is given the
// values the iteration before handed on (T: the next state, and what the
// test and the orbit value are written with) and the values of the point
// that every iteration reads (H), tests the iteration before, and computes
// its own iteration from the state.
class WrittenLayout {
 public:
  /// The layout of `orbit` under `rule`; `one_chain` where one chain runs
  /// every count from the first, which then needs neither the mode m of a
  /// unit nor the count n it starts at; `going_on` where its next state is
  /// written as where the orbit goes on (going_on()).
  WrittenLayout(const Orbit& orbit, const ColorRule& rule, bool one_chain,
                bool going_on);

  const Orbit& orbit() const { return orbit_; }
  int handed_on() const { return static_cast<int>(t_.size()); }
  // Calls a count nests: its own and one per level of its iteration.
  int depth_per_count() const;
  int start_levels() const { return static_cast<int>(start_.levels.size()); }
  // The most parameters a function takes.
  int most_parameters() const;

  // The parameters of a count's function after m and n: T, then H.
  std::string values() const;
  std::string t_name(size_t i) const;
  std::string h_name(size_t i) const;
  size_t hoisted() const { return h_.size(); }

  // Whether the orbit stops as inside where it comes back: it has a
  // tolerance, and a z that changes from one iteration to the next.
  bool checks_period() const { return checks_period_; }

  // The values saved to compare with: z, and the rest of the state that
  // changes.
  int saved_values() const;

  // The parameters of a count's function before T and H: m and n (unless
  // one chain runs every count), and the values saved to compare with.
  std::string fixed_parameters() const;

  // The arguments for the saved values of a chain entered where it saves.
  std::string unsaved_arguments() const;

  // The bodies of count k's function: the test of the iteration handed on,
  // the colour of its escape (or of its inside, where it stops as inside),
  // or this count's iteration, which calls `next` with the values it hands
  // on. Where the orbit stops where it has come back, one body compares z,
  // and then the rest of the state, with the values saved, and stops with
  // the colour of the inside; the other saves them instead.
  struct CountBodies {
    std::string compares;
    std::string saves;  // empty without the period check
  };
  CountBodies count_bodies(const std::string& index, const std::string& next,
                           std::string& declarations) const;

  // The colour of an orbit that runs to maxiter, from the values the chain's
  // end is handed; empty where the inside is of one colour.
  std::string end_inside() const;

  // The arrays of the level functions of `counts` counts.
  std::string level_arrays(int64_t counts) const;

  // The functions from the point to the first count: the orbit's start,
  // its escape before the first iteration, and the first iteration, whose
  // values `first_call` (a function name) is called with after `leading`.
  std::string start(const std::string& first_call,
                    const std::string& leading) const;

 private:
  bool never_stops_at_start() const;

  // A text that gives `on1` where the node `n`, 1 or 0, is 1, else `on0`,
  // choosing by the conditions `n` is made of where it can; `ones` and
  // `zeros` count the copies of each.
  struct Branches {
    std::string text;
    int ones = 0, zeros = 0;
  };
  Branches branches(int n, const Branches& on1, const Branches& on0) const;

  Branches generic(int n, const Branches& on1, const Branches& on0) const;

  // Whether node `n` is always 1 or 0.
  bool is_truth(int n) const;

  // `escape` when the node `proceed` (1 or 0) is 0, else `go_on`: by the
  // conditions of the test where that writes `go_on` at most twice (a test
  // of "at most", which a number that is not one fails, takes two), since
  // POV-Ray evaluates a select() no quicker than two conditions of its own.
  std::string test(int proceed, const std::string& escape,
                   const std::string& go_on) const;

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
  std::vector<int> stop_roots() const;

  // The values of T besides z that the period check compares: the state
  // values that change, since an orbit that has come back to the same z
  // with another state, a counter for one, may go on otherwise.
  void compare_state();

  void add_t(int n);

  // T: the next state, then what the test and the orbit value need that is
  // used more than once there, and the values of the state before that
  // they read.
  void hand_on();

  // H: the values of the point alone that an iteration, its test or its
  // orbit value read.
  void hoist();

  // The names of the values in a count's function: in its test, T and H
  // by their parameters; in its iteration, each value of the state by the
  // parameter of T that handed it on.
  void name_values();

  // The program of the start: the orbit's nodes and the first iteration's
  // T, the state read from where it starts.
  void plan_start();

  // The colour of an inside point, from the node of its raw value (-1 for
  // the one colour), written by `names`.
  std::string inside_colour(const std::vector<Node>& nodes, int raw,
                            const NodeNames& names) const;
  // The colour of a stop as inside from the node of its raw value (-1 for
  // the one colour) and of the check's catch (-1 for none).
  std::string stopped_colour(const std::vector<Node>& nodes, int raw,
                             int caught, const NodeNames& names) const;
  // The call that colours an escape: count, z and the values the rule
  // reads.
  std::string escape_call(const std::vector<Node>& nodes,
                          const std::string& count, int x, int y,
                          const std::vector<int>& values,
                          const NodeNames& names) const;

  // The orbit with its next state as where it goes on, and its orbit value
  // there.
  const GoingOn going_;
  const Orbit& orbit_;
  const ColorRule& rule_;
  bool one_chain_;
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

#endif  // VINTAREX_OUTPUT_WRITTEN_LAYOUT_H_
