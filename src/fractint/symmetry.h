// Fractint's symmetry: it computes part of a picture and fills the rest by
// mirroring the pixels it computed, about the pixel row or column nearest
// to an axis. Where the picture is not exactly symmetric (an asymmetric
// formula, a colouring that is not, or an axis between two pixel rows) the
// mirrored half shows other colours than its own points would.
#ifndef VINTAREX_FRACTINT_SYMMETRY_H_
#define VINTAREX_FRACTINT_SYMMETRY_H_

#include <array>
#include <optional>
#include <string>

#include "fractint/corners.h"
#include "fractint/entry.h"
#include "fractint/outside_color.h"

/// How the picture is mirrored.
enum class SymmetryKind {
  kNone,
  kXAxis,   // rows below the real axis show the rows above it
  kYAxis,   // columns right of the imaginary axis show those left of it
  kXYAxis,  // both
  kOrigin,  // the lower rows show the upper ones turned about the origin
  // Pi symmetry: the mirrors within the rectangle about both axes that the
  // picture holds, both of them, or (kPiOrigin) turned about the origin;
  // and the columns of a strip pi wide repeated across it.
  kPi,
  kPiOrigin,
};

/// A symmetry as a formula or the `symmetry=` item declares it, with the
/// parameters under which it holds.
struct DeclaredSymmetry {
  SymmetryKind kind = SymmetryKind::kNone;
  enum class Unless {
    kNever,
    kParams,      // _NOPARM: any parameter not 0
    kFirstParam,  // a built-in type's: P1 or P2 not 0
    kImag,        // _NOIMAG: the imaginary part of p1 not 0
    kImags,       // a built-in type's: P2 or P4 not 0
    kSecondReal,  // a built-in type's: P3 not 0
    kThirdParam,  // a built-in type's: P5 or P6 not 0
    kReal,        // _NOREAL: the real part of p1 not 0
  };
  Unless unless = Unless::kNever;
  bool pi = false;  // PI_SYM: origin symmetry, and periodic in x by pi
  // Given by the entry's symmetry= item, which the orbit rules of
  // outside= do not turn off.
  bool forced = false;
};

/// The symmetry a formula's header names (XAXIS, XAXIS_NOPARM, ...,
/// PI_SYM, in any letter case); none for NOSYM, an empty or unknown name.
DeclaredSymmetry header_symmetry(const std::string& name);

/// The entry's symmetry= item (none, xaxis, yaxis, xyaxis, origin, pi);
/// nothing without one.
std::optional<DeclaredSymmetry> symmetry_item(const fractint::Entry& entry);

/// What else decides whether Fractint mirrors a view.
struct SymmetryConditions {
  std::array<double, 10> params{};  // P1 ... P10 in force
  OutsideRule::Kind outside = OutsideRule::Kind::kIter;
  int32_t decomp = 0;
  // invert=: the centre of the circle, when the entry inverts.
  std::optional<std::array<double, 2>> inversion_centre;
  // initorbit= gives a start other than the pixel.
  bool initorbit = false;
};

/// The mirror Fractint draws a view with: none for a rotated or skewed
/// view, under decomp=, where the parameters break the symmetry, where an
/// inversion's centre is off the axes, and for a symmetry that is not
/// forced under an orbit rule of outside= or with initorbit=. Pi symmetry
/// turns about the origin where the imaginary part of p1 is not 0, else
/// mirrors both ways.
SymmetryKind drawn_symmetry(const DeclaredSymmetry& declared,
                            const SymmetryConditions& conditions,
                            const Corners& corners);

/// The symmetry Fractint draws `entry` with: that of its symmetry= item,
/// else `own`, the formula's or the type's, under the entry's conditions.
SymmetryKind entry_symmetry(const fractint::Entry& entry,
                            const DeclaredSymmetry& own,
                            const SymmetryConditions& conditions,
                            const Corners& corners);

/// The mirror of one picture in its pixel grid: pixel (c, r) lies at
/// (left + c * column_step, top - r * row_step), and a row r mirrored shows
/// row row_axis2 - r, a column c column column_axis2 - c: twice the axis's
/// place, rounded to the nearest whole row (column), so that the axis lies
/// on a pixel row or midway between two.
struct Mirror {
  SymmetryKind kind = SymmetryKind::kNone;
  double left = 0, top = 0;
  double column_step = 1, row_step = 1;
  int columns = 0, rows = 0;
  double column_axis2 = 0, row_axis2 = 0;
  // Pi symmetry: the columns of a strip pi wide, as Fractint counts them
  // (the whole number in pi times the columns over the view's width).
  double period = 0;
};

/// The mirror of `kind` for a width x height picture (both at least 2) of
/// an upright view whose corner pixels' centres lie on `corners`; of kind
/// none where it would fill no pixel.
Mirror picture_mirror(SymmetryKind kind, const Corners& corners, int width,
                      int height);

/// The point whose colour Fractint shows at the point (x, y) of the view:
/// its mirror image where the mirror fills it, else the point itself.
/// Between pixel centres the rule of the nearest pixel centre extends.
std::array<double, 2> mirrored_point(const Mirror& mirror, double x, double y);

#endif  // VINTAREX_FRACTINT_SYMMETRY_H_
