// The Fractint types that no escape-time orbit of a pixel draws: attractors,
// automata, diagrams and the like, which the converter draws itself (or,
// for Lyapunov pictures, writes out as functions); one row each.
#ifndef VINTAREX_FRACTINT_DRAWN_TYPES_H_
#define VINTAREX_FRACTINT_DRAWN_TYPES_H_

#include <array>
#include <optional>
#include <string>
#include <vector>

/// A type drawn as Fractint draws it, orbit pictures (passes=o) of an
/// escape-time type, or an escape-time view drawn pixel by pixel where its
/// colours depend on the order Fractint draws them in. The bifurcation types
/// follow one another, from kBifurcation to kBifMay.
enum class DrawnType {
  kIcons,
  kIcons3d,
  kCellular,
  kLyapunov,
  kBifurcation,
  kBifLambda,
  kBifAddSinPi,
  kBifSetSinPi,
  kBifStewart,
  kBifMay,
  kChip,
  kQuadruptwo,
  kThreeply,
  kHopalong,
  kGingerbread,
  kLatoocarfian,
  kKamtorus,
  kIfs,
  kInverseJulia,
  kOrbits,
  kAnt,
  kPlasma,
  kMandelcloud,
  kHenon,
  kLorenz,
  kLorenz3d,
  kRossler3d,
  kPickover,
  kLorenz3d1,
  kLorenz3d3,
  kLorenz3d4,
  kKamtorus3d,
  kDynamic,
  kPopcorn,
  kMartin,
  kIfs3d,
  kLsystem,
  kDiffusion,
  kJulibrot,
  kEscapeTime,  // an escape-time view whose colours follow Fractint's order
};

/// Where a picture's left and top edges lie, in pixels from the centres
/// of the view's corner pixels.
struct PictureOrigin {
  double x = 0, y = 0;
};

/// When Fractint computes a type in fixed point.
enum class FixedPoint { kNever, kWithoutFloat, kAlways };

/// A drawn type: its name, how it is drawn, and what an entry that does
/// not say takes.
struct DrawnTypeRow {
  DrawnType type;
  const char* name;   // as type= writes it; passes=o for orbit pictures
  const char* drawn;  // how, for the help and the manual page
  std::vector<double> params;    // params= when the entry gives none
  std::array<double, 4> window;  // xmin, xmax, ymin, ymax without corners
  // Where its pixels lie: centred on Fractint's pixels' points, but for a
  // bifurcation diagram, whose rows count the populations from their grid
  // value up.
  PictureOrigin origin;
  FixedPoint fixed_point = FixedPoint::kNever;
  // The escape-time type whose orbits it plots, if another's.
  const char* plotted_type = nullptr;
};

/// Every drawn type, in the order the help lists them.
const std::vector<DrawnTypeRow>& drawn_type_rows();

/// The row of a drawn type.
const DrawnTypeRow& drawn_type_row(DrawnType type);

/// The drawn type `name` names (in lower case; the "fp" of a
/// floating-point form dropped); nothing for another name, passes=o
/// included.
std::optional<DrawnType> find_drawn_type(const std::string& name);

/// Whether the type draws a bifurcation diagram.
bool is_bifurcation(DrawnType type);

/// Whether the type draws an IFS, of maps of the plane or of space.
bool is_ifs(DrawnType type);

/// The name of a drawn type.
const char* drawn_type_name(DrawnType type);

#endif  // VINTAREX_FRACTINT_DRAWN_TYPES_H_
