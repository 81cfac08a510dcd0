/*
 * Tests names against the rules POV-Ray sets for a #declare, and turns arbitrary text into a name
 * that passes them. The tests share one character rule and one table of reserved words, whose
 * order is proved during compilation because a binary search gives wrong answers on an unsorted
 * table. Making a name runs in a fixed order: replace characters, test the replaced text, put the
 * prefix in front, cut to length. Each step relies on the ones before it.
 */
#include "base/pov_identifier.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The reserved words of POV-Ray 3.7: the words of its installation that its
// parser refuses as the name of a #declare, as tools/reserved_words.cc finds
// them. Sorted for the binary search.
// clang-format off
constexpr const char* kKeywords[] = {
    "aa_level", "aa_threshold", "abs", "absorption", "accuracy", "acos",
    "acosh", "adaptive", "adc_bailout", "agate", "agate_turb", "albedo", "all",
    "all_intersections", "alpha", "altitude", "always_sample", "ambient",
    "ambient_light", "angle", "anisotropy", "aoi", "aperture", "append",
    "arc_angle", "area_illumination", "area_light", "array", "asc", "ascii",
    "asin", "asinh", "assumed_gamma", "atan", "atan2", "atanh", "autostop",
    "average", "b_spline", "background", "bezier_spline", "bicubic_patch",
    "bitwise_and", "bitwise_or", "bitwise_xor", "black_hole", "blob", "blue",
    "blur_samples", "bmp", "bokeh", "bounded_by", "box", "boxed", "bozo",
    "break", "brick", "brick_size", "brightness", "brilliance", "bump_map",
    "bump_size", "bumps", "camera", "case", "caustics", "ceil", "cells",
    "charset", "checker", "chr", "circular", "clipped_by", "clock", "clock_on",
    "collect", "color", "color_map", "colour", "colour_map", "component",
    "composite", "concat", "cone", "confidence", "conic_sweep",
    "conserve_energy", "contained_by", "control0", "control1", "coords", "cos",
    "cosh", "count", "crackle", "crand", "cube", "cubic", "cubic_spline",
    "cubic_wave", "cutaway_textures", "cylinder", "cylindrical", "datetime",
    "debug", "declare", "default", "defined", "degrees", "density",
    "density_file", "density_map", "dents", "deprecated", "df3", "difference",
    "diffuse", "dimension_size", "dimensions", "direction", "disc",
    "dispersion", "dispersion_samples", "dist_exp", "distance", "div",
    "double_illuminate", "dtag", "eccentricity", "else", "elseif", "emission",
    "end", "error", "error_bound", "evaluate", "exp", "expand_thresholds",
    "exponent", "exr", "exterior", "extinction", "face_indices", "facets",
    "fade_color", "fade_colour", "fade_distance", "fade_power", "falloff",
    "falloff_angle", "false", "fclose", "file_exists", "filter", "finish",
    "fisheye", "flatness", "flip", "floor", "focal_point", "fog", "fog_alt",
    "fog_offset", "fog_type", "fopen", "for", "form", "frequency", "fresnel",
    "function", "gamma", "gather", "gif", "global_lights", "global_settings",
    "gradient", "granite", "gray", "gray_threshold", "green", "hdr",
    "height_field", "hexagon", "hf_gray_16", "hierarchy", "hollow",
    "hypercomplex", "if", "ifdef", "iff", "ifndef", "image_map",
    "image_pattern", "importance", "include", "inside", "inside_vector", "int",
    "interior", "interior_texture", "internal", "interpolate", "intersection",
    "intervals", "inverse", "ior", "irid", "irid_wavelength", "isosurface",
    "jitter", "jpeg", "julia", "julia_fractal", "lambda", "lathe", "leopard",
    "light_group", "light_source", "linear_spline", "linear_sweep", "ln",
    "load_file", "local", "location", "log", "look_at", "looks_like",
    "low_error_factor", "macro", "magnet", "major_radius", "mandel", "map_type",
    "marble", "material", "material_map", "matrix", "max", "max_extent",
    "max_gradient", "max_intersections", "max_iteration", "max_sample",
    "max_trace", "max_trace_level", "maximum_reuse", "media",
    "media_attenuation", "media_interaction", "merge", "mesh", "mesh2",
    "mesh_camera", "metallic", "method", "metric", "min", "min_extent",
    "minimum_reuse", "mm_per_unit", "mod", "mortar", "natural_spline",
    "nearest_count", "no", "no_bump_scale", "no_image", "no_radiosity",
    "no_reflection", "no_shadow", "noise_generator", "normal", "normal_indices",
    "normal_map", "normal_vectors", "now", "number_of_sides", "number_of_tiles",
    "number_of_waves", "object", "octaves", "off", "offset", "omega", "omnimax",
    "on", "once", "onion", "open", "orient", "orientation", "orthographic",
    "ovus", "panoramic", "parallel", "parametric", "pass_through", "pattern",
    "pavement", "perspective", "pgm", "phase", "phong", "phong_size", "photons",
    "pi", "pigment", "pigment_map", "pigment_pattern", "planar", "plane", "png",
    "point_at", "poly", "poly_wave", "polygon", "polynomial", "pot", "pow",
    "ppm", "precision", "precompute", "premultiplied", "pretrace_end",
    "pretrace_start", "prism", "prod", "projected_through", "pwr",
    "quadratic_spline", "quadric", "quartic", "quaternion", "quick_color",
    "quick_colour", "quilted", "radial", "radians", "radiosity", "radius",
    "rainbow", "ramp_wave", "rand", "range", "ratio", "read", "reciprocal",
    "recursion_limit", "red", "reflection", "reflection_exponent", "refraction",
    "render", "repeat", "rgb", "rgbf", "rgbft", "rgbt", "right", "ripples",
    "rotate", "roughness", "samples", "save_file", "scale", "scallop_wave",
    "scattering", "seed", "select", "shadowless", "sin", "sine_wave", "sinh",
    "sint16be", "sint16le", "sint32be", "sint32le", "sint8", "size", "sky",
    "sky_sphere", "slice", "slope", "slope_map", "smooth", "smooth_triangle",
    "solid", "sor", "spacing", "specular", "sphere", "sphere_sweep",
    "spherical", "spiral1", "spiral2", "spline", "split_union", "spotlight",
    "spotted", "sqr", "sqrt", "square", "srgb", "srgbf", "srgbft", "srgbt",
    "statistics", "steps", "str", "strcmp", "strength", "strlen", "strlwr",
    "strupr", "sturm", "substr", "subsurface", "sum", "superellipsoid",
    "switch", "sys", "t", "tan", "tanh", "target", "text", "texture",
    "texture_list", "texture_map", "tga", "thickness", "threshold", "tiff",
    "tightness", "tile2", "tiles", "tiling", "tolerance", "toroidal", "torus",
    "trace", "transform", "translate", "translucency", "transmit", "triangle",
    "triangle_wave", "triangular", "true", "ttf", "turb_depth", "turbulence",
    "type", "u", "u_steps", "uint16be", "uint16le", "uint8", "ultra_wide_angle",
    "undef", "union", "up", "use_alpha", "use_color", "use_colour", "use_index",
    "utf8", "uv_indices", "uv_mapping", "uv_vectors", "v", "v_steps", "val",
    "variance", "vaxis_rotate", "vcross", "vdot", "version", "vertex_vectors",
    "vlength", "vnormalize", "vrotate", "vstr", "vturbulence", "warning",
    "warp", "water_level", "waves", "while", "width", "wood", "wrinkles",
    "write", "x", "xyz", "y", "yes", "z",
};
// clang-format on

constexpr bool is_before(const char* a, const char* b) {
  // Walks past the common beginning. The loop needs no test for the end of b: if b ends first, its
  // NUL differs from a's character and stops it. For "color" and "color_map" it stops at NUL
  // against '_', so the shorter word comes first.
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  // Bytes compare as unsigned, as strcmp compares them in the search; with another order here, a
  // table could pass that the search cannot use. Two equal words end at NUL against NUL and give
  // false, which is how a duplicate is caught.
  return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

// Comparing neighbours is enough because the order is transitive. It is byte order: digits come
// before '_' and '_' before small letters, so "mesh2" stands before "mesh_camera" and
// "max_trace_level" before "maximum_reuse".
constexpr bool is_sorted_list() {
  for (size_t k = 1; k < std::size(kKeywords); ++k) {
    if (!is_before(kKeywords[k - 1], kKeywords[k])) return false;
  }
  return true;
}
// A word added in the wrong place stops the build here, where otherwise lookups could miss it and
// its neighbours.
static_assert(is_sorted_list(), "the reserved words must be sorted and unique");

// Plain ranges do not depend on the locale and take a negative char, which std::isalpha does not
// without a cast.
bool is_ascii_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The bytes of a UTF-8 letter outside ASCII all fail, so pov_identifier turns a two-byte letter
// into two underscores.
bool is_identifier_char(char c) {
  return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool is_pov_keyword(const std::string& name) {
  // Letter case counts: "red" is reserved and "Red" is not. c_str() ends at the first NUL and
  // hides what follows; both callers in this file have refused or replaced NULs by then.
  return std::binary_search(
      std::begin(kKeywords), std::end(kKeywords), name.c_str(),
      [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

bool is_pov_identifier(const std::string& name) {
  // A leading '_' is accepted here although pov_identifier puts a prefix before one: "_x" is
  // valid, yet becomes "t__x" with the prefix "t_".
  if (name.empty() || name.size() > kLongestPovIdentifier ||
      !(is_ascii_letter(name[0]) || name[0] == '_')) {
    return false;
  }
  for (char c : name) {
    if (!is_identifier_char(c)) return false;
  }
  return !is_pov_keyword(name);
}

bool is_converter_name(const std::string& name) {
  // compare clips its range to the name's length, so the shorter "vintare" just compares unequal.
  // name[8] is read only after the size test has ruled out exactly eight characters; in
  // "vintarex2" it is '2', so that name stays free for a pigment.
  return name.compare(0, 8, "vintarex") == 0 &&
         (name.size() == 8 || name[8] == '_');
}

std::string pov_identifier(const std::string& name, const char* prefix) {
  std::string result = name;
  // Replacing comes before the tests because it can make or unmake a clash: "vintarex-color" turns
  // into the converter's own "vintarex_color".
  for (char& c : result) {
    if (!is_identifier_char(c)) c = '_';
  }
  if (result.empty() || !is_ascii_letter(result[0]) || is_pov_keyword(result) ||
      is_converter_name(result)) {
    // The prefix goes in unchecked, so the caller must pass one that starts with a letter or '_',
    // holds only identifier characters and leads to no new clash. With "t_", "julia" becomes
    // "t_julia" and an empty name becomes "t_".
    result.insert(0, prefix);
  }
  // Cutting comes last because the prefix adds length: 254 characters behind "t_" make 256 and
  // lose one. The cut cannot leave a reserved word, since the result still has 255 characters,
  // more than any word in the table.
  if (result.size() > kLongestPovIdentifier) {
    result.resize(kLongestPovIdentifier);
  }
  return result;
}
