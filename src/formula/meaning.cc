/*
 * Checks how a formula uses its names and records what it takes from outside its own statements.
 * Checker first collects each name assigned anywhere, then walks the initialisation and the loop
 * in running order with the set of names surely assigned so far. Reads are judged against both
 * sets. A misused name is thrown as a SourceError from any depth of the walk, and run() returns it
 * as the result.
 */
#include "formula/meaning.h"

#include <algorithm>
#include <set>

#include "formula/functions.h"

namespace {

const char* const kPredefined[] = {
    "pixel",   "p1",     "p2",     "p3",      "p4",      "p5",
    "pi",      "e",      "maxit",  "rand",    "scrnmax", "scrnpix",
    "whitesq", "ismand", "center", "magxmag", "rotskew", "lastsqr",
};

const char* const kScreenOrRandom[] = {"rand", "scrnpix", "scrnmax", "whitesq"};

// A linear search in a vector keeps the names in the order first met, which a std::set would lose.
void add_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) {
    list.push_back(name);
  }
}

// Every variable a formula assigns anywhere; sqr() assigns LastSqr.
void collect_assigned(const Expr& e, std::set<std::string>& names) {
  if (e.kind == ExprKind::kCall && e.name == "sqr") names.insert("lastsqr");
  if (e.kind == ExprKind::kAssign) names.insert(e.name);
  for (const Expr& operand : e.operands) collect_assigned(operand, names);
}

void collect_assigned(const std::vector<Statement>& statements,
                      std::set<std::string>& names) {
  for (const Statement& s : statements) {
    collect_assigned(s.value, names);
    for (const Branch& branch : s.branches) {
      // Conditions are searched too, since an expression may hold an assignment.
      if (branch.condition) collect_assigned(*branch.condition, names);
      collect_assigned(branch.body, names);
    }
  }
}

// Walks the statements as they run in order, knowing which variables are
// surely set by then: a read of one that is not, but is set somewhere,
// reads what the pixel before left.
class Checker {
 public:
  // Both parts are collected before the walk, so a name read in the initialisation but set only in
  // the loop is known to be assigned.
  explicit Checker(const ParsedFormula& formula) {
    collect_assigned(formula.init, assigned_);
    collect_assigned(formula.loop, assigned_);
  }

  Checked<FormulaUses> run(const ParsedFormula& formula) {
    try {
      std::set<std::string> set;
      set = walk(formula.init, set);
      // One walk of the loop is enough: a later iteration starts with at least the names set that
      // the first one had.
      walk(formula.loop, set);
    } catch (const SourceError& error) {
      return error;
    }
    return uses_;
  }

 private:
  void read(const Expr& e, const std::set<std::string>& set) {
    if (std::find(std::begin(kScreenOrRandom), std::end(kScreenOrRandom),
                  e.name) != std::end(kScreenOrRandom)) {
      add_once(uses_.screen_or_random, e.name);
    }
    // A name that is assigned nowhere is not carried over. A predefined one can be: in z = p1, p1
    // = 2 the read of p1 comes before its assignment.
    if (assigned_.count(e.name) && !set.count(e.name) &&
        !is_set_each_pixel(e.name)) {
      add_once(uses_.carried_over, e.name);
    }
  }

  void expression(const Expr& e, std::set<std::string>& set) {
    switch (e.kind) {
      case ExprKind::kVariable:
        if (formula_function(e.name)) {
          throw SourceError{e.position, e.name +
                                            " is a function: it takes its "
                                            "operand in parentheses"};
        }
        read(e, set);
        return;
      case ExprKind::kCall: {
        std::optional<Function> f = formula_function(e.name);
        if (!f) {
          std::string why = is_predefined(e.name) || assigned_.count(e.name)
                                ? " is a variable, not a function"
                                : " is no function of the formula language";
          throw SourceError{e.position, e.name + why};
        }
        // Slots count from 0 and the result from 1: fn3 is slot 2 and gives 3.
        if (int slot = slot_of(*f); slot >= 0) {
          uses_.highest_slot = std::max(uses_.highest_slot, slot + 1);
        }
        if (*f == Function::kSrand) add_once(uses_.screen_or_random, "srand");
        // The operand is walked before lastsqr is added, so a first sqr(lastsqr) still counts as
        // reading the old value.
        expression(e.operands[0], set);
        if (*f == Function::kSqr) set.insert("lastsqr");
        return;
      }
      case ExprKind::kAssign:
        if (formula_function(e.name)) {
          throw SourceError{e.position,
                            e.name + " is a function: it cannot be assigned"};
        }
        // The right side is walked first, so n = n + 1 reads n before it is set.
        expression(e.operands[0], set);
        set.insert(e.name);
        return;
      default:
        for (const Expr& operand : e.operands) expression(operand, set);
    }
  }

  // Takes its own copy of the set, so what a branch assigns does not leak into the next branch.
  std::set<std::string> walk(const std::vector<Statement>& statements,
                             std::set<std::string> set) {
    for (const Statement& s : statements) {
      if (!s.is_if()) {
        expression(s.value, set);
        continue;
      }
      set = branches(s.branches, set);
    }
    return set;
  }

  // After an if block, a variable is surely set when every way through it
  // sets it.
  std::set<std::string> branches(const std::vector<Branch>& list,
                                 std::set<std::string> set) {
    // `list` must hold at least one branch, or `after` stays empty. Conditions add to `set`
    // itself, because a later branch is reached only after the earlier conditions have run. If one
    // way sets k and an else sets k and n, only k is added.
    std::optional<std::set<std::string>> after;
    bool has_else = false;
    for (const Branch& branch : list) {
      if (branch.condition) {
        expression(*branch.condition, set);
      } else {
        has_else = true;
      }
      std::set<std::string> out = walk(branch.body, set);
      after = after ? intersection(*after, out) : out;
    }
    // Without an else the block may run no body at all, which leaves just what the conditions set.
    if (!has_else) after = intersection(*after, set);
    return *after;
  }

  static std::set<std::string> intersection(const std::set<std::string>& a,
                                            const std::set<std::string>& b) {
    std::set<std::string> both;
    // Needs sorted ranges, which std::set gives.
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                          std::inserter(both, both.begin()));
    return both;
  }

  std::set<std::string> assigned_;
  FormulaUses uses_;
};

}  // namespace

std::set<std::string> assigned_names(const std::vector<Statement>& statements) {
  std::set<std::string> names;
  collect_assigned(statements, names);
  return names;
}

Checked<FormulaUses> check_formula(const ParsedFormula& formula) {
  return Checker(formula).run(formula);
}

bool is_predefined(const std::string& name) {
  return std::find(std::begin(kPredefined), std::end(kPredefined), name) !=
         std::end(kPredefined);
}

bool is_set_each_pixel(const std::string& name) {
  return name == "pixel" || name == "scrnpix" || name == "whitesq" ||
         name == "rand";
}
