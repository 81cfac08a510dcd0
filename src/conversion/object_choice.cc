#include "conversion/object_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "drawing/draw_entry.h"
#include "formula/orbit_eval.h"
#include "fractint/aspect_snap.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"

namespace {

// The least share of the largest extent another keeps, so that a flat
// relief (roughness=0) stays an object POV-Ray can scale.
constexpr double kThinnest = 1e-3;

// Fractint's heights run over its 256 colours.
constexpr double kColourHeights = 255;

// POV-Ray's julia_fractal traces its surface to this precision: five
// times its default, which shows no step at a render's scale, where 1000
// took three to ten times as long for nothing that shows.
constexpr double kJuliaPrecision = 100;

// POV-Ray's julia_fractal stops an orbit once |q|^2 passes this.
constexpr double kPovBailout = 4;

// The drawn types whose points lie in space.
bool in_space(DrawnType type) {
  switch (type) {
    case DrawnType::kIcons3d:
    case DrawnType::kKamtorus3d:
    case DrawnType::kIfs3d:
    case DrawnType::kIfs:
    case DrawnType::kLorenz3d:
    case DrawnType::kRossler3d:
    case DrawnType::kPickover:
    case DrawnType::kLorenz3d1:
    case DrawnType::kLorenz3d3:
    case DrawnType::kLorenz3d4:
      return true;
    default:
      return false;
  }
}

Relief relief_of(const ThreeDMode& mode, int columns, int rows) {
  Relief relief;
  relief.extent = relief_extent(mode, columns, rows);
  relief.waterline = std::clamp(mode.waterline, 0, 255);
  relief.inverted = mode.roughness < 0;
  return relief;
}

// The cube's coordinates of a point of the orbit: its x across, its y away
// and its z up, about the centre of the box around them all.
struct CubeFit {
  Point3 centre;
  double scale = 1;

  std::array<double, 3> operator()(const Point3& p) const {
    return {(p.x - centre.x) * scale, (p.z - centre.z) * scale,
            (p.y - centre.y) * scale};
  }
};

// The box around the finite points told, as it grows.
struct Extent {
  Point3 low{kFar, kFar, kFar}, high{-kFar, -kFar, -kFar};
  static constexpr double kFar = std::numeric_limits<double>::infinity();

  void take(const Point3& p) {
    if (!std::isfinite(p.x + p.y + p.z)) return;
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y),
            std::max(high.z, p.z)};
  }

  CubeFit fit() const {
    const double side =
        std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    CubeFit f;
    f.centre = {(low.x + high.x) / 2, (low.y + high.y) / 2,
                (low.z + high.z) / 2};
    f.scale = side > 0 && std::isfinite(side) ? 2 / side : 1;
    return f;
  }
};

// Whether POV-Ray's hypercomplex Julia set of fn1 `f` is Fractint's: of
// z^2 + c alone, whose orbits escape once past |q| = 2, as POV-Ray takes
// them to. A transcendental function's orbits come back from beyond it:
// a hypercomplex sin set cut where Fractint's view lies agreed with
// Fractint's inside set on 65% of its pixels.
bool pov_hypercomplex(Function f) {
  return f == Function::kSqr;
}

// A number as the header shows it, to six digits.
std::string shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The bailout Fractint's orbit escapes at: bailout=, else the type's.
double bailout_in_force(const fractint::Entry& entry, const TypeRow& row) {
  const double given =
      entry.bailout ? std::strtod(entry.bailout->c_str(), nullptr) : 0;
  return given > 0 && std::isfinite(given) ? given : row.bailout;
}

// How POV-Ray's object differs from Fractint's definition, for the header.
std::vector<std::string> julia_differences(const JuliaFractal& julia,
                                           double bailout, int squarings) {
  return {
      "Fractint's view is the cut at height 0 (third component " +
          shown(julia.centre_j) + "); the fourth stays " +
          shown(julia.slice_k) + " (slice <0,0,0,1>)",
      "POV-Ray's orbit escapes at |q|^2 > 4, Fractint's at " + shown(bailout) +
          ": the same inside set but for points that escape late",
      "max_iteration is Fractint's maxiter less the " +
          std::to_string(squarings) +
          " steps an orbit takes from |q|^2 = 4 to " + shown(bailout) +
          "; the surface is traced to precision " +
          std::to_string(static_cast<int>(julia.precision)),
      julia.algebra == FourAlgebra::kQuaternion
          ? "POV-Ray's quaternion sqr is Fractint's quatjul step"
          : "POV-Ray's hypercomplex " + julia.function +
                " is Fractint's hypercomplexj step with fn1",
  };
}

// The grid on which a view is looked at for a point inside.
constexpr int kLookColumns = 64, kLookRows = 48;

// Whether any point of a grid over the view `c` stays inside under
// `orbit`: where none does, the Julia set has no point in Fractint's view.
bool view_holds_inside(const Orbit& orbit, const Corners& c, int32_t maxiter) {
  for (int j = 0; j < kLookRows; ++j) {
    for (int i = 0; i < kLookColumns; ++i) {
      const double u = (i + 0.5) / kLookColumns, v = (j + 0.5) / kLookRows;
      const double x = c.xtl + u * (c.xbr - c.xbl) + v * (c.xbl - c.xtl);
      const double y = c.ytl + u * (c.ybr - c.ybl) + v * (c.ybl - c.ytl);
      if (!run_orbit(orbit, x, y, maxiter).stopped) return true;
    }
  }
  return false;
}

// The view's corners, as the pigment shows them.
Corners shown_corners(const fractint::Entry& entry) {
  return snap_aspect(fractint::view_corners(entry).value_or(Corners{}));
}

}  // namespace

CubeExtent relief_extent(const ThreeDMode& mode, int columns, int rows) {
  const double x = columns * std::fabs(mode.x_scale) / 100.0 / 2;
  const double depth = rows * std::fabs(mode.y_scale) / 100.0 / 2;
  const double height = kColourHeights * std::fabs(mode.roughness) / 100.0 / 2;
  const double largest = std::max({x, depth, height});
  if (!(largest > 0)) return CubeExtent{};
  auto share = [&](double v) { return std::max(v / largest, kThinnest); };
  return CubeExtent{share(x), share(height), share(depth)};
}

namespace {

// The cell of a grid of `cells` a side over the cube that holds `q`.
uint64_t cell_of(const std::array<double, 3>& q, int cells) {
  uint64_t key = 0;
  for (double c : q) {
    const auto k = static_cast<uint64_t>(
        std::clamp(std::floor((c + 1) / 2 * cells), 0.0, cells - 1.0));
    key = key * static_cast<uint64_t>(cells) + k;
  }
  return key;
}

}  // namespace

std::optional<OrbitPoints> orbit_points(const PictureFile& picture) {
  if (!in_space(picture.entry.type)) return std::nullopt;
  if (const auto* ifs = std::get_if<IfsRun>(&picture.entry.run)) {
    if (ifs->maps_3d.empty()) return std::nullopt;
  }
  // The orbit is drawn twice, so that its millions of points need not be
  // kept: once for the box around them, once to take them into the cube.
  Extent extent;
  const PointSink measure = [&](const PlottedPoint& q) { extent.take(q.p); };
  DrawControl control;
  control.plotted = &measure;
  draw_entry(picture.entry, picture.width, picture.height, control);
  const CubeFit fit = extent.fit();
  // The picture's pixels make the grid: points closer than a pixel, which
  // its sphere would cover, are one sphere, in the colour plotted last.
  const int cells = std::max(picture.width, picture.height);
  OrbitPoints orbit;
  orbit.palette = picture.palette;
  orbit.radius = 1.0 / cells;
  std::unordered_map<uint64_t, size_t> taken;
  std::vector<std::array<int, 2>> pixels;  // of a hit's, its pixel
  const PointSink keep = [&](const PlottedPoint& q) {
    const std::array<double, 3> point = fit(q.p);
    if (!std::isfinite(point[0] + point[1] + point[2])) return;
    auto [at, fresh] =
        taken.emplace(cell_of(point, cells), orbit.points.size());
    if (fresh) {
      orbit.points.push_back(point);
      orbit.colors.push_back(q.color);
      pixels.push_back({q.col, q.row});
    } else {
      orbit.colors[at->second] = q.color;
      pixels[at->second] = {q.col, q.row};
    }
  };
  control.plotted = &keep;
  const IndexPicture drawn =
      draw_entry(picture.entry, picture.width, picture.height, control);
  // A hit takes the colour its pixel has at the end.
  for (size_t k = 0; k < orbit.colors.size(); ++k) {
    if (orbit.colors[k] == 0) {
      orbit.colors[k] = drawn.at(pixels[k][0], pixels[k][1]);
    }
  }
  return orbit;
}

std::optional<JuliaFractal> julia_fractal(const fractint::Entry& entry,
                                          int32_t maxiter) {
  const FractalType type = read_fractal_type(entry);
  if (!type.row) return std::nullopt;
  const std::string name = type.row->name;
  if (name != "quatjul" && name != "hypercomplexj") return std::nullopt;
  const Corners corners = shown_corners(entry);
  const TypeEntry values = read_type_entry(entry, type, corners);
  JuliaFractal julia;
  if (name == "hypercomplexj") {
    if (!pov_hypercomplex(values.values.slots[0])) return std::nullopt;
    julia.algebra = FourAlgebra::kHypercomplex;
    julia.function = "sqr";
  }
  const std::array<double, 10>& p = type.params;
  julia.c = {p[0], p[1], p[2], p[3]};
  julia.centre_j = p[4];
  julia.slice_k = p[5];
  // An orbit past |q|^2 = 4, where POV-Ray stops it, squares its size
  // about once a step on to Fractint's bailout: as many fewer iterations
  // give the set Fractint's count leaves inside.
  const double bailout = bailout_in_force(entry, *type.row);
  const int squarings = bailout > kPovBailout
                            ? static_cast<int>(std::lround(std::log2(
                                  std::log(bailout) / std::log(kPovBailout))))
                            : 0;
  julia.max_iteration = std::max(1, maxiter - squarings);
  julia.precision = kJuliaPrecision;
  const double width = std::fabs(corners.xbr - corners.xtl);
  const double height = std::fabs(corners.ytl - corners.ybr);
  julia.centre_x = (corners.xtl + corners.xbr) / 2;
  julia.centre_y = (corners.ytl + corners.ybr) / 2;
  julia.scale = width > 0 ? 2 / width : 1;
  julia.half_depth = width > 0 ? height / width : 0.75;
  julia.differences = julia_differences(julia, bailout, squarings);
  return julia;
}

SceneObject choose_object(const fractint::Entry* entry, const IncludeFile& file,
                          const Settings& settings, Diagnostics& notes) {
  const ThreeDMode mode = entry ? read_three_d_mode(*entry) : ThreeDMode{};
  if (const PictureFile* picture = shown_picture(file)) {
    if (std::optional<OrbitPoints> orbit = orbit_points(*picture)) {
      return std::move(*orbit);
    }
    return Landscape{picture->width, picture->height,
                     relief_of(mode, picture->width, picture->height)};
  }
  if (entry && settings.fractint_colors) {
    const int32_t maxiter =
        fractint::maxiter_in_force(*entry, settings.maxiter);
    if (std::optional<JuliaFractal> julia = julia_fractal(*entry, maxiter)) {
      const auto* colours = std::get_if<OrbitColours>(&file.pigment);
      if (!colours || !colours->orbit ||
          view_holds_inside(*colours->orbit, shown_corners(*entry), maxiter)) {
        return std::move(*julia);
      }
      tell(notes,
           "\nNo point of the view stays inside: the object of its Julia set "
           "would be empty, and is the view's landscape.\n");
    }
    const FractalType type = read_fractal_type(*entry);
    const std::string name = type.row ? type.row->name : "";
    if (name == "quat" || name == "hypercomplex") {
      tell(notes,
           "\nPOV-Ray's julia_fractal draws Julia sets alone: the "
           "object of type " +
               type.name + " is its landscape.\n");
    } else if (name == "hypercomplexj") {
      tell(notes,
           "\nPOV-Ray's julia_fractal stops an orbit at |q| = 2, "
           "which only a function=sqr set allows: the object is the "
           "view's landscape.\n");
    }
  }
  const ImageSize size = settings.image_size;
  return Landscape{size.width, size.height,
                   relief_of(mode, size.width, size.height)};
}
