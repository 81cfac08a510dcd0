// The Fractint types that no escape-time orbit of a pixel draws: attractors,
// automata, diagrams and the like, which the converter draws itself (or,
// for Lyapunov pictures, writes out as functions).
#ifndef VINTAREX_DRAWING_DRAWN_TYPE_H_
#define VINTAREX_DRAWING_DRAWN_TYPE_H_

#include <optional>
#include <string>
#include <vector>

/// A type drawn as Fractint draws it, or orbit pictures (passes=o) of an
/// escape-time type. The bifurcation types follow one another, from
/// kBifurcation to kBifMay.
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
};

/// A drawn type's name as type= gives it, and how it is drawn, for the
/// help and the manual page.
struct DrawnTypeName {
  DrawnType type;
  const char* name;  // passes=o for orbit pictures
  const char* drawn;
};

/// Every drawn type, in the order the help lists them.
const std::vector<DrawnTypeName>& drawn_type_names();

/// Whether the type draws a bifurcation diagram.
bool is_bifurcation(DrawnType type);

/// Whether the type draws an IFS, of maps of the plane or of space.
bool is_ifs(DrawnType type);

/// The name of a drawn type.
const char* drawn_type_name(DrawnType type);

/// The drawn type of an entry: its type= (or the type's floating-point
/// form, "fp" added), else orbit pictures where it says passes=o; nothing
/// for any other entry.
std::optional<DrawnType> drawn_type(const std::string& entry_text);

#endif  // VINTAREX_DRAWING_DRAWN_TYPE_H_
