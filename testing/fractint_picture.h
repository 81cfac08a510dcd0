// A model of the picture Fractint draws for an escape-time entry: the
// palette index of every pixel.
#ifndef VINTAREX_TESTING_FRACTINT_PICTURE_H_
#define VINTAREX_TESTING_FRACTINT_PICTURE_H_

#include <string>

#include "base/error.h"
#include "formula/formula_file.h"
#include "formula_model.h"
#include "fractint/color_index.h"
#include "fractint/corners.h"
#include "fractint/symmetry.h"
#include "fractint/type_formula.h"
#include "fractint_escape.h"
#include "fractint_loop.h"
#include "picture.h"

/// What Fractint's picture of an entry shows at any point: the orbit, the
/// colour rule and the view snapped to the screen's aspect. Options that
/// are not carried are left out.
struct FractintView {
  EscapeOrbit orbit;
  std::optional<FormulaModel> formula;  // a type=formula entry's
  // A built-in type's formula of the table, which `formula` runs.
  std::optional<TypeFormula> type_formula;
  ColorRule rule;
  Corners corners;
  // What the loop does besides the orbit, at the size the view is drawn
  // at (view_at_size).
  LoopRules loop;
  // Of a built-in type: the attractors it has under finattract=yes.
  FiniteAttractors attractors = FiniteAttractors::kNone;
  // How Fractint mirrors its picture, and that mirror in the grid of a
  // picture of the size the conversion's is= setting gives by default.
  SymmetryKind symmetry = SymmetryKind::kNone;
  Mirror mirror;
};

/// The view drawn at width x height: its mirror, screen and border log map
/// in that grid, the pixel step that scales the periodicity check, and the
/// attractors found at that tolerance.
FractintView view_at_size(FractintView view, int width, int height);

/// The view of an entry of an escape-time type whose formula is known
/// (mandel, julia, mandel4, julia4, manowar, manowarj, or their fp forms,
/// or a type=formula entry whose formula is given); an error for another
/// type, a view without corners, colouring items that cannot be read, or
/// a formula that cannot be read.
Result<FractintView> fractint_view(const std::string& entry_text,
                                   const FormulaText* formula = nullptr);

/// Fractint's palette index of the point `p` of the view, mirrored as
/// view.mirror says, computed alone (the periodicity check starts as after
/// a point inside).
int fractint_index_at(const FractintView& view, Point p);

/// Fractint's picture of an entry of an escape-time type whose formula is
/// known at width x height: the view snapped to the screen's aspect, the
/// corner pixels' centres on its corners, each pixel coloured by where its
/// orbit escaped under the entry's colouring items. Options that are not
/// carried are left out. An error for another type, a view without corners,
/// or colouring items that cannot be read.
Result<IndexPicture> fractint_picture(const std::string& entry_text, int width,
                                      int height,
                                      const FormulaText* formula = nullptr);

/// The picture of `view` at width x height (both at least 2): the corner
/// pixels' centres on its corners, mirrored in that picture's grid, drawn
/// row by row from the top as passes=1 draws them.
IndexPicture view_picture(const FractintView& view, int width, int height);

/// The share of pixels with the same index; 0 for pictures of different
/// sizes.
double index_agreement(const IndexPicture& a, const IndexPicture& b);

#endif  // VINTAREX_TESTING_FRACTINT_PICTURE_H_
