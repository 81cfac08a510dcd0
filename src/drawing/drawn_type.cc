/*
 * Keeps one table that ties each drawn type to its type= name and a phrase on how it is drawn, and
 * answers lookups both ways by scanning it from the top. Reading an entry goes from text to enum
 * value: its type= is tried against the table first, and passes= is looked at only when no row
 * matches. The range test for bifurcations rests on the order of the enum in the header, not on
 * the order of the rows here.
 */
#include "drawing/drawn_type.h"

#include <cctype>

#include "fractint/entry_item.h"

const std::vector<DrawnTypeName>& drawn_type_names() {
  // Built on the first call and kept until the program ends, so references to it and the literals
  // it points to stay valid. Rows may be reordered freely, as lookups compare the type field and
  // never use the enum value as an index.
  static const std::vector<DrawnTypeName> names = {
      {DrawnType::kIcons, "icons", "the orbit's hits on each pixel"},
      {DrawnType::kIcons3d, "icons3d",
       "the orbit seen in 3-D, in red and blue with stereo=2"},
      {DrawnType::kCellular, "cellular", "one generation of cells a row"},
      {DrawnType::kLyapunov, "lyapunov",
       "POV-Ray functions of the point (a picture when params= 2 is 0 or 1)"},
      {DrawnType::kBifurcation, "bifurcation",
       "each column's populations counted by row"},
      {DrawnType::kBifLambda, "biflambda", "as bifurcation"},
      {DrawnType::kBifAddSinPi, "bif+sinpi", "as bifurcation"},
      {DrawnType::kBifSetSinPi, "bif=sinpi", "as bifurcation"},
      {DrawnType::kBifStewart, "bifstewart", "as bifurcation"},
      {DrawnType::kBifMay, "bifmay", "as bifurcation"},
      {DrawnType::kChip, "chip", "the orbit in the cycling colour"},
      {DrawnType::kQuadruptwo, "quadruptwo", "as chip"},
      {DrawnType::kThreeply, "threeply", "as chip"},
      {DrawnType::kHopalong, "hopalong", "as chip"},
      {DrawnType::kGingerbread, "gingerbreadman", "as chip"},
      {DrawnType::kHenon, "henon", "as chip"},
      {DrawnType::kMartin, "martin", "as chip"},
      {DrawnType::kLorenz, "lorenz",
       "the flow's x-z plane, its points joined by lines in the cycling "
       "colour"},
      {DrawnType::kLorenz3d, "lorenz3d",
       "the flow seen in 3-D as icons3d, its points joined by lines"},
      {DrawnType::kLorenz3d1, "lorenz3d1",
       "the flow's image of one lobe, as lorenz3d"},
      {DrawnType::kLorenz3d3, "lorenz3d3",
       "the flow's image of three lobes, as lorenz3d"},
      {DrawnType::kLorenz3d4, "lorenz3d4",
       "the flow's image of four lobes, as lorenz3d"},
      {DrawnType::kRossler3d, "rossler3d", "as lorenz3d"},
      {DrawnType::kPickover, "pickover", "the orbit seen in 3-D as icons3d"},
      {DrawnType::kLatoocarfian, "latoocarfian",
       "the orbit's hits on each pixel"},
      {DrawnType::kKamtorus, "kamtorus",
       "orbits from a series of radii, in the cycling colour"},
      {DrawnType::kKamtorus3d, "kamtorus3d",
       "the orbits seen in 3-D as icons3d, each at the height of its radius"},
      {DrawnType::kIfs, "ifs", "the chaos game's hits on each pixel"},
      {DrawnType::kIfs3d, "ifs3d",
       "an IFS of maps of space seen in 3-D as icons3d, its hits counted"},
      {DrawnType::kInverseJulia, "julia_inverse",
       "the Julia set by inverse iteration"},
      {DrawnType::kOrbits, "passes=o",
       "every pixel's orbit plotted, for an escape-time type whose orbit is "
       "known"},
      {DrawnType::kLsystem, "lsystem",
       "an L-system's turtle drawing, scaled to fill the screen"},
      {DrawnType::kDiffusion, "diffusion",
       "particles walking at random until they stick to the aggregate"},
      {DrawnType::kJulibrot, "julibrot",
       "Julia sets stacked along a line of Mandelbrot parameters, seen in "
       "depth"},
      {DrawnType::kAnt, "ant", "ants turning on the pixels' colours"},
      {DrawnType::kPlasma, "plasma", "a random cloud"},
      {DrawnType::kMandelcloud, "mandelcloud",
       "Mandelbrot orbits from a grid of points"},
      {DrawnType::kDynamic, "dynamic",
       "orbits of a flow from a grid of points, as mandelcloud"},
      {DrawnType::kPopcorn, "popcorn",
       "every pixel's popcornjul orbit plotted, in the colour of its row"},
  };
  return names;
}

bool is_bifurcation(DrawnType type) {
  // Holds only while the bifurcation values stay adjacent in the enum: a value inserted between
  // kBifurcation and kBifMay would count as one too.
  return type >= DrawnType::kBifurcation && type <= DrawnType::kBifMay;
}

bool is_ifs(DrawnType type) {
  return type == DrawnType::kIfs || type == DrawnType::kIfs3d;
}

const char* drawn_type_name(DrawnType type) {
  for (const DrawnTypeName& name : drawn_type_names()) {
    if (name.type == type) return name.name;
  }
  // Reached only by a value with no row in the table; callers get an empty string, not null.
  return "";
}

std::optional<DrawnType> drawn_type(const std::string& entry_text) {
  // An entry without type= counts as mandel, which has no row, so only its passes= can still make
  // it a drawn type.
  std::string type = item_value(entry_text, "type").value_or("mandel");
  // The table's names are in lower case. The cast to unsigned char matters because tolower is
  // undefined for negative char values.
  for (char& c : type)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const DrawnTypeName& name : drawn_type_names()) {
    // This row's name is passes=o, a label and not a value of type=, so it must not match here.
    if (name.type == DrawnType::kOrbits) continue;
    // For example, LorenzFP becomes lorenzfp, which equals lorenz with fp added and gives kLorenz.
    if (type == name.name || type == std::string(name.name) + "fp") {
      return name.type;
    }
  }
  std::optional<std::string> passes = item_value(entry_text, "passes");
  // Since a matching type has already returned, type=lorenz with passes=o stays kLorenz. The value
  // must be the single letter, in either case.
  if (passes && (*passes == "o" || *passes == "O")) return DrawnType::kOrbits;
  return std::nullopt;
}
