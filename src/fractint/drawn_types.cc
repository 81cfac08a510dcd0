/*
 * Keeps one constant table of the drawn types and answers questions about them from it. The table
 * is built when first asked for and lives until the program ends, so the references and name
 * pointers handed out stay good and nobody frees them. A caller turns the text of an entry into a
 * type by name, then uses that type to fetch the row with its defaults, its pixel origin and its
 * fixed-point rule. The two family tests look at the enum value alone and never read the table.
 */
#include "fractint/drawn_types.h"

namespace {

// Each pixel centred on the point of Fractint's pixel: a render at the
// picture's size shows each pixel whole, never the edge between two.
constexpr PictureOrigin kCentred{-0.5, -0.5};
// A row of a diagram counts the populations from its grid value up.
constexpr PictureOrigin kDiagram{-0.5, -1};

// FixedPoint is a scoped enum, so its values need their full names; these short forms keep the
// last column of the table readable.
constexpr FixedPoint kNever = FixedPoint::kNever;
constexpr FixedPoint kWithoutFloat = FixedPoint::kWithoutFloat;
constexpr FixedPoint kAlways = FixedPoint::kAlways;

}  // namespace

// The static inside the function is built on the first call, once even if threads race for it, so
// code that runs during static initialisation can call this too. Rows are filled by position, in
// the order of DrawnTypeRow's fields; popcorn alone gives the last one, and elsewhere plotted_type
// stays null. In the parameter column {} is an empty list, while {0} and {2} are lists of one
// number. Parameters are doubles, so cellular's 3311100320, too large for a signed 32-bit integer,
// is held exactly.
const std::vector<DrawnTypeRow>& drawn_type_rows() {
  // The windows are Fractint's own, which it keeps in single precision;
  // an IFS of maps of space is centred on its extent, as 3-D orbits are.
  static const std::vector<DrawnTypeRow> rows = {
      // clang-format off
    {DrawnType::kIcons, "icons",
     "the orbit's hits on each pixel",
     {-2.34, 2, 0.2, 0.1, 0, 3}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kIcons3d, "icons3d",
     "the orbit seen in 3-D, in red and blue with stereo=2",
     {-2.34, 2, 0.2, 0.1, 0, 3}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kCellular, "cellular",
     "one generation of cells a row",
     {11, 3311100320.0, 41, 0}, {-1, 1, -1, 1}, kCentred, kNever},
    {DrawnType::kLyapunov, "lyapunov",
     "POV-Ray functions of the point (a picture when params= 2 is 0 or 1)",
     {0, 0.5, 0}, {-8, 8, -6, 6}, kCentred, kNever},
    {DrawnType::kBifurcation, "bifurcation",
     "each column's populations counted by row",
     {1000, 0.66}, {1.9, 3, 0, 1.34}, kDiagram, kWithoutFloat},
    {DrawnType::kBifLambda, "biflambda",
     "as bifurcation",
     {1000, 0.66}, {-2, 4, -1, 2}, kDiagram, kWithoutFloat},
    {DrawnType::kBifAddSinPi, "bif+sinpi",
     "as bifurcation",
     {1000, 0.66}, {0.275, 1.45, 0, 2}, kDiagram, kWithoutFloat},
    {DrawnType::kBifSetSinPi, "bif=sinpi",
     "as bifurcation",
     {1000, 0.66}, {-2.5, 2.5, -3.5, 3.5}, kDiagram, kWithoutFloat},
    {DrawnType::kBifStewart, "bifstewart",
     "as bifurcation",
     {1000, 0.66}, {0.7, 2, -1.1, 1.1}, kDiagram, kWithoutFloat},
    {DrawnType::kBifMay, "bifmay",
     "as bifurcation",
     {300, 0.9, 5}, {-3.5, -0.9, -0.5, 3.2}, kDiagram, kWithoutFloat},
    {DrawnType::kChip, "chip",
     "the orbit in the cycling colour",
     {-15, -19, 1}, {-760, 760, -570, 570}, kCentred, kNever},
    {DrawnType::kQuadruptwo, "quadruptwo",
     "as chip",
     {34, 1, 5}, {-82.93367, 112.2749, -55.76383, 90.64257}, kCentred, kNever},
    {DrawnType::kThreeply, "threeply",
     "as chip",
     {-55, -1, -42}, {-8000, 8000, -6000, 6000}, kCentred, kNever},
    {DrawnType::kHopalong, "hopalong",
     "as chip",
     {0.4, 1, 0}, {-2, 3, -1.625, 2.625}, kCentred, kNever},
    {DrawnType::kGingerbread, "gingerbreadman",
     "as chip",
     {-0.1, 0}, {-4.5, 8.5, -4.5, 8.5}, kCentred, kNever},
    {DrawnType::kHenon, "henon",
     "as chip",
     {1.4, 0.3}, {-1.4, 1.4, -0.5, 0.5}, kCentred, kNever},
    {DrawnType::kMartin, "martin",
     "as chip",
     {3.14, 0}, {-32, 32, -24, 24}, kCentred, kNever},
    {DrawnType::kLorenz, "lorenz",
     "the flow's x-z plane, its points joined by lines in the cycling  colour",
     {0.02, 5, 15, 1}, {-15, 15, 0, 30}, kCentred, kNever},
    {DrawnType::kLorenz3d, "lorenz3d",
     "the flow seen in 3-D as icons3d, its points joined by lines",
     {0.02, 5, 15, 1}, {-30, 30, -30, 30}, kCentred, kNever},
    {DrawnType::kLorenz3d1, "lorenz3d1",
     "the flow's image of one lobe, as lorenz3d",
     {0.02, 5, 15, 1}, {-30, 30, -30, 30}, kCentred, kNever},
    {DrawnType::kLorenz3d3, "lorenz3d3",
     "the flow's image of three lobes, as lorenz3d",
     {0.02, 10, 28, 2.66}, {-30, 30, -30, 30}, kCentred, kNever},
    {DrawnType::kLorenz3d4, "lorenz3d4",
     "the flow's image of four lobes, as lorenz3d",
     {0.02, 10, 28, 2.66}, {-30, 30, -30, 30}, kCentred, kNever},
    {DrawnType::kRossler3d, "rossler3d",
     "as lorenz3d",
     {0.04, 0.2, 0.2, 5.7}, {-30, 30, -20, 40}, kCentred, kNever},
    {DrawnType::kPickover, "pickover",
     "the orbit seen in 3-D as icons3d",
     {2.24, 0.43, -0.65, -2.43}, {-8.0 / 3, 8.0 / 3, -2, 2}, kCentred, kNever},
    {DrawnType::kLatoocarfian, "latoocarfian",
     "the orbit's hits on each pixel",
     {-0.966918, 2.879879, 0.765145, 0.744728}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kKamtorus, "kamtorus",
     "orbits from a series of radii, in the cycling colour",
     {1.3, 0.05, 1.5, 150}, {-1, 1, -0.75, 0.75}, kCentred, kWithoutFloat},
    {DrawnType::kKamtorus3d, "kamtorus3d",
     "the orbits seen in 3-D as icons3d, each at the height of its radius",
     {1.3, 0.05, 1.5, 150}, {-3, 3, -1, 3.5}, kCentred, kWithoutFloat},
    {DrawnType::kIfs, "ifs",
     "the chaos game's hits on each pixel",
     {0}, {-8, 8, -1, 11}, kCentred, kAlways},
    {DrawnType::kIfs3d, "ifs3d",
     "an IFS of maps of space seen in 3-D as icons3d, its hits counted",
     {0}, {-8, 8, -6, 6}, kCentred, kAlways},
    {DrawnType::kInverseJulia, "julia_inverse",
     "the Julia set by inverse iteration",
     {-0.11, 0.6557, 4, 1024}, {-2, 2, -1.5, 1.5}, kCentred, kWithoutFloat},
    {DrawnType::kOrbits, "passes=o",
     "every pixel's orbit plotted, for an escape-time type whose orbit is  known",
     {}, {-2.5, 1.5, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kLsystem, "lsystem",
     "an L-system's turtle drawing, scaled to fill the screen",
     {2}, {-1, 1, -1, 1}, kCentred, kNever},
    {DrawnType::kDiffusion, "diffusion",
     "particles walking at random until they stick to the aggregate",
     {10, 0, 0}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kJulibrot, "julibrot",
     "Julia sets stacked along a line of Mandelbrot parameters, seen in "
     "depth",
     {0, 0}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kAnt, "ant",
     "ants turning on the pixels' colours",
     {1100, 1e9, 1, 1, 1, 0}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kPlasma, "plasma",
     "a random cloud",
     {2, 0, 0, 0}, {-2, 2, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kMandelcloud, "mandelcloud",
     "Mandelbrot orbits from a grid of points",
     {50}, {-2.5, 1.5, -1.5, 1.5}, kCentred, kNever},
    {DrawnType::kDynamic, "dynamic",
     "orbits of a flow from a grid of points, as mandelcloud",
     {50, 0.1, 1, 3}, {-20, 20, -20, 20}, kCentred, kNever},
    {DrawnType::kPopcorn, "popcorn",
     "every pixel's popcornjul orbit plotted, in the colour of its row",
     {0.05, 0, 3, 0}, {-3, 3, -2.25, 2.25}, kCentred, kNever, "popcornjul"},
    {DrawnType::kEscapeTime, "passes=b/t",
     "an escape-time view whose regions boundary tracing or tesseral fills "
     "(fillcolor=), in the order Fractint draws its pixels",
     {}, {-2.5, 1.5, -1.5, 1.5}, kCentred, kNever},
      // clang-format on
  };
  return rows;
}

// The result refers into the shared table, so it costs no copy and may be kept. The cost is a walk
// over the rows, about forty comparisons at worst.
const DrawnTypeRow& drawn_type_row(DrawnType type) {
  // The type cannot serve as an index, because rows and enumerators are ordered differently:
  // kLatoocarfian comes right after kGingerbread in the enum, but after pickover in the table.
  for (const DrawnTypeRow& row : drawn_type_rows()) {
    if (row.type == type) return row;
  }
  // A type without a row gets the first one, icons, instead of an error. Each enumerator has its
  // row at present, so this is reached only if one is added to the enum and not to the table; it
  // would then silently take the name and defaults of icons.
  return drawn_type_rows().front();
}

// Names are compared whole and with regard to case, so the caller must lower the case first. Only
// the name column counts: "popcorn" is found, but "popcornjul", which stands in that row as the
// plotted type, is not.
std::optional<DrawnType> find_drawn_type(const std::string& name) {
  for (const DrawnTypeRow& row : drawn_type_rows()) {
    // The names of these two rows are passes= settings for the help to show, not values of type=,
    // so they must not match here. Both types remain available through drawn_type_row.
    if (row.type == DrawnType::kOrbits || row.type == DrawnType::kEscapeTime) {
      continue;
    }
    // The suffix is added to the row's name rather than cut from the argument, so a name is tried
    // in both forms: "lorenz3d" and "lorenz3dfp" both give kLorenz3d, while "lorenz3dfp" cannot
    // match the shorter "lorenz". Every type accepts the suffix, whatever its fixed_point says.
    if (name == row.name || name == std::string(row.name) + "fp") {
      return row.type;
    }
  }
  return std::nullopt;
}

// A range test on the enum's order: an enumerator inserted between kBifurcation and kBifMay
// becomes a bifurcation type, and one put elsewhere does not. The order of the table's rows has no
// effect.
bool is_bifurcation(DrawnType type) {
  return type >= DrawnType::kBifurcation && type <= DrawnType::kBifMay;
}

bool is_ifs(DrawnType type) {
  return type == DrawnType::kIfs || type == DrawnType::kIfs3d;
}

// The pointer is to a string literal, so it is never null and outlives any caller. For kOrbits and
// kEscapeTime it is the passes= text, which find_drawn_type does not accept back.
const char* drawn_type_name(DrawnType type) {
  return drawn_type_row(type).name;
}
