#include "drawing/drawn_entry.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fractint/aspect_snap.h"
#include "fractint/color_index.h"
#include "fractint/coloring_options.h"
#include "fractint/entry_item.h"
#include "fractint/entry_items.h"
#include "fractint/fractal_type.h"
#include "fractint/release.h"

namespace {

// The parameters a type takes when the entry gives no params=, and the
// window it shows without corners: xmin, xmax, ymin, ymax.
struct TypeDefaults {
  DrawnType type;
  std::vector<double> params;
  double window[4];
};

const TypeDefaults kDefaults[] = {
    {DrawnType::kIcons, {-2.34, 2, 0.2, 0.1, 0, 3}, {-2, 2, -1.5, 1.5}},
    {DrawnType::kIcons3d, {-2.34, 2, 0.2, 0.1, 0, 3}, {-2, 2, -1.5, 1.5}},
    {DrawnType::kCellular, {11, 3311100320.0, 41, 0}, {-1, 1, -1, 1}},
    {DrawnType::kLyapunov, {0, 0.5, 0}, {-8, 8, -6, 6}},
    {DrawnType::kBifurcation, {1000, 0.66}, {1.9, 3, 0, 1.34}},
    {DrawnType::kBifLambda, {1000, 0.66}, {-2, 4, -1, 2}},
    {DrawnType::kBifAddSinPi, {1000, 0.66}, {0.275, 1.45, 0, 2}},
    {DrawnType::kBifSetSinPi, {1000, 0.66}, {-2.5, 2.5, -3.5, 3.5}},
    {DrawnType::kBifStewart, {1000, 0.66}, {0.7, 2, -1.1, 1.1}},
    {DrawnType::kBifMay, {300, 0.9, 5}, {-3.5, -0.9, -0.5, 3.2}},
    {DrawnType::kChip, {-15, -19, 1}, {-760, 760, -570, 570}},
    {DrawnType::kQuadruptwo,
     {34, 1, 5},
     {-82.93367, 112.2749, -55.76383, 90.64257}},
    {DrawnType::kThreeply, {-55, -1, -42}, {-8000, 8000, -6000, 6000}},
    {DrawnType::kHopalong, {0.4, 1, 0}, {-2, 3, -1.625, 2.625}},
    {DrawnType::kGingerbread, {-0.1, 0}, {-4.5, 8.5, -4.5, 8.5}},
    {DrawnType::kLatoocarfian,
     {-0.966918, 2.879879, 0.765145, 0.744728},
     {-2, 2, -1.5, 1.5}},
    {DrawnType::kKamtorus, {1.3, 0.05, 1.5, 150}, {-1, 1, -0.75, 0.75}},
    {DrawnType::kIfs, {0}, {-8, 8, -1, 11}},
    // An IFS of maps of space is centred on its extent, as 3-D orbits are.
    {DrawnType::kIfs3d, {0}, {-8, 8, -6, 6}},
    {DrawnType::kInverseJulia, {-0.11, 0.6557, 4, 1024}, {-2, 2, -1.5, 1.5}},
    {DrawnType::kOrbits, {}, {-2.5, 1.5, -1.5, 1.5}},
    {DrawnType::kAnt, {1100, 1e9, 1, 1, 1, 0}, {-2, 2, -1.5, 1.5}},
    {DrawnType::kPlasma, {2, 0, 0, 0}, {-2, 2, -1.5, 1.5}},
    {DrawnType::kMandelcloud, {50}, {-2.5, 1.5, -1.5, 1.5}},
    {DrawnType::kHenon, {1.4, 0.3}, {-1.4, 1.4, -0.5, 0.5}},
    {DrawnType::kLorenz, {0.02, 5, 15, 1}, {-15, 15, 0, 30}},
    {DrawnType::kLorenz3d, {0.02, 5, 15, 1}, {-30, 30, -30, 30}},
    {DrawnType::kRossler3d, {0.04, 0.2, 0.2, 5.7}, {-30, 30, -20, 40}},
    {DrawnType::kPickover,
     {2.24, 0.43, -0.65, -2.43},
     {-8.0 / 3, 8.0 / 3, -2, 2}},
    {DrawnType::kLorenz3d1, {0.02, 5, 15, 1}, {-30, 30, -30, 30}},
    {DrawnType::kLorenz3d3, {0.02, 10, 28, 2.66}, {-30, 30, -30, 30}},
    {DrawnType::kLorenz3d4, {0.02, 10, 28, 2.66}, {-30, 30, -30, 30}},
    {DrawnType::kKamtorus3d, {1.3, 0.05, 1.5, 150}, {-3, 3, -1, 3.5}},
    {DrawnType::kDynamic, {50, 0.1, 1, 3}, {-20, 20, -20, 20}},
    {DrawnType::kPopcorn, {0.05, 0, 3, 0}, {-3, 3, -2.25, 2.25}},
    {DrawnType::kMartin, {3.14, 0}, {-32, 32, -24, 24}},
};

const TypeDefaults& defaults_of(DrawnType type) {
  for (const TypeDefaults& d : kDefaults) {
    if (d.type == type) return d;
  }
  return kDefaults[0];
}

// Counts beyond which a drawing would take too long: the steps of a
// bifurcation diagram's column, before and while counting, and the
// sequences of a Lyapunov picture drawn pixel by pixel.
constexpr double kMostBifurcationSteps = 100000;
constexpr double kMostLyapunovSequences = 2000;

// The last release whose popcorn steps by the old rule.
constexpr int32_t kOldPopcornRelease = 1960;

// The most params= values Fractint keeps.
constexpr size_t kParams = 10;

// The values of an item of numbers separated by '/', as strtod reads each.
std::vector<std::string> slashed(const std::string& value) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = value.find('/', start);
    parts.push_back(value.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

double number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

int whole(const std::string& text) {
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > 1000000) return 1000000;
  if (value < -1000000) return -1000000;
  return static_cast<int>(value);
}

// params=: the values given and 0 after them; without the item, the type's
// own.
std::vector<double> read_params(const std::string& text, DrawnType type) {
  std::vector<double> params = defaults_of(type).params;
  if (std::optional<std::string> item = item_value(text, "params")) {
    params.clear();
    for (const std::string& part : slashed(*item)) {
      if (params.size() < kParams) params.push_back(number(part));
    }
  }
  params.resize(kParams, 0.0);
  return params;
}

// logmap= as Fractint reads it: yes and old (its first letter) are on,
// no is off, and so is the number 0.
bool log_map_on(const std::optional<std::string>& value) {
  if (!value || value->empty()) return false;
  const char first = static_cast<char>(std::tolower(value->at(0)));
  if (first == 'y' || first == 'o') return true;
  return first != 'n' && number(*value) != 0;
}

bool yes(const std::optional<std::string>& value) {
  return value && !value->empty() &&
         (value->at(0) == 'y' || value->at(0) == 'Y' || value->at(0) == '1');
}

// Whether Fractint computes the entry in fixed point, which it does for
// some types without float=y and for every IFS.
bool fixed_point(const std::string& text, DrawnType type) {
  if (is_ifs(type)) return true;
  if (type == DrawnType::kKamtorus || type == DrawnType::kKamtorus3d ||
      type == DrawnType::kInverseJulia || is_bifurcation(type)) {
    return !yes(item_value(text, "float"));
  }
  return false;
}

// The seed rseed= gives.
std::optional<uint32_t> read_seed(const std::string& text) {
  std::optional<std::string> value = item_value(text, "rseed");
  if (!value || value->empty()) return std::nullopt;
  return static_cast<uint32_t>(std::strtol(value->c_str(), nullptr, 10));
}

ViewWindow read_window(const std::string& text) {
  ViewWindow window;
  std::optional<std::string> value = item_value(text, "viewwindows");
  if (!value) return window;
  std::vector<std::string> parts = slashed(*value);
  window.reduction = parts[0].empty() ? 4.2 : number(parts[0]);
  if (!(window.reduction >= 1 && window.reduction <= 100)) {
    window.reduction = 4.2;
  }
  if (parts.size() > 1 && !parts[1].empty()) window.aspect = number(parts[1]);
  if (!(window.aspect > 0 && window.aspect <= 100)) window.aspect = 0.75;
  if (parts.size() > 3) window.width = whole(parts[3]);
  if (parts.size() > 4) window.height = whole(parts[4]);
  return window;
}

// The view of the entry: its corners, or the type's window. A view saved
// as a centre keeps the screen's 4:3 shape in a view window of another.
Corners read_view(const std::string& text, DrawnType type,
                  const DrawnContext& context, const ViewWindow& window) {
  if (!context.corners) {
    const double* w =
        defaults_of(is_ifs(type) && !context.ifs_maps.space.empty()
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
  if (!fixed_point(text, type) && window.aspect == 0.75) {
    corners = snap_aspect(corners);
  }
  return corners;
}

// The seed a random picture starts from, with the warning of a seed the
// entry does not give.
RandomState seeded(const std::optional<uint32_t>& seed, const char* what,
                   std::vector<std::string>& warnings) {
  if (seed) return RandomState{*seed};
  warnings.push_back(std::string(what) +
                     " depend on a random seed the entry does not give "
                     "(no rseed=)");
  return RandomState{kUnseededState};
}

// Where the cycling colour of a plane map starts: at the inside colour.
int start_color(const DrawnContext& context,
                std::vector<std::string>& warnings) {
  if (context.inside_index > 0) return context.inside_index;
  warnings.push_back(
      "inside=0 leaves Fractint's first orbit colour "
      "undefined: drawn from 2");
  return 2;
}

std::array<RealFunction, 4> read_functions(const std::string& text,
                                           FunctionSlots slots,
                                           int32_t release) {
  if (std::optional<std::string> value = item_value(text, "function")) {
    std::vector<std::string> names = slashed(*value);
    for (size_t k = 0; k < names.size() && k < 4; ++k) {
      if (std::optional<Function> f = slot_function(names[k])) slots[k] = *f;
    }
  }
  std::array<RealFunction, 4> functions;
  for (int k = 0; k < 4; ++k) functions[k] = real_function(slots[k], release);
  return functions;
}

View3d read_view_3d(const std::string& text,
                    std::vector<std::string>& warnings) {
  View3d view;
  auto ints = [&](const char* name, int* out, size_t count) {
    if (std::optional<std::string> value = item_value(text, name)) {
      std::vector<std::string> parts = slashed(*value);
      for (size_t k = 0; k < parts.size() && k < count; ++k) {
        if (!parts[k].empty()) out[k] = whole(parts[k]);
      }
    }
  };
  ints("rotation", view.rotation.data(), 3);
  ints("perspective", &view.perspective, 1);
  int shift[2] = {0, 0}, adjust[2] = {0, 0};
  ints("xyshift", shift, 2);
  ints("xyadjust", adjust, 2);
  view.x_shift = shift[0];
  view.y_shift = shift[1];
  view.x_adjust = adjust[0];
  view.y_adjust = adjust[1];
  ints("stereo", &view.stereo, 1);
  ints("interocular", &view.interocular, 1);
  ints("converge", &view.converge, 1);
  ints("crop", view.crop.data(), 4);
  if (view.stereo != 0 && view.stereo != 2) {
    warnings.push_back("stereo=" + std::to_string(view.stereo) +
                       " drawn as one image");
  }
  return view;
}

// The value `table` gives `type`, or `otherwise`.
template <typename T, size_t N>
T mapped(DrawnType type, const std::pair<DrawnType, T> (&table)[N],
         T otherwise) {
  for (const auto& [from, to] : table) {
    if (from == type) return to;
  }
  return otherwise;
}

const std::pair<DrawnType, BifurcationMap> kBifurcationMaps[] = {
    {DrawnType::kBifLambda, BifurcationMap::kLambda},
    {DrawnType::kBifAddSinPi, BifurcationMap::kAddPi},
    {DrawnType::kBifSetSinPi, BifurcationMap::kSetPi},
    {DrawnType::kBifStewart, BifurcationMap::kStewart},
    {DrawnType::kBifMay, BifurcationMap::kMay},
};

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
  auto six = [](int r, int g, int b) {
    return Rgb{4.0f * r, 4.0f * g, 4.0f * b};
  };
  return {{0, six(0, 0, 0)},    {1, six(42, 0, 0)},   {2, six(10, 35, 10)},
          {3, six(13, 12, 29)}, {4, six(60, 58, 18)}, {5, six(42, 21, 0)}};
}

// Everything but the view, by family.
struct Reader {
  const std::string& text;
  DrawnType type;
  const DrawnContext& context;
  int32_t release;
  std::vector<double> p;
  std::optional<uint32_t> seed;
  DrawnEntry& entry;

  std::vector<std::string>& warnings() { return entry.warnings; }

  // A count that makes the drawing take too long, cut to `most` with a
  // warning; a count below 1 is 1.
  double limited(double value, double most, const char* what) {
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
    } else if (fixed_point(text, type)) {
      warnings().push_back(
          "without float=y Fractint draws it in fixed point, which is not "
          "reproduced");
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
        return DrawnRun{KamtorusRun{{p[0], p[1], p[2], p[3]},
                                    start_color(context, warnings()),
                                    std::nullopt}};
      case DrawnType::kKamtorus3d:
        return DrawnRun{KamtorusRun{
            {p[0], p[1], p[2], p[3]}, 2, read_view_3d(text, warnings())}};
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
    }
    return Error{Failure::kUnusableValue, "no drawing for this type"};
  }

  // Orbit pictures and popcorn plot the orbit the caller read for them.
  static Error no_orbit() {
    return Error{Failure::kUnusableValue, "\nNo orbit to plot was given.\n"};
  }

  // No picture of Fractint's was at hand for these types.
  void described() {
    warnings().push_back(
        "drawn from the type's description, not compared with a picture of "
        "Fractint's");
  }

  Result<DrawnRun> space() {
    SpaceMapRun run;
    run.map = mapped(type, kSpaceMaps, SpaceMap::kLorenz);
    run.params = {p[0], p[1], p[2], p[3]};
    run.view = read_view_3d(text, warnings());
    run.maxiter = context.maxiter;
    return DrawnRun{run};
  }

  Result<DrawnRun> icons() {
    IconRun run{
        {p[0], p[1], p[2], p[3], p[4], p[5]}, std::nullopt, context.maxiter};
    if (type == DrawnType::kIcons3d)
      run.view_3d = read_view_3d(text, warnings());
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
    if (!item_value(text, "colors") && !context.palette_given) {
      entry.palette_colors = cellular_colors();
    }
    return DrawnRun{run};
  }

  Result<DrawnRun> lyapunov() {
    LyapunovRun run;
    run.params = {p[0], p[1], p[2]};
    run.maxiter = context.maxiter;
    run.release = release;
    run.log_map = log_map_on(item_value(text, "logmap"));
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
    std::optional<std::string> passes = item_value(text, "passes");
    if (release >= 1731 && !(passes && *passes == "1")) {
      warnings().push_back("Fractint guesses pixels (passes=" +
                           passes.value_or("g") + "), which is not reproduced");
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
    run.function = read_functions(text, slots, release)[0];
    run.filter =
        limited(p[0] <= 0 ? 1000 : p[0], kMostBifurcationSteps, "params= 1");
    run.population = p[1] == 0 ? 0.66 : p[1];
    run.beta = p[2];
    run.maxiter = static_cast<int32_t>(
        limited(context.maxiter, kMostBifurcationSteps, "maxiter"));
    std::optional<std::string> periodicity = item_value(text, "periodicity");
    run.periodicity = !periodicity || number(*periodicity) != 0;
    return DrawnRun{run};
  }

  Result<DrawnRun> plane() {
    PlaneMapRun run;
    run.map = mapped(type, kPlaneMaps, PlaneMap::kChip);
    run.params = {p[0], p[1], p[2], p[3]};
    if (run.map == PlaneMap::kLatoocarfian) {
      run.functions = read_functions(
          text,
          {Function::kSin, Function::kSin, Function::kSin, Function::kSin},
          release);
    } else {
      run.start_color = start_color(context, warnings());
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
      run.view_3d = read_view_3d(text, warnings());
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
    std::string miim = item_value(text, "miim").value_or("breadth");
    for (char& c : miim) c = static_cast<char>(std::tolower(c));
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
    FractalType fractal = read_fractal_type(text);
    Result<ColoringOptions> options = read_coloring_options(text);
    const bool julia = fractal.formula == Formula::kJulia;
    if ((fractal.formula == Formula::kMandel || julia) && options.ok()) {
      Bailout bailout = color_rule(options.value(), context.maxiter).bailout;
      if (bailout.test == BailoutTest::kMod) {
        run.mandel = MandelSteps{fractal.julia_re, fractal.julia_im,
                                 bailout.value, julia};
      }
    }
    run.maxiter = context.maxiter;
    std::optional<std::string> delay = item_value(text, "orbitdelay");
    run.delay = delay ? whole(*delay) : 0;
    std::optional<std::string> interval = item_value(text, "orbitinterval");
    run.interval = interval ? whole(*interval) : 1;
    if (run.interval < 1) run.interval = 1;
    if (run.interval > 255) run.interval = 255;
    std::optional<std::string> periodicity = item_value(text, "periodicity");
    run.periodicity = !periodicity || number(*periodicity) != 0;
    std::optional<std::string> outside = item_value(text, "outside");
    std::optional<std::string> inside = item_value(text, "inside");
    if (outside && *outside == "summ") {
      run.color = OrbitColor::kHits;
    } else if (inside && *inside == "0") {
      run.color = OrbitColor::kPerPixel;
    } else {
      run.fixed_color = context.inside_index > 0 && inside && whole(*inside) > 0
                            ? context.inside_index
                            : 1;
    }
    std::optional<std::string> mode = item_value(text, "orbitdrawmode");
    run.line =
        mode && !mode->empty() && (mode->at(0) == 'l' || mode->at(0) == 'L');
    std::optional<std::string> corners = item_value(text, "orbitcorners");
    if (yes(item_value(text, "screencoords")) && corners) {
      std::vector<std::string> v = slashed(*corners);
      if (v.size() >= 4) {
        Corners c;
        c.xtl = c.xbl = number(v[0]);
        c.xbr = number(v[1]);
        c.ybr = c.ybl = number(v[2]);
        c.ytl = number(v[3]);
        run.orbit_corners = c;
      }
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
    std::snprintf(rule, sizeof rule, "%.17g", p[0]);
    run.rule = rule;
    run.steps = p[1];
    int ants = c_int(p[2]);
    run.wrap = p[4] != 0;
    int kind = c_int(p[3]);
    std::optional<uint32_t> ant_seed = parameter_seed(p[5]);
    bool random = ants <= 0 || (kind != 1 && kind != 2) || run.rule.size() == 1;
    if (random) run.random = seeded(ant_seed, "its ants", warnings());
    if (ants <= 0) ants = 2 + next_random(run.random) % 254;
    run.ants = ants > 256 ? 256 : ants;
    if (kind == 2) {
      warnings().push_back("ant type 2 drawn as type 1");
    } else if (kind != 1) {
      next_random(run.random);
      warnings().push_back("a random ant type drawn as type 1");
    }
    if (run.rule.size() == 1) {
      warnings().push_back("a random ant rule is not reproduced");
      run.random_starts = true;
    }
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
  // each starts from.
  Result<DrawnRun> popcorn() {
    if (!context.orbit) return no_orbit();
    OrbitPictureRun run;
    run.orbit = *context.orbit;
    run.maxiter = context.maxiter;
    run.color = OrbitColor::kByRow;
    run.popcorn = true;
    if (release <= kOldPopcornRelease) {
      Result<ColoringOptions> options = read_coloring_options(text);
      run.old_popcorn = OldPopcorn{
          p[0], options.ok()
                    ? color_rule(options.value(), context.maxiter).bailout.value
                    : 4};
    }
    return DrawnRun{run};
  }

  Result<DrawnRun> mandelcloud() {
    MandelcloudRun run;
    if (type == DrawnType::kDynamic) {
      run.flow = DynamicFlow{p[1] == 0 ? 0.01 : p[1], p[2], p[3],
                             read_functions(text,
                                            {Function::kSin, Function::kSqr,
                                             Function::kSinh, Function::kCosh},
                                            release)[0]};
    }
    int grid = c_int(p[0]);
    run.grid = grid > 1000 ? 1000 : grid < -1000 ? -1000 : grid;
    run.maxiter = context.maxiter;
    std::optional<std::string> delay = item_value(text, "orbitdelay");
    run.delay = delay ? whole(*delay) : 0;
    std::optional<std::string> outside = item_value(text, "outside");
    run.hits = outside && *outside == "summ";
    run.start_color = start_color(context, warnings());
    return DrawnRun{run};
  }
};

// Colours 0 to 255 hold any index a drawing gives.
int clamp_size(int value) {
  return value < 2 ? 2 : value;
}

}  // namespace

Result<DrawnEntry> read_drawn_entry(const std::string& text, DrawnType type,
                                    const DrawnContext& context) {
  Result<int32_t> release = read_release(text);
  if (!release.ok()) return release.error();
  DrawnEntry entry;
  entry.type = type;
  entry.window = read_window(text);
  entry.corners = read_view(text, type, context, entry.window);
  Reader reader{text,
                type,
                context,
                release.value(),
                read_params(text, type),
                read_seed(text),
                entry};
  Result<DrawnRun> run = reader.run();
  if (!run.ok()) return run.error();
  entry.run = std::move(run.value());
  return entry;
}

std::pair<int, int> drawn_size(const DrawnEntry& entry, int width, int height) {
  const ViewWindow& w = entry.window;
  if (w.reduction == 0) return {width, height};
  int x = w.width, y = w.height;
  if (x <= 0) {
    if (w.aspect <= 0.75) {
      x = static_cast<int>(width / w.reduction + 0.5);
    } else {
      int rows = static_cast<int>(height / w.reduction + 0.5);
      x = static_cast<int>(rows * 0.75 / w.aspect * width / height + 0.5);
    }
  }
  if (y <= 0) {
    y = static_cast<int>(x * w.aspect * height / width / 0.75 + 0.5);
  }
  x = x > width ? width : x;
  y = y > height ? height : y;
  return {clamp_size(x), clamp_size(y)};
}

namespace {

struct Drawer {
  const DrawnEntry& entry;
  int width, height;

  IndexPicture operator()(const IconRun& run) const {
    if (run.view_3d) {
      return draw_icon_3d(run.params, *run.view_3d, entry.corners, run.maxiter,
                          width, height);
    }
    return draw_icon(run.params, entry.corners, run.maxiter, width, height);
  }
  IndexPicture operator()(const CellularRun& run) const {
    Result<IndexPicture> picture = draw_cellular(run, width, height);
    return picture.ok() ? picture.value() : blank_picture(width, height);
  }
  IndexPicture operator()(const LyapunovRun& run) const {
    return draw_lyapunov(run, entry.corners, width, height);
  }
  IndexPicture operator()(const BifurcationRun& run) const {
    return draw_bifurcation(run, entry.corners, width, height);
  }
  IndexPicture operator()(const PlaneMapRun& run) const {
    return draw_plane_map(run, entry.corners, width, height);
  }
  IndexPicture operator()(const KamtorusRun& run) const {
    if (run.view_3d) {
      return draw_kamtorus_3d(run.params, *run.view_3d, entry.corners, width,
                              height);
    }
    return draw_kamtorus(run.params, run.start_color, entry.corners, width,
                         height);
  }
  IndexPicture operator()(const IfsRun& run) const {
    return draw_ifs(run, entry.corners, width, height);
  }
  IndexPicture operator()(InverseJuliaRun run) const {
    // Every pixel may take its most hits, each spawning two points; a
    // view that misses the set ends after as many steps again.
    run.most_steps =
        int64_t{width} * height * (run.most_hits + 1) * 16 + (int64_t{1} << 20);
    return draw_inverse_julia(run, entry.corners, width, height);
  }
  IndexPicture operator()(const OrbitPictureRun& run) const {
    return draw_orbit_picture(run, entry.corners, width, height);
  }
  IndexPicture operator()(const AntRun& run) const {
    return draw_ant(run, width, height);
  }
  IndexPicture operator()(const PlasmaRun& run) const {
    return draw_plasma(run, width, height);
  }
  IndexPicture operator()(const MandelcloudRun& run) const {
    return draw_mandelcloud(run, entry.corners, width, height);
  }
  IndexPicture operator()(const SpaceMapRun& run) const {
    return draw_space_map(run, entry.corners, width, height);
  }
};

}  // namespace

IndexPicture draw_entry(const DrawnEntry& entry, int width, int height) {
  return std::visit(Drawer{entry, width, height}, entry.run);
}
