// A row of the table of Fractint's built-in escape-time types: where a
// pixel's orbit starts, its step, its test and its parameters' defaults,
// written in the formula language.
#ifndef VINTAREX_FRACTINT_TYPE_ROW_H_
#define VINTAREX_FRACTINT_TYPE_ROW_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formula/functions.h"
#include "fractint/bailout.h"
#include "fractint/formula_number.h"

/// The POV-Ray pattern that draws a type.
enum class Pattern {
  kMandel,  // mandel: z <- z^exponent + point, from z = point
  kJulia,   // julia: z <- z^exponent + c, from z = point
  kOther,   // no pattern draws it
};

/// The escape-time formula Fractint iterates for a type, where it is known
/// well enough to be written out step by step.
enum class Formula {
  kNone,      // a type whose formula is not known here
  kMandel,    // z <- z^2 + point, from z1 = point + params
  kJulia,     // z <- z^2 + params, from z0 = point
  kMandel4,   // z <- (z^2)^2 + point, from z1 = point + params
  kJulia4,    // z <- (z^2)^2 + params, from z0 = point
  kManowar,   // z <- z^2 + z_prev + point, from z0 = point + params
  kManowarJ,  // z <- z^2 + z_prev + params, from z0 = point
  kFormula,   // type=formula: the entry's formula of a formula file
  kTable,     // another escape-time type of the table of types
};

/// Where a type's orbit starts, before the rest of its initialisation.
enum class TypeStart {
  kPixel,   // z = pixel
  kMandel,  // z = pixel + p1, the pixel replaced by initorbit= if given
  kZero,    // z = 0 + p1, or initorbit= + p1
  kHalf,    // z = 0.5 + p1, or initorbit= + p1
};

/// How Fractint 20.04 computes a type for an entry without float=y. Its
/// descendant draws every type in floating point whatever float= says, and
/// so does the texture.
enum class Arithmetic {
  kFloat,      // in floating point all the same
  kInteger,    // in fixed point, with the rules of integer mode
  kInteger16,  // so too, with 16 bits of fraction: pixels differ visibly
  kSoftware,   // in a software floating point of lower precision
};

/// The finite attractors Fractint looks for under finattract=yes.
enum class FiniteAttractors {
  kNone,               // none: finattract= changes nothing
  kSearched,           // one, searched from z = 0 with the type's step
  kMagnet,             // 1 + 0i, where the type's own test stops the orbit
  kMagnetAndSearched,  // 1 + 0i and one searched from z = 0
};

/// The values of an entry that a type's formula text depends on.
struct TypeValues {
  std::array<double, 10> p{};  // P1 ... P10 as Fractint reads params=
  FunctionSlots slots = kDefaultSlots;
  int32_t release = 2004;
  Bailout bailout;  // the test and the bailout in force
  bool general_loop = false;
  int32_t maxiter = 150;
  double pixel_step = 0;  // the smaller of the view's pixel steps
};

/// A type's formula for one entry: the statements of its initialisation
/// and of its iteration, in the formula language.
struct TypeText {
  std::string init;
  std::string loop;
  // The orbit stops before its first iteration where the initialisation's
  // last statement is false (a Julia set's first step, which only
  // Fractint's general loop tests).
  bool start_tested = false;
  // The variable whose value is the colour count of a stop, or empty for
  // the iteration's number.
  std::string stop_count;
  // What the texture cannot show as Fractint does, told in brief.
  std::vector<std::string> differences;
  // Why the orbit cannot be written out, or empty.
  std::string error;
};

/// A row of the table.
struct TypeRow {
  const char* name;  // as type= writes it
  TypeStart start;
  // The rest of the initialisation and the iteration. An iteration ending
  // with `{stays(z)}` has Fractint's generic bailout test; `{escaped(w)}`,
  // `{stays(w)}`, `{B}` and `{rootB}` stand for the test of w, its
  // opposite, the bailout and its root.
  const char* init;
  const char* loop;
  // Builds init and loop where they depend on the entry's values, which it
  // may change as Fractint does (nullptr for the texts above).
  TypeText (*build)(TypeValues& values);
  std::array<double, 6> defaults;  // P1 ... P6 without params=
  int functions;                   // the fn slots it uses
  double bailout;                  // its default bailout
  Arithmetic arithmetic;
  bool periodicity;  // false: Fractint turns periodicity checking off
  // Colours of its own: a stop's count is its colour index, and the inside
  // and an escape are colour 0, whatever the colouring items say.
  bool own_colours;
  // The POV-Ray pattern that draws it, if one does, with its exponent.
  Pattern pattern = Pattern::kOther;
  int exponent = 2;
  // Its formula where it is one of the first types, known apart from the
  // table.
  Formula formula = Formula::kTable;
  // Old releases wrote its floating-point form with "fp" appended.
  bool fp_form = false;
  // The fn types of old releases: a bailout of their own before 18.00, and
  // exp stopped at other limits.
  bool old_fn_rules = false;
  // The functions it takes without function=.
  FunctionSlots slots = kDefaultSlots;
  // Fractint's descendant draws it by a loop of its own, which colours an
  // escape by its count (or outside=N) and the inside by inside=N or
  // maxiter: potential=, decomp= and the orbit rules of outside= play no
  // part, and an inside mode gives maxiter's colour.
  bool own_loop = false;
  // Under inside=bof60 and bof61 its orbit starts at params= itself, one
  // step before the usual start (a Mandelbrot-like type).
  bool bof_start = false;
  FiniteAttractors attractors = FiniteAttractors::kNone;
};

#endif  // VINTAREX_FRACTINT_TYPE_ROW_H_
