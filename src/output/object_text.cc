#include "output/object_text.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "base/pov_identifier.h"
#include "output/number_format.h"

namespace {

// Formats numbers and remembers whether one was not finite.
struct Checked {
  bool finite = true;

  std::string operator()(double value) {
    if (!std::isfinite(value)) finite = false;
    return double_to_string(value);
  }
};

// A coordinate in the cube to seven digits: a millionth of its side.
std::string coordinate(double value, Checked& checked) {
  if (!std::isfinite(value)) checked.finite = false;
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

std::string vector3(double x, double y, double z, Checked& n) {
  return "<" + n(x) + ", " + n(y) + ", " + n(z) + ">";
}

// The pigment laid on the object: the view's window turned from the plane
// z = 0 onto the ground, its y away from the camera, and scaled onto the
// object's extent.
std::string laid_pigment(const ObjectPigment& pigment, double x_half,
                         double depth_half, Checked& n) {
  return "  pigment { " + pigment.name + " rotate x*90 scale " +
         vector3(2 * x_half / pigment.xwindow, 1,
                 2 * depth_half / pigment.ywindow, n) +
         " }\n";
}

// The height of colour index `index` (an expression), 0 to 1: raised to
// the waterline, and upside down for a negative roughness.
std::string height_of_index(const std::string& index, const Relief& relief) {
  std::string height =
      "max(" + index + ", " + std::to_string(relief.waterline) + ") / 255";
  return relief.inverted ? "1 - " + height : height;
}

// The height field's placement in the cube: its unit cube centred and
// scaled onto the extent, where index 255 stands at `top` of the unit.
std::string relief_placement(const Relief& relief, double top, Checked& n) {
  const CubeExtent& e = relief.extent;
  const std::string raise =
      top == 1 ? "" : "  scale <1, " + n(1 / top) + ", 1>\n";
  return raise + "  translate <-0.5, -0.5, -0.5>\n  scale " +
         vector3(2 * e.x, 2 * e.height, 2 * e.depth, n) + "\n";
}

// A landscape of the pigment's function: the function of the pattern,
// sampled where the height field's x runs along the window's x and its y
// against the window's y, as POV-Ray lays a function's y from z = 1 to 0.
std::string function_landscape(const Landscape& land,
                               const ObjectPigment& pigment,
                               const std::string& id, Checked& n) {
  const std::string value = "vintarex_height((x - 0.5) * " +
                            n(pigment.xwindow) + ", (0.5 - y) * " +
                            n(pigment.ywindow) + ", 0)";
  // An index's position is (2i + 1) / 512; the usual texture's value is the
  // index itself, as a share of 255.
  const std::string index =
      pigment.indexed ? "floor(" + value + " * 256)" : value + " * 255";
  return "#ifdef (vintarex_height) #undef vintarex_height #end\n"
         "#local vintarex_height = function { pattern { " +
         pigment.pattern + "} }\n\n#declare " + id +
         " =\n height_field {\n  function " + std::to_string(land.columns) +
         ", " + std::to_string(land.rows) + " { " +
         height_of_index(index, land.relief) + " }\n" +
         relief_placement(land.relief, 1, n) +
         laid_pigment(pigment, land.relief.extent.x, land.relief.extent.depth,
                      n) +
         " }\n";
}

// A landscape of the picture: POV-Ray raises a picture of a palette by its
// indices, index i to i / 256; the waterline and a negative roughness are
// not applied there.
std::string picture_landscape(const Landscape& land,
                              const ObjectPigment& pigment,
                              const std::string& id, Checked& n) {
  return "\n#declare " + id + " =\n height_field {\n  png " + pigment.picture +
         "\n" + relief_placement(land.relief, 255.0 / 256, n) +
         laid_pigment(pigment, land.relief.extent.x, land.relief.extent.depth,
                      n) +
         " }\n";
}

// A palette colour as POV-Ray's: Fractint's channels run to 252.
std::string colour(const Rgb& rgb, Checked& n) {
  return "rgb " +
         vector3(rgb.red / 252.0, rgb.green / 252.0, rgb.blue / 252.0, n);
}

// The points as spheres, a union of each colour's with the colour's
// texture, in the order the colours first appear.
std::string orbit_spheres(const OrbitPoints& orbit, const std::string& id,
                          Checked& n) {
  std::map<int, std::string> spheres;
  std::vector<int> order;
  const std::string radius = n(orbit.radius);
  for (size_t k = 0; k < orbit.points.size(); ++k) {
    const auto& p = orbit.points[k];
    const int c = orbit.colors[k];
    if (spheres.find(c) == spheres.end()) order.push_back(c);
    spheres[c] += "  sphere{<" + coordinate(p[0], n) + "," +
                  coordinate(p[1], n) + "," + coordinate(p[2], n) + ">," +
                  radius + "}\n";
  }
  std::string text = "\n#declare " + id + " =\n union {\n";
  for (int c : order) {
    const Rgb& rgb = orbit.palette[static_cast<size_t>(c) & 255];
    text += " union {  // colour " + std::to_string(c) + "\n" + spheres[c] +
            "  texture { pigment { " + colour(rgb, n) + " } }\n }\n";
  }
  // A union of no points would be refused: one invisible point stands in.
  if (order.empty()) text += " sphere { 0, 0.001 no_image no_shadow }\n";
  return text + " }\n";
}

std::string julia_words(const JuliaFractal& julia, Checked& n) {
  std::string text = "  julia_fractal {\n   <" + n(julia.c[0]) + ", " +
                     n(julia.c[1]) + ", " + n(julia.c[2]) + ", " +
                     n(julia.c[3]) + ">\n   ";
  text += julia.algebra == FourAlgebra::kQuaternion ? "quaternion "
                                                    : "hypercomplex ";
  return text + julia.function + "\n   max_iteration " +
         std::to_string(julia.max_iteration) + "\n   precision " +
         n(julia.precision) + "\n   slice <0, 0, 0, 1>, " + n(julia.slice_k) +
         "\n";
}

// The Julia set cut by the cube: its first two components on the ground
// as the view's x and y, its third as height, the view's centre and the
// slice Fractint shows at the cube's centre.
std::string julia_fractal(const JuliaFractal& julia,
                          const ObjectPigment& pigment, const std::string& id,
                          Checked& n) {
  return "\n#declare " + id + " =\n intersection {\n" + julia_words(julia, n) +
         "   matrix <1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0>\n   translate " +
         vector3(-julia.centre_x, -julia.centre_j, -julia.centre_y, n) +
         "\n   scale " + n(julia.scale) + "\n  }\n  box { " +
         vector3(-1, -1, -julia.half_depth, n) + ", " +
         vector3(1, 1, julia.half_depth, n) + " }\n" +
         laid_pigment(pigment, 1, julia.half_depth, n) + " }\n";
}

struct Writer {
  const ObjectPigment& pigment;
  const std::string& id;
  Checked& n;

  std::string operator()(const Landscape& land) const {
    return pigment.picture.empty() ? function_landscape(land, pigment, id, n)
                                   : picture_landscape(land, pigment, id, n);
  }
  std::string operator()(const OrbitPoints& orbit) const {
    return orbit_spheres(orbit, id, n);
  }
  std::string operator()(const JuliaFractal& julia) const {
    return julia_fractal(julia, pigment, id, n);
  }
};

}  // namespace

std::string object_identifier(const std::string& name) {
  const std::string suffix = "_object";
  return name.substr(0, kLongestPovIdentifier - suffix.size()) + suffix;
}

std::string object_header_lines(const SceneObject& object,
                                const std::string& name) {
  std::string text = "//      Object " + object_identifier(name) + ": ";
  if (const auto* land = std::get_if<Landscape>(&object)) {
    text += "a landscape of " + std::to_string(land->columns) + "x" +
            std::to_string(land->rows) +
            " colour indices, raised as Fractint's 3-D mode raises them\n";
  } else if (const auto* orbit = std::get_if<OrbitPoints>(&object)) {
    text += std::to_string(orbit->points.size()) +
            " points of the orbit in space\n";
  } else {
    const JuliaFractal& julia = std::get<JuliaFractal>(object);
    text += "POV-Ray's julia_fractal, the view at its middle height\n";
    for (const std::string& line : julia.differences) {
      text += "//        " + line + "\n";
    }
  }
  return text;
}

Result<std::string> object_text(const SceneObject& object,
                                const ObjectPigment& pigment) {
  Checked checked;
  const std::string id = object_identifier(pigment.name);
  std::string text = std::visit(Writer{pigment, id, checked}, object);
  if (!checked.finite) {
    return Error{Failure::kUnusableValue,
                 "\nThe object " + id + " has a number that is not finite\n"};
  }
  return text;
}
