// What the names of a formula mean: its functions and variables, checked,
// and what it uses that a texture cannot show as Fractint does.
#ifndef VINTAREX_FORMULA_MEANING_H_
#define VINTAREX_FORMULA_MEANING_H_

#include <set>
#include <string>
#include <vector>

#include "formula/ast.h"
#include "formula/source_error.h"

/// What a formula uses beyond its own statements.
struct FormulaUses {
  int highest_slot = 0;  // N of the highest fnN it calls, 0 for none
  // Names whose values come from Fractint's screen or its random numbers:
  // rand, srand, scrnpix, scrnmax, whitesq, in the order first met.
  std::vector<std::string> screen_or_random;
  // Variables read before the formula sets them in a pixel, which Fractint
  // carries over from the pixel drawn before; in the order first met.
  std::vector<std::string> carried_over;
};

/// Checks that every name called is a function and every other name a
/// variable, and finds what the formula uses; the first misused name is
/// an error.
Checked<FormulaUses> check_formula(const ParsedFormula& formula);

/// The variables that `statements` assign, LastSqr among them when they
/// call sqr().
std::set<std::string> assigned_names(const std::vector<Statement>& statements);

/// Whether `name` is one of the variables Fractint sets before a formula
/// runs (pixel, p1 ... p5, pi, e, maxit, ...).
bool is_predefined(const std::string& name);

/// Whether Fractint sets `name` again before each pixel: pixel, scrnpix,
/// whitesq and rand.
bool is_set_each_pixel(const std::string& name);

#endif  // VINTAREX_FORMULA_MEANING_H_
