#include "drawing/drawn_entry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "drawing/entry_numbers.h"
#include "drawing/view_3d_items.h"
#include "drawing/view_window.h"
#include "fractint/aspect_snap.h"
#include "fractint/center_mag.h"
#include "fractint/color_index.h"
#include "fractint/coloring_options.h"
#include "fractint/fractal_type.h"
#include "fractint/release.h"

namespace {

// Counts beyond which a drawing would take too long: the steps of a
// bifurcation diagram's column, before and while counting, and the
// sequences of a Lyapunov picture drawn pixel by pixel.
constexpr double kMostBifurcationSteps = 100000;
// Caps both maxiter and the filter in Reader::lyapunov, and only when the picture is drawn pixel
// by pixel.
constexpr double kMostLyapunovSequences = 2000;

// The last release whose popcorn steps by the old rule.
constexpr int32_t kOldPopcornRelease = 1960;
// The steps of a julibrot's orbits along one ray, through all its layers.
constexpr double kMostJulibrotSteps = 1 << 22;

// The most params= values Fractint keeps.
constexpr size_t kParams = 10;

// params=: the values given and 0 after them; without the item, the type's
// own.
std::vector<double> read_params(const fractint::Entry& items, DrawnType type) {
  std::vector<double> params =
      items.params ? *items.params : drawn_type_row(type).params;
  params.resize(kParams, 0.0);
  return params;
}

// logmap= as Fractint reads it: yes and old (its first letter) are on,
// no is off, and so is the number 0.
bool log_map_on(const std::optional<std::string>& value) {
  if (!value || value->empty()) return false;
  const char first = static_cast<char>(std::tolower(value->at(0)));
  if (first == 'y' || first == 'o') return true;
  return first != 'n' && std::strtod(value->c_str(), nullptr) != 0;
}

// Whether Fractint computes the type in fixed point, which it does for
// every IFS. The types Fractint 20.04 computed so without float=y its
// descendant draws in floating point all the same: float= changes nothing.
bool fixed_point(DrawnType type) {
  return drawn_type_row(type).fixed_point == FixedPoint::kAlways;
}

// The seed rseed= gives.
std::optional<uint32_t> read_seed(const fractint::Entry& items) {
  if (!items.rseed) return std::nullopt;
  return static_cast<uint32_t>(*items.rseed);
}

// The view of the entry: its corners, or the type's window. A view saved
// as a centre keeps the screen's 4:3 shape in a view window of another.
Corners read_view(DrawnType type, const DrawnContext& context,
                  const ViewWindow& window) {
  if (!context.corners) {
    const std::array<double, 4>& w =
        drawn_type_row(is_ifs(type) && !context.ifs_maps.space.empty()
                           ? DrawnType::kIfs3d
                           : type)
            .window;
    // Fractint keeps a type's window in single precision.
    auto single = [](double v) {
      return static_cast<double>(static_cast<float>(v));
    };
    Corners c;
    c.xtl = c.xbl = single(w[0]);
    c.xbr = single(w[1]);
    c.ybr = c.ybl = single(w[2]);
    c.ytl = single(w[3]);
    return c;
  }
  Corners corners = *context.corners;
  // Fractint draws a nearly 4:3 view at exactly 4:3, in floating point.
  if (!fixed_point(type) && window.aspect == 0.75) {
    corners = snap_aspect(corners);
  }
  return corners;
}

// The seed a random picture starts from, with the warning of a seed the
// entry does not give.
RandomState seeded(const std::optional<uint32_t>& seed, const char* what,
                   std::vector<std::string>& warnings) {
  // A given seed produces no warning. Without one the generator starts from kUnseededState, and
  // the warning tells the user that the picture may differ from the one the entry's author saw.
  if (seed) return RandomState{*seed};
  warnings.push_back(std::string(what) +
                     " depend on a random seed the entry does not give "
                     "(no rseed=)");
  return RandomState{kUnseededState};
}

// Where the cycling colour of a plane map, kamtorus or a cloud starts:
// Fractint's descendant starts it at 2 whatever inside= says (Fractint
// 20.04 started it at the inside colour).
constexpr int kFirstCyclingColor = 2;

std::array<RealFunction, 4> read_functions(const fractint::Entry& items,
                                           FunctionSlots slots,
                                           int32_t release) {
  for (size_t k = 0; k < items.functions.size() && k < 4; ++k) {
    if (std::optional<Function> f = slot_function(items.functions[k])) {
      slots[k] = *f;
    }
  }
  std::array<RealFunction, 4> functions;
  for (int k = 0; k < 4; ++k) functions[k] = real_function(slots[k], release);
  return functions;
}

// The value `table` gives `type`, or `otherwise`.
template <typename T, size_t N>
T mapped(DrawnType type, const std::pair<DrawnType, T> (&table)[N],
         T otherwise) {
  // A type without a row silently gets `otherwise`. Each table below leaves out one type that its
  // reader covers this way, so a new type needs a row or it is drawn with another type's map.
  for (const auto& [from, to] : table) {
    if (from == type) return to;
  }
  return otherwise;
}

// kBifurcation has no row; bifurcation() passes kVerhulst for it.
const std::pair<DrawnType, BifurcationMap> kBifurcationMaps[] = {
    {DrawnType::kBifLambda, BifurcationMap::kLambda},
    {DrawnType::kBifAddSinPi, BifurcationMap::kAddPi},
    {DrawnType::kBifSetSinPi, BifurcationMap::kSetPi},
    {DrawnType::kBifStewart, BifurcationMap::kStewart},
    {DrawnType::kBifMay, BifurcationMap::kMay},
};

// kChip has no row; plane() passes PlaneMap::kChip for it.
const std::pair<DrawnType, PlaneMap> kPlaneMaps[] = {
    {DrawnType::kQuadruptwo, PlaneMap::kQuadruptwo},
    {DrawnType::kThreeply, PlaneMap::kThreeply},
    {DrawnType::kHopalong, PlaneMap::kHopalong},
    {DrawnType::kGingerbread, PlaneMap::kGingerbread},
    {DrawnType::kLatoocarfian, PlaneMap::kLatoocarfian},
    {DrawnType::kHenon, PlaneMap::kHenon},
    {DrawnType::kMartin, PlaneMap::kMartin},
    {DrawnType::kLorenz, PlaneMap::kLorenz},
};

// kLorenz3d has no row; space() passes SpaceMap::kLorenz for it.
const std::pair<DrawnType, SpaceMap> kSpaceMaps[] = {
    {DrawnType::kRossler3d, SpaceMap::kRossler},
    {DrawnType::kPickover, SpaceMap::kPickover},
    {DrawnType::kLorenz3d1, SpaceMap::kLorenz1},
    {DrawnType::kLorenz3d3, SpaceMap::kLorenz3},
    {DrawnType::kLorenz3d4, SpaceMap::kLorenz4},
};

// Cellular pictures show their states in Fractint's own colours unless the
// entry gives its colours with colors=; over a palette loaded with map=
// too.
std::vector<std::pair<int, Rgb>> cellular_colors() {
  // Scales components of 0 to 63 up to 0 to 252, so 42 becomes 168. Six colours are enough because
  // the kind with the most states, 61, has the states 0 to 5.
  auto six = [](int r, int g, int b) {
    return Rgb{4.0f * r, 4.0f * g, 4.0f * b};
  };
  return {{0, six(0, 0, 0)},    {1, six(42, 0, 0)},   {2, six(10, 35, 10)},
          {3, six(13, 12, 29)}, {4, six(60, 58, 18)}, {5, six(42, 21, 0)}};
}

// Everything but the view, by family.
struct Reader {
  const fractint::Entry& items;
  DrawnType type;
  const DrawnContext& context;
  int32_t release;
  // Holds kParams values, padded by read_params, which is why the methods below index it without
  // checking its size.
  std::vector<double> p;
  std::optional<uint32_t> seed;
  // Filled in place while a run is being read. When a method returns an error, read_drawn_entry
  // drops the entry along with its warnings.
  DrawnEntry& entry;

  std::vector<std::string>& warnings() { return entry.warnings; }

  // A count that makes the drawing take too long, cut to `most` with a
  // warning; a count below 1 is 1.
  double limited(double value, double most, const char* what) {
    // A bifurcation's maxiter of 250000 comes back as 100000 with a warning, while exactly 100000
    // passes without one. Raising small values to 1 gives no warning, so a caller for whom 0 has a
    // meaning must not pass it here.
    if (value > most) {
      char text[160];
      std::snprintf(text, sizeof text, "%s drawn as %.0f, not %.17g", what,
                    most, value);
      warnings().push_back(text);
      return most;
    }
    return value < 1 ? 1 : value;
  }

  void fixed_point_warning() {
    if (is_ifs(type)) {
      warnings().push_back(
          "Fractint draws IFS in fixed point, which is not reproduced");
    }
  }

  Result<DrawnRun> run() {
    fixed_point_warning();
    switch (type) {
      case DrawnType::kIcons:
      case DrawnType::kIcons3d:
        return icons();
      case DrawnType::kCellular:
        return cellular();
      case DrawnType::kLyapunov:
        return lyapunov();
      case DrawnType::kBifurcation:
      case DrawnType::kBifLambda:
      case DrawnType::kBifAddSinPi:
      case DrawnType::kBifSetSinPi:
      case DrawnType::kBifStewart:
      case DrawnType::kBifMay:
        return bifurcation();
      case DrawnType::kChip:
      case DrawnType::kQuadruptwo:
      case DrawnType::kThreeply:
      case DrawnType::kHopalong:
      case DrawnType::kGingerbread:
      case DrawnType::kLatoocarfian:
        return plane();
      case DrawnType::kHenon:
      case DrawnType::kMartin:
      case DrawnType::kLorenz:
        return plane();
      case DrawnType::kLorenz3d:
      case DrawnType::kLorenz3d1:
      case DrawnType::kLorenz3d3:
      case DrawnType::kLorenz3d4:
      case DrawnType::kRossler3d:
      case DrawnType::kPickover:
        return space();
      case DrawnType::kKamtorus:
        return DrawnRun{KamtorusRun{
            {p[0], p[1], p[2], p[3]}, kFirstCyclingColor, std::nullopt}};
      case DrawnType::kKamtorus3d:
        return DrawnRun{KamtorusRun{
            {p[0], p[1], p[2], p[3]}, 2, read_view_3d(items, warnings())}};
      case DrawnType::kDynamic:
        return mandelcloud();
      case DrawnType::kPopcorn:
        return popcorn();
      case DrawnType::kIfs:
      case DrawnType::kIfs3d:
        return ifs();
      case DrawnType::kInverseJulia:
        return inverse_julia();
      case DrawnType::kOrbits:
        return orbits();
      case DrawnType::kAnt:
        return ant();
      case DrawnType::kPlasma:
        return plasma();
      case DrawnType::kMandelcloud:
        return mandelcloud();
      case DrawnType::kLsystem:
        return lsystem();
      case DrawnType::kDiffusion:
        return diffusion();
      case DrawnType::kJulibrot:
        return julibrot();
      case DrawnType::kEscapeTime:
        break;  // the conversion draws an escape-time view itself
    }
    return Error{Failure::kUnusableValue, "no drawing for this type"};
  }

  // Orbit pictures and popcorn plot the orbit the caller read for them.
  static Error no_orbit() {
    return Error{Failure::kUnusableValue, "\nNo orbit to plot was given.\n"};
  }

  // Types drawn from their published equations, whose pictures may differ
  // from Fractint's in ways the equations do not say.
  void described() {
    warnings().push_back(
        "drawn from the type's published equations: Fractint's picture may "
        "differ");
  }

  Result<DrawnRun> space() {
    SpaceMapRun run;
    run.map = mapped(type, kSpaceMaps, SpaceMap::kLorenz);
    run.params = {p[0], p[1], p[2], p[3]};
    run.view = read_view_3d(items, warnings());
    run.maxiter = context.maxiter;
    return DrawnRun{run};
  }

  Result<DrawnRun> icons() {
    IconRun run{
        {p[0], p[1], p[2], p[3], p[4], p[5]}, std::nullopt, context.maxiter};
    if (type == DrawnType::kIcons3d)
      run.view_3d = read_view_3d(items, warnings());
    return DrawnRun{run};
  }

  Result<DrawnRun> cellular() {
    CellularRun run;
    run.params = {p[0], p[1], p[2], p[3]};
    run.random = cellular_is_random(run.params, seed.has_value());
    if (run.random) {
      run.random_state = seeded(seed, "its random cells", warnings());
    }
    if (std::optional<Error> error = check_cellular(run)) {
      Error refused = *error;
      refused.message = "\n" + refused.message + ".\n";
      return refused;
    }
    if (!items.colors && !context.palette_given) {
      entry.palette_colors = cellular_colors();
    }
    return DrawnRun{run};
  }

  Result<DrawnRun> lyapunov() {
    LyapunovRun run;
    run.params = {p[0], p[1], p[2]};
    run.maxiter = context.maxiter;
    run.release = release;
    run.log_map = log_map_on(items.logmap);
    run.chaotic_color = lyapunov_chaotic_color(context.inside_index, release);
    if (!lyapunov_per_pixel(run.params)) {
      // Drawn pixel by pixel.
      run.maxiter = static_cast<int32_t>(
          limited(run.maxiter, kMostLyapunovSequences, "maxiter"));
      if (run.params.filter > kMostLyapunovSequences) {
        run.params.filter =
            limited(run.params.filter, kMostLyapunovSequences, "params= 3");
      }
      warnings().push_back(
          run.params.population == 0
              ? "each pixel starts from the population the one before left"
              : "each pixel starts from a random population");
      if (run.params.population == 1) {
        run.random = seeded(seed, "its populations", warnings());
      }
    }
    if (release >= 1731 && items.passes != "1") {
      warnings().push_back(
          "Fractint guesses pixels (passes=" + items.passes.value_or("g") +
          "), which is not reproduced");
    }
    return DrawnRun{run};
  }

  Result<DrawnRun> bifurcation() {
    BifurcationRun run;
    run.map = mapped(type, kBifurcationMaps, BifurcationMap::kVerhulst);
    bool pi =
        run.map == BifurcationMap::kAddPi || run.map == BifurcationMap::kSetPi;
    FunctionSlots slots = {pi ? Function::kSin : Function::kIdent,
                           Function::kSqr, Function::kSinh, Function::kCosh};
    run.function = read_functions(items, slots, release)[0];
    run.filter =
        limited(p[0] <= 0 ? 1000 : p[0], kMostBifurcationSteps, "params= 1");
    run.population = p[1] == 0 ? 0.66 : p[1];
    run.beta = p[2];
    run.maxiter = static_cast<int32_t>(
        limited(context.maxiter, kMostBifurcationSteps, "maxiter"));
    run.periodicity = !fractint::periodicity_off(items);
    return DrawnRun{run};
  }

  Result<DrawnRun> plane() {
    PlaneMapRun run;
    run.map = mapped(type, kPlaneMaps, PlaneMap::kChip);
    run.params = {p[0], p[1], p[2], p[3]};
    if (run.map == PlaneMap::kLatoocarfian) {
      run.functions = read_functions(
          items,
          {Function::kSin, Function::kSin, Function::kSin, Function::kSin},
          release);
    } else {
      run.start_color = kFirstCyclingColor;
    }
    run.maxiter = context.maxiter;
    return DrawnRun{run};
  }

  Result<DrawnRun> ifs() {
    IfsRun run;
    run.maps = context.ifs_maps.plane;
    run.maps_3d = context.ifs_maps.space;
    // The maps decide, as in Fractint: an IFS of maps of space is seen in
    // 3-D whichever of the two types the entry names.
    entry.type = run.maps_3d.empty() ? DrawnType::kIfs : DrawnType::kIfs3d;
    if (!run.maps_3d.empty()) {
      described();
      run.view_3d = read_view_3d(items, warnings());
    }
    run.color_by_map = p[0] != 0;
    run.maxiter = context.maxiter;
    // Fractint seeds its IFS with 1 each time.
    run.random = RandomState{seed.value_or(1)};
    return DrawnRun{run};
  }

  Result<DrawnRun> inverse_julia() {
    InverseJuliaRun run;
    run.c_re = p[0];
    run.c_im = p[1];
    int hits = c_int(p[2]);
    run.most_hits = hits < 1 ? 1 : hits > kColors - 1 ? kColors - 1 : hits;
    std::string miim = items.miim.value_or("breadth");
    if (miim.compare(0, 5, "depth") == 0) {
      run.order = miim.find("right") != std::string::npos
                      ? InverseOrder::kDepthRight
                      : InverseOrder::kDepthLeft;
    } else if (miim.compare(0, 7, "breadth") != 0) {
      warnings().push_back("miim=" + miim + " drawn breadth first");
    }
    run.random = RandomState{seed.value_or(0)};
    warnings().push_back(
        "points off the screen follow Fractint's random generator, whose "
        "state is not known");
    return DrawnRun{run};
  }

  Result<DrawnRun> orbits() {
    if (!context.orbit) return no_orbit();
    OrbitPictureRun run;
    run.orbit = *context.orbit;
    FractalType fractal = read_fractal_type(items);
    Result<ColoringOptions> options = read_coloring_options(items);
    const bool julia = fractal.formula == Formula::kJulia;
    if ((fractal.formula == Formula::kMandel || julia) && options.ok()) {
      Bailout bailout = color_rule(options.value(), context.maxiter).bailout;
      if (bailout.test == BailoutTest::kMod) {
        run.mandel = MandelSteps{fractal.julia_re, fractal.julia_im,
                                 bailout.value, julia};
      }
    }
    run.maxiter = context.maxiter;
    run.delay = items.orbitdelay ? whole(*items.orbitdelay) : 0;
    run.interval = items.orbitinterval ? whole(*items.orbitinterval) : 1;
    if (run.interval < 1) run.interval = 1;
    if (run.interval > 255) run.interval = 255;
    run.periodicity = !fractint::periodicity_off(items);
    const std::optional<std::string>& inside = items.inside;
    if (items.outside == "summ") {
      run.color = OrbitColor::kHits;
    } else if (inside == "0") {
      run.color = OrbitColor::kPerPixel;
    } else {
      run.fixed_color = context.inside_index > 0 && inside &&
                                whole(std::strtod(inside->c_str(), nullptr)) > 0
                            ? context.inside_index
                            : 1;
    }
    const std::optional<std::string>& mode = items.orbitdrawmode;
    run.line = mode && !mode->empty() && mode->at(0) == 'l';
    const std::optional<std::vector<double>>& corners = items.orbitcorners;
    if (items.screencoords && corners && corners->size() >= 4) {
      const std::vector<double>& v = *corners;
      Corners c;
      c.xtl = c.xbl = v[0];
      c.xbr = v[1];
      c.ybr = c.ybl = v[2];
      c.ytl = v[3];
      run.orbit_corners = c;
    }
    if (run.line || run.orbit_corners) {
      warnings().push_back(
          "orbitdrawmode= and orbitcorners= are drawn as Fractint's "
          "descendant draws them; Fractint 20.04 has neither");
    }
    return DrawnRun{run};
  }

  // A seed params= gives: 0 the current one, 1 the previous image's, any
  // other that seed, over rseed=.
  std::optional<uint32_t> parameter_seed(double value) {
    // 0 and 1 come to the same here: the seed of rseed= if there is one, otherwise none, which
    // makes seeded() warn. A value of 7 gives seed 7 whatever rseed= says.
    if (value == 0) return seed;
    if (value == 1) {
      if (seed) return seed;
      return std::nullopt;
    }
    return static_cast<uint32_t>(c_int(value));
  }

  Result<DrawnRun> ant() {
    AntRun run;
    char rule[64];
    // Writes the number back as the digits draw_ant reads: 1100 becomes "1100". The length matters
    // too, since a rule of one digit stands for a random rule.
    std::snprintf(rule, sizeof rule, "%.17g", p[0]);
    run.rule = rule;
    run.steps = p[1];
    int ants = c_int(p[2]);
    run.wrap = p[4] != 0;
    int kind = c_int(p[3]);
    std::optional<uint32_t> ant_seed = parameter_seed(p[5]);
    // The generator is seeded, and a missing seed warned about, only if the ant count, the ant
    // type or the rule asks for chance.
    bool random = ants <= 0 || (kind != 1 && kind != 2) || run.rule.size() == 1;
    if (random) run.random = seeded(ant_seed, "its ants", warnings());
    // Gives 2 to 255 ants. This draw must come before the one for the type, and both before the
    // starting places that draw_ant draws from the same generator, because each draw shifts the
    // ones after it.
    if (ants <= 0) ants = 2 + next_random(run.random) % 254;
    run.ants = ants > 256 ? 256 : ants;
    if (kind == 2) {
      warnings().push_back("ant type 2 drawn as type 1");
    } else if (kind != 1) {
      // The number is drawn and dropped so that the random starting places come from the same
      // point of the sequence as if the type had been chosen with it.
      next_random(run.random);
      warnings().push_back("a random ant type drawn as type 1");
    }
    if (run.rule.size() == 1) {
      warnings().push_back("a random ant rule is not reproduced");
      run.random_starts = true;
    }
    // draw_ant counts the moves of all ants together, so 256 ants get about 8.4 million moves each
    // before the drawing ends, whatever params= 2 asks for.
    run.most_moves = INT32_MAX;
    return DrawnRun{run};
  }

  Result<DrawnRun> plasma() {
    PlasmaRun run;
    run.graininess = p[0];
    if (p[1] != 0) warnings().push_back("plasma algorithm 1 drawn as 0");
    run.random = seeded(parameter_seed(p[2]), "its clouds", warnings());
    return DrawnRun{run};
  }

  // Every point of popcornjul's orbits, coloured by the row of the pixel
  // each starts from: maxiter - 1 steps of each, as Fractint's loop takes
  // them, each point in the pixel it falls in. Old releases end an orbit
  // on y alone.
  Result<DrawnRun> popcorn() {
    if (!context.orbit) return no_orbit();
    OrbitPictureRun run;
    run.orbit = *context.orbit;
    run.maxiter = context.maxiter;
    run.color = OrbitColor::kByRow;
    run.popcorn = true;
    if (release <= kOldPopcornRelease) {
      Result<ColoringOptions> options = read_coloring_options(items);
      run.old_popcorn = OldPopcorn{
          p[0], options.ok()
                    ? color_rule(options.value(), context.maxiter).bailout.value
                    : 4};
    }
    return DrawnRun{run};
  }

  Result<DrawnRun> lsystem() {
    if (!context.lsystem) {
      return Error{Failure::kUnusableValue, "\nNo L-system was given.\n"};
    }
    LsystemRun run{*context.lsystem, p[0] < 0 ? 0 : c_int(p[0])};
    if (std::optional<Error> error = check_lsystem(run)) return *error;
    return DrawnRun{run};
  }

  // A border under 10 is 10, and a mode past the three the nearest; a
  // border wider than any screen is kept to 65536.
  Result<DrawnRun> diffusion() {
    DiffusionRun run;
    int border = c_int(p[0]), mode = c_int(p[1]);
    run.border = border < 10 ? 10 : border > 65536 ? 65536 : border;
    run.mode = mode <= 0   ? DiffusionMode::kCentral
               : mode == 1 ? DiffusionMode::kFalling
                           : DiffusionMode::kCage;
    run.color_shift = c_int(p[2]);
    run.random = seeded(seed, "its particles' walks", warnings());
    return DrawnRun{run};
  }

  // The numbers of an item, each where it is given.
  static void numbers(const std::optional<std::vector<fractint::Field>>& item,
                      std::initializer_list<double*> into) {
    if (!item) return;
    size_t k = 0;
    for (double* out : into) {
      if (k < item->size() && (*item)[k]) *out = *(*item)[k];
      ++k;
    }
  }

  Result<DrawnRun> julibrot() {
    JulibrotRun run;
    numbers(items.julibrotfromto,
            {&run.mx_far, &run.mx_near, &run.my_far, &run.my_near});
    double layers = run.layers;
    numbers(items.julibrot3d, {&layers, &run.origin, &run.depth, &run.height,
                               &run.width, &run.distance});
    if (std::isnan(layers)) layers = 1;
    run.layers =
        static_cast<int>(limited(layers, kMostJulibrotLayers, "julibrot3d= 1"));
    numbers(items.julibroteyes, {&run.eyes});
    std::string mode = items.threedmode.value_or("monocular");
    run.view = mode == "lefteye"    ? JulibrotEyes::kLeftEye
               : mode == "righteye" ? JulibrotEyes::kRightEye
               : mode == "red-blue" ? JulibrotEyes::kRedBlue
                                    : JulibrotEyes::kMonocular;
    run.maxiter = static_cast<int32_t>(
        limited(context.maxiter, kMostJulibrotSteps / run.layers, "maxiter"));
    if (items.bailout)
      run.bailout = std::strtod(items.bailout->c_str(), nullptr);
    if (!(run.bailout > 0)) run.bailout = 4;
    return DrawnRun{run};
  }

  Result<DrawnRun> mandelcloud() {
    MandelcloudRun run;
    if (type == DrawnType::kDynamic) {
      run.flow = DynamicFlow{p[1] == 0 ? 0.01 : p[1], p[2], p[3],
                             read_functions(items,
                                            {Function::kSin, Function::kSqr,
                                             Function::kSinh, Function::kCosh},
                                            release)[0]};
    }
    int grid = c_int(p[0]);
    run.grid = grid > 1000 ? 1000 : grid < -1000 ? -1000 : grid;
    run.maxiter = context.maxiter;
    run.delay = items.orbitdelay ? whole(*items.orbitdelay) : 0;
    run.hits = items.outside == "summ";
    run.start_color = kFirstCyclingColor;
    return DrawnRun{run};
  }
};

}  // namespace

Result<DrawnEntry> read_drawn_entry(const fractint::Entry& items,
                                    DrawnType type,
                                    const DrawnContext& context) {
  Result<int32_t> release = read_release(items.reset);
  if (!release.ok()) return release.error();
  DrawnEntry entry;
  entry.type = type;
  entry.window = read_window(items);
  entry.corners = read_view(type, context, entry.window);
  Reader reader{items,
                type,
                context,
                release.value(),
                read_params(items, type),
                read_seed(items),
                entry};
  Result<DrawnRun> run = reader.run();
  if (!run.ok()) return run.error();
  entry.run = std::move(run.value());
  return entry;
}

std::pair<int, int> drawn_size(const DrawnEntry& entry, int width, int height) {
  return window_size(entry.window, width, height);
}
