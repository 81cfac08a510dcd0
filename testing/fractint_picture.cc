/*
 * Turns an entry's items into a view and computes palette indices from it, for a single point or a
 * whole grid. The type, corners and colouring options are read once into the view; what depends on
 * width and height is then worked out again for the size drawn. A view's orbit runs through
 * `formula` when the type's table or a formula entry gave one, and otherwise through the
 * hand-written model in `orbit`. Along a row of a picture, the state of the periodicity check
 * passes from pixel to pixel, so the order of drawing is part of the result.
 */
#include "fractint_picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "formula/parser.h"
#include "fractint/aspect_snap.h"
#include "fractint/color_index.h"
#include "fractint/coloring_options.h"
#include "fractint/entry.h"
#include "fractint/formula_entry.h"
#include "fractint/fractal_type.h"
#include "fractint/release.h"
#include "fractint/type_formula.h"
#include "fractint/view_symmetry.h"
#include "fractint_escape.h"
#include "settings/settings.h"

namespace {

Error refused(const std::string& why) {
  return Error{Failure::kUnusableValue, why};
}

// The steps from pixel to pixel along a row and down a column, as Fractint
// takes them from the corners: the corner pixels' centres lie on the
// corners.
struct PixelGrid {
  Corners c;
  double col_x, col_y, row_x, row_y;

  // Both sizes must be at least 2, since n pixels span n - 1 steps. For example, x from -2 to 2
  // over 5 pixels gives steps of 1, so pixel 4 lands on 2.
  PixelGrid(const Corners& corners, int width, int height) : c(corners) {
    col_x = (c.xbr - c.xbl) / (width - 1);
    col_y = (c.ybl - c.ybr) / (width - 1);
    row_x = (c.xbl - c.xtl) / (height - 1);
    row_y = (c.ytl - c.ybl) / (height - 1);
  }

  // The y steps count downwards, hence the minus signs. At the last row of column 0 the row steps
  // add up to the whole left edge, which gives the bottom left corner.
  Point at(int x, int y) const {
    return {c.xtl + x * col_x + y * row_x, c.ytl - y * row_y - x * col_y};
  }

  // The smaller of the steps across and down, each the larger of its two
  // parts.
  double least_step() const {
    // Taking the larger part of each step keeps a turned view from giving 0: after a quarter turn
    // col_x is 0 but col_y holds the full step.
    return std::min(std::max(std::fabs(col_x), std::fabs(col_y)),
                    std::max(std::fabs(row_x), std::fabs(row_y)));
  }
};

// The screen's height over its width, which distest= reads.
constexpr double kScreenAspect = 0.75;

// Where the orbit of the point escapes, not mirrored.
Escape unmirrored_escape(const FractintView& view, Point p) {
  return view.formula ? formula_escape(*view.formula, p)
                      : fractint_escape(view.orbit, p);
}

// logmap=2: the map starts at the least count that escapes on the border
// of a width x height picture.
void start_border_log_map(FractintView& view, int width, int height) {
  if (!view.rule.border_log_map) return;
  PixelGrid grid(view.corners, width, height);
  // 0 stands for no escape found yet, and stays so when the whole border is inside.
  int64_t least = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Interior points are skipped before their orbit is run, so the cost grows with the border
      // and not with the area.
      if (y != 0 && y != height - 1 && x != 0 && x != width - 1) continue;
      Escape e = unmirrored_escape(view, grid.at(x, y));
      if (e.stopped && e.count > 0 && (least == 0 || e.count < least)) {
        least = e.count;
      }
    }
  }
  view.rule = with_border_log_map(view.rule, least);
}

}  // namespace

Result<FractintView> fractint_view(const std::string& entry_text,
                                   const FormulaText* formula) {
  const fractint::Entry items = fractint::read_entry_items("", entry_text);
  FractalType type = read_fractal_type(items);
  if (type.formula == Formula::kNone ||
      (type.formula == Formula::kFormula && !formula)) {
    return refused("type " + type.name + " is not drawn by the model");
  }
  std::optional<Corners> corners = fractint::view_corners(items);
  if (!corners) return refused("no corners");
  Result<ColoringOptions> options = read_coloring_options(items);
  if (!options.ok()) return options.error();
  FractintView view;
  view.orbit.formula = type.formula;
  view.orbit.param = {type.params[0], type.params[1]};
  view.orbit.maxiter = items.maxiter.value_or(150);
  // Snapped before anything else reads the corners, so that the formula's context, the distance
  // constants, the symmetry and the grid all agree on one view.
  view.corners = snap_aspect(*corners);
  // Declared outside the branch because the symmetry, worked out last, still needs the table
  // entry.
  std::optional<TypeEntry> builtin;
  if (type.row) {
    // The type's formula of the table, run by the model of formulas.
    const TypeEntry& entry =
        builtin.emplace(read_type_entry(items, type, view.corners));
    view.rule = type_color_rule(options.value(), view.orbit.maxiter, entry);
    TypeFormula type_text = type_formula(entry, view.rule);
    if (!type_text.error.empty()) return refused(type_text.error);
    Checked<ParsedFormula> parsed = parse_formula(type_text.text);
    if (!parsed.ok()) return refused(parsed.error().message);
    view.formula = formula_model(parsed.value(), type_text.context);
    view.type_formula = type_text;
  } else {
    view.rule = color_rule(options.value(), view.orbit.maxiter);
  }
  // The orbit copies the loop flag before the colour rule's own is forced on below, so it keeps
  // what the options chose while the rule treats the other types as general.
  view.orbit.bailout = view.rule.bailout;
  view.orbit.general_loop = view.rule.general_loop;
  // Only the Mandelbrot and Julia sets have the plain loop.
  view.rule.general_loop |=
      type.formula != Formula::kMandel && type.formula != Formula::kJulia;
  view.rule.distance = distance_constants(
      view.rule.distest, view.corners, kScreenAspect, view.rule.bailout.value);
  if (type.row) {
    view.loop.checks_periodicity = type.row->periodicity;
    view.attractors = type.row->attractors;
  }
  // distest='s derivative is that of z^2 + pixel for the Mandelbrot-like
  // types and formulas, of z^2 + c for the others.
  view.loop.mandel_derivative =
      type.formula == Formula::kFormula ||
      (type.row && type.row->start != TypeStart::kPixel);
  if (type.formula == Formula::kFormula) {
    // `formula` is not null here: a formula entry without its text was refused at the top.
    Checked<ParsedFormula> parsed = parse_formula(*formula);
    if (!parsed.ok()) return refused(parsed.error().message);
    Result<int32_t> release = read_release(items.reset);
    if (!release.ok()) return release.error();
    FormulaContext context = formula_context(
        items, view.corners, view.orbit.maxiter, release.value());
    // The default size only fills the context for now; view_at_size puts the real grid in its
    // place.
    const ImageSize screen;
    context.screen = screen_grid(view.corners, screen.width, screen.height);
    view.formula = formula_model(parsed.value(), context);
    // The model inverts the pixel itself; the formula's own context does
    // not.
    if (std::optional<Inversion> circle = view.formula->context.inversion) {
      view.loop.invert_radius = circle->radius;
      view.loop.invert_centre = {circle->x, circle->y};
      view.formula->context.inversion.reset();
    }
  }
  view.symmetry = view_symmetry(items, type, builtin ? &*builtin : nullptr,
                                formula ? formula->symmetry : "", view.corners);
  const ImageSize grid;
  view.mirror =
      picture_mirror(view.symmetry, view.corners, grid.width, grid.height);
  start_border_log_map(view, grid.width, grid.height);
  return view;
}

FractintView view_at_size(FractintView view, int width, int height) {
  view.mirror = picture_mirror(view.symmetry, view.corners, width, height);
  // The screen grid is replaced only in a context that already has one.
  if (view.formula && view.formula->context.screen) {
    view.formula->context.screen = screen_grid(view.corners, width, height);
  }
  start_border_log_map(view, width, height);
  // Set before the attractor search, whose tolerance scales with it.
  view.loop.pixel_step = PixelGrid(view.corners, width, height).least_step();
  // Emptied first, so sizing a view a second time does not pile up attractors found at another
  // tolerance.
  view.loop.attractors.clear();
  if (!view.formula) return view;
  // The magnet Julia sets look for a second attractor whatever
  // finattract= says; under finattract=yes the attractors colour by the
  // phase of their cycle, the magnets' own 1 + 0i too.
  bool magnet = view.attractors == FiniteAttractors::kMagnet ||
                view.attractors == FiniteAttractors::kMagnetAndSearched;
  bool searched =
      view.attractors == FiniteAttractors::kMagnetAndSearched ||
      (view.attractors == FiniteAttractors::kSearched && view.rule.finattract);
  // With finattract on, a kMagnetAndSearched type lists 1 + 0i first and then what the search
  // finds; with it off, only the search's finds.
  if (magnet && view.rule.finattract) {
    view.loop.attractors.push_back(ModelAttractor{{1, 0}, 1});
  }
  if (searched) {
    for (const ModelAttractor& a :
         find_attractors(*view.formula, view.rule, view.loop.pixel_step)) {
      view.loop.attractors.push_back(a);
    }
  }
  view.loop.attractor_phase = view.rule.finattract;
  return view;
}

// Uses the loop rules as the view holds them: one that has not been through view_at_size still has
// a pixel step of 0 and no attractors.
int fractint_index_at(const FractintView& view, Point point) {
  auto [x, y] = mirrored_point(view.mirror, point.x, point.y);
  const Point p{x, y};
  if (!view.formula) {
    Escape escape = fractint_escape(view.orbit, p);
    if (!escape.stopped) return view.rule.inside_index;
    return escaped_color_index(view.rule, escape.count, escape.x, escape.y);
  }
  // A fresh carry for each call makes the answer independent of points asked for earlier.
  CheckCarry carry = lone_pixel_carry(view.rule);
  return loop_index(*view.formula, view.rule, view.loop, p, carry);
}

IndexPicture view_picture(const FractintView& unsized, int width, int height) {
  const FractintView view = view_at_size(unsized, width, height);
  PixelGrid grid(view.corners, width, height);
  IndexPicture picture;
  picture.width = width;
  picture.height = height;
  // Widened before multiplying, so that the product is not computed in int.
  picture.indices.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // A new carry for each row restarts the check at 255; within the row, loop_index updates it
    // for the next pixel, so x must run from left to right.
    CheckCarry carry;
    for (int x = 0; x < width; ++x) {
      const Point at = grid.at(x, y);
      auto [mx, my] = mirrored_point(view.mirror, at.x, at.y);
      // The second branch gets the unmirrored point because fractint_index_at mirrors it itself.
      int index = view.formula ? loop_index(*view.formula, view.rule, view.loop,
                                            Point{mx, my}, carry)
                               : fractint_index_at(view, at);
      picture.indices.push_back(static_cast<uint8_t>(index));
    }
  }
  return picture;
}

Result<IndexPicture> fractint_picture(const std::string& text, int width,
                                      int height, const FormulaText* formula) {
  Result<FractintView> view = fractint_view(text, formula);
  if (!view.ok()) return view.error();
  // A width or height of 1 would make PixelGrid divide by zero, and view_picture does not test for
  // it.
  if (width < 2 || height < 2) return refused("too small a picture");
  return view_picture(view.value(), width, height);
}

double index_agreement(const IndexPicture& a, const IndexPicture& b) {
  // The empty case is caught here because the share would be 0 / 0. Otherwise 3 equal pixels of 4
  // give 0.75.
  if (a.width != b.width || a.height != b.height || a.indices.empty()) {
    return 0;
  }
  size_t equal = 0;
  // Bounded by the first picture alone, so both must hold width x height indices.
  for (size_t k = 0; k < a.indices.size(); ++k) {
    if (a.indices[k] == b.indices[k]) ++equal;
  }
  return static_cast<double>(equal) / a.indices.size();
}
