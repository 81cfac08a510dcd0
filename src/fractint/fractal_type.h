// The fractal an entry shows, as far as POV-Ray's patterns can draw it.
#ifndef VINTAREX_FRACTINT_FRACTAL_TYPE_H_
#define VINTAREX_FRACTINT_FRACTAL_TYPE_H_

#include <array>
#include <string>

#include "base/diagnostics.h"
#include "fractint/entry.h"
#include "fractint/type_table.h"

/// What the entry's type= and params= items say.
struct FractalType {
  std::string name = "mandel";  // as written; absent means mandel
  Pattern pattern = Pattern::kMandel;
  int exponent = 2;
  Formula formula = Formula::kMandel;
  // The type's row of the table of escape-time types, or nullptr.
  const TypeRow* row = nullptr;
  // params=: c of a Julia set, where another type starts its orbit; 0
  // where params= gives no value.
  double julia_re = 0.0;
  double julia_im = 0.0;
  // P1 ... P10 as Fractint reads them: params= in order, 0 after the last
  // value given; the type's defaults without params=.
  std::array<double, 10> params{};
  // invert= with a radius: Fractint inverts each pixel in a circle first.
  bool inverted = false;
  // initorbit=X/Y moves where the orbit of a type that starts from the
  // pixel plus p1, 0 or 0.5 starts (an unknown type's: it is drawn as the
  // Mandelbrot set).
  bool start_moved = false;
  // Written with a trailing '*', which Fractint drops.
  bool starred = false;
};

/// Reads type=, params= (at most 10 values), whether invert= inverts and
/// whether initorbit= moves the start.
FractalType read_fractal_type(const fractint::Entry& entry);

/// The pattern of the usual texture: the type's, but none for a name
/// written with a trailing '*', which that texture has never drawn.
Pattern classic_pattern(const FractalType& type);

/// Reads the entry's fractal type, warning in `messages` when the texture
/// cannot draw it: a type without a pattern, or with `formulas_drawn`
/// (Fractint's colours, which write out the orbit of a known formula) a
/// type without a known formula. Without, the warning of a type that
/// Fractint's colours draw says so.
FractalType get_fractal_type(const fractint::Entry& entry, bool formulas_drawn,
                             Diagnostics& messages);

#endif  // VINTAREX_FRACTINT_FRACTAL_TYPE_H_
