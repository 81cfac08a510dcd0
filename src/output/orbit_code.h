// An orbit program as the text of POV-Ray functions. POV-Ray's functions
// return one value and have no local variables, so a value used more than
// once is computed once and passed on as the argument of a function of the
// next level: the text grows with the program, never exponentially.
#ifndef VINTAREX_OUTPUT_ORBIT_CODE_H_
#define VINTAREX_OUTPUT_ORBIT_CODE_H_

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "formula/orbit.h"

/// POV-Ray 3.7 takes at most 56 parameters in a function.
constexpr int kMostParameters = 56;

/// The names under which a function has nodes as its parameters.
using NodeNames = std::map<int, std::string>;

/// The text of node `n`: a name of `names` where it has one, else its
/// operation written out on the text of its operands.
std::string node_text(const std::vector<Node>& nodes, int n,
                      const NodeNames& names);

/// The call `function`(`leading`, the texts of `arguments`). Where two or
/// more arguments choose by one condition, the condition is tested once
/// and each choice calls the function with its own arguments.
std::string call_text(const std::vector<Node>& nodes,
                      const std::string& function, const std::string& leading,
                      const std::vector<int>& arguments,
                      const NodeNames& names);

/// A chain of functions that computes `roots` from the nodes `given`: the
/// nodes used more than once between them are computed once, each level
/// of them the arguments of a function of its own.
struct LetChain {
  // The nodes computed once, by level, the first level first.
  std::vector<std::vector<int>> levels;
  // The nodes each level's function takes, before the fixed parameters
  // are counted: those still needed from before, then its level's.
  std::vector<std::vector<int>> parameters;
};

/// The chain for `roots` over the nodes named in `given`; constants are
/// written where they are used. Given nodes of one name hold one value and
/// are passed once.
LetChain plan_let_chain(const std::vector<Node>& nodes,
                        const std::vector<int>& roots, const NodeNames& given);

/// The most parameters any function of `chain` takes, with `fixed` more.
int most_parameters(const LetChain& chain, int fixed);

/// How the text of a chain is written: the name of each level's function,
/// the parameters every function takes first and what the entry passes
/// for them, how a function is declared, and the body of the last, from
/// the names it has and the text of the parameters it takes first.
struct ChainStyle {
  std::function<std::string(int level)> function_name;  // level from 1
  std::string fixed_parameters;  // "vintarex_m, vintarex_n, ..." or empty
  std::string entry_arguments;   // empty: the fixed parameters' names
  std::function<std::string(const std::string& name,
                            const std::string& parameters,
                            const std::string& body)>
      declare;
  std::function<std::string(const NodeNames& names, const std::string& fixed)>
      last_body;
};

/// The text of a chain: its functions' declarations, the last level first
/// (each is declared before the function that calls it), and the body of
/// the function that starts it, which names `given`.
struct ChainText {
  std::string declarations;
  std::string entry;
};

ChainText write_let_chain(const std::vector<Node>& nodes, const LetChain& chain,
                          const NodeNames& given, const ChainStyle& style);

#endif  // VINTAREX_OUTPUT_ORBIT_CODE_H_
