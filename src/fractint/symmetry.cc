/*
 * Decides which mirror a view is drawn with, then maps any point to the one whose colour it shows.
 * A declaration from a formula header or an entry's item goes through drawn_symmetry, which may
 * cancel it. picture_mirror places the surviving kind on the pixel grid, and mirrored_point
 * applies that Mirror point by point. Axis places are kept doubled, so an axis midway between two
 * lines is still a whole number and reflection is a plain subtraction.
 */
#include "fractint/symmetry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(c));
  return text;
}

// Whether line r (a row or column, between pixel centres taking the rule
// of the nearest one) is one Fractint fills from its image about twice the
// axis's place `axis2`: a line after the axis whose image lies in the
// picture.
bool mirrored_line(double r, double axis2) {
  return r >= std::floor(axis2 / 2) + 0.5 && r < axis2 + 0.5;
}

// Whether some of `count` lines is mirrored about twice the axis's place
// `axis2`.
bool mirrors_a_line(double axis2, int count) {
  // Tests just the first line after the axis, which has the nearest image. With axis2 = 0 that
  // line is 1 and its image would be -1, so nothing is mirrored.
  double first = std::floor(axis2 / 2) + 1;
  return first <= axis2 && first <= count - 1;
}

// Whether the mirror of `m.kind` fills any pixel of its picture.
bool fills_a_pixel(const Mirror& m) {
  bool rows = mirrors_a_line(m.row_axis2, m.rows);
  bool columns = mirrors_a_line(m.column_axis2, m.columns);
  switch (m.kind) {
    case SymmetryKind::kNone:
      return false;
    case SymmetryKind::kXAxis:
      return rows;
    case SymmetryKind::kYAxis:
      return columns;
    case SymmetryKind::kXYAxis:
      return rows || columns;
    // The column axis need not mirror columns by itself; with 5 columns, any axis2 from 0 to 8
    // leaves some column whose image is in the picture.
    case SymmetryKind::kOrigin:
      // Some mirrored row's pixels turn onto columns of the picture.
      return rows && m.column_axis2 >= 0 &&
             m.column_axis2 <= 2 * (m.columns - 1);
    // A strip narrower than the picture repeats even when neither axis is in view.
    case SymmetryKind::kPi:
    case SymmetryKind::kPiOrigin:
      return rows || columns || m.period < m.columns;
  }
  return false;
}

// A line's place from a point: a pixel centre's (within rounding) is its
// whole number, so that its image is exactly another pixel centre.
double line_of(double offset, double step) {
  // For example, 0.3 / 0.1 comes out just below 3 in double and is snapped to 3.
  double line = offset / step;
  double whole = std::round(line);
  return std::fabs(line - whole) < 1e-9 ? whole : line;
}

// Whether line r's mirror image lies in a picture of `count` lines.
bool image_within(double r, double axis2, int count) {
  double image = axis2 - r;
  return image >= -0.5 && image < count - 0.5;
}

}  // namespace

DeclaredSymmetry header_symmetry(const std::string& name) {
  using Unless = DeclaredSymmetry::Unless;
  // The pi names are stored as origin symmetry plus a flag, so the later checks treat them as
  // origin symmetry until drawn_symmetry picks the pi kind.
  static const struct {
    const char* name;
    SymmetryKind kind;
    Unless unless;
    bool pi;
  } kNames[] = {
      {"xaxis", SymmetryKind::kXAxis, Unless::kNever, false},
      {"xaxis_noparm", SymmetryKind::kXAxis, Unless::kParams, false},
      {"xaxis_noimag", SymmetryKind::kXAxis, Unless::kImag, false},
      {"xaxis_noreal", SymmetryKind::kXAxis, Unless::kReal, false},
      {"yaxis", SymmetryKind::kYAxis, Unless::kNever, false},
      {"yaxis_noparm", SymmetryKind::kYAxis, Unless::kParams, false},
      {"xyaxis", SymmetryKind::kXYAxis, Unless::kNever, false},
      {"xyaxis_noparm", SymmetryKind::kXYAxis, Unless::kParams, false},
      {"origin", SymmetryKind::kOrigin, Unless::kNever, false},
      {"origin_noparm", SymmetryKind::kOrigin, Unless::kParams, false},
      {"pi_sym", SymmetryKind::kOrigin, Unless::kNever, true},
      {"pi_sym_noparm", SymmetryKind::kOrigin, Unless::kParams, true},
  };
  const std::string key = lower(name);
  for (const auto& known : kNames) {
    if (key == known.name) {
      return DeclaredSymmetry{known.kind, known.unless, known.pi, false};
    }
  }
  return DeclaredSymmetry{};
}

std::optional<DeclaredSymmetry> symmetry_item(const fractint::Entry& entry) {
  // No item differs from an item of kind none: the first lets entry_symmetry fall back to the
  // formula's own symmetry, the second overrides it with no mirror.
  if (!entry.symmetry) return std::nullopt;
  DeclaredSymmetry declared;
  const std::string& key = *entry.symmetry;
  if (key == "xaxis") declared.kind = SymmetryKind::kXAxis;
  if (key == "yaxis") declared.kind = SymmetryKind::kYAxis;
  if (key == "xyaxis") declared.kind = SymmetryKind::kXYAxis;
  if (key == "origin") declared.kind = SymmetryKind::kOrigin;
  if (key == "pi") {
    declared.kind = SymmetryKind::kOrigin;
    declared.pi = true;
  }
  declared.forced = true;
  return declared;
}

SymmetryKind drawn_symmetry(const DeclaredSymmetry& declared,
                            const SymmetryConditions& conditions,
                            const Corners& corners) {
  using Unless = DeclaredSymmetry::Unless;
  SymmetryKind kind = declared.kind;
  if (kind == SymmetryKind::kNone) return kind;
  // The comparisons are exact, so even a tiny skew between the corners turns mirroring off.
  bool upright = corners.xtl == corners.xbl && corners.ybr == corners.ybl;
  if (!upright || conditions.decomp != 0) return SymmetryKind::kNone;
  // A forced symmetry skips this test alone; the view, decomp= and inversion tests still apply to
  // it.
  if (!declared.forced && ((conditions.outside != OutsideRule::Kind::kIter &&
                            conditions.outside != OutsideRule::Kind::kNumber) ||
                           conditions.initorbit)) {
    return SymmetryKind::kNone;
  }
  const std::array<double, 10>& p = conditions.params;
  bool any_param = false;
  for (double v : p) any_param = any_param || v != 0;
  // The array counts from 0, so p[1] is P2, the imaginary part of p1. Each clause names its own
  // condition, so at most one can apply.
  if ((declared.unless == Unless::kParams && any_param) ||
      (declared.unless == Unless::kFirstParam && (p[0] != 0 || p[1] != 0)) ||
      (declared.unless == Unless::kImag && p[1] != 0) ||
      (declared.unless == Unless::kImags && (p[1] != 0 || p[3] != 0)) ||
      (declared.unless == Unless::kSecondReal && p[2] != 0) ||
      (declared.unless == Unless::kThirdParam && (p[4] != 0 || p[5] != 0)) ||
      (declared.unless == Unless::kReal && p[0] != 0)) {
    return SymmetryKind::kNone;
  }
  // A centre at (0.5, 0) keeps x-axis symmetry but cancels y-axis, both-axes and origin symmetry,
  // and with them pi symmetry.
  if (conditions.inversion_centre) {
    const auto& [cx, cy] = *conditions.inversion_centre;
    bool on_x = cy == 0, on_y = cx == 0;
    if ((kind == SymmetryKind::kXAxis && !on_x) ||
        (kind == SymmetryKind::kYAxis && !on_y) ||
        (kind != SymmetryKind::kXAxis && kind != SymmetryKind::kYAxis &&
         !(on_x && on_y))) {
      return SymmetryKind::kNone;
    }
  }
  if (!declared.pi) return kind;
  return p[1] != 0 ? SymmetryKind::kPiOrigin : SymmetryKind::kPi;
}

SymmetryKind entry_symmetry(const fractint::Entry& entry,
                            const DeclaredSymmetry& own,
                            const SymmetryConditions& conditions,
                            const Corners& corners) {
  return drawn_symmetry(symmetry_item(entry).value_or(own), conditions,
                        corners);
}

Mirror picture_mirror(SymmetryKind kind, const Corners& corners, int width,
                      int height) {
  Mirror m;
  m.kind = kind;
  m.left = corners.xtl;
  m.top = corners.ytl;
  m.columns = width;
  m.rows = height;
  // The corners are pixel centres, so a picture of n columns has n - 1 steps, and a width or
  // height of 1 would divide by zero.
  m.column_step = (corners.xbr - corners.xtl) / (width - 1);
  m.row_step = (corners.ytl - corners.ybr) / (height - 1);
  // Doubling comes before rounding so that half places survive: a left edge at -2.5 with step 1
  // gives 5, an axis at column 2.5, and column 3 shows column 2.
  m.column_axis2 = std::round(2 * -corners.xtl / m.column_step);
  m.row_axis2 = std::round(2 * corners.ytl / m.row_step);
  // A view 8 wide on 800 columns gives 314.16, cut to 314. The floor of 1 keeps the divisor of the
  // later fmod from being zero.
  m.period = std::max(
      1.0, std::trunc(kPi * width / std::fabs(corners.xbr - corners.xtl)));
  // Checked last because it reads the finished grid; kind none then lets mirrored_point return its
  // input untouched.
  if (!fills_a_pixel(m)) m.kind = SymmetryKind::kNone;
  return m;
}

std::array<double, 2> mirrored_point(const Mirror& m, double x, double y) {
  if (m.kind == SymmetryKind::kNone) return {x, y};
  double c = line_of(x - m.left, m.column_step);
  double r = line_of(m.top - y, m.row_step);
  auto column_x = [&](double col) { return m.left + col * m.column_step; };
  auto row_y = [&](double row) { return m.top - row * m.row_step; };
  bool row_mirrored = mirrored_line(r, m.row_axis2);
  switch (m.kind) {
    case SymmetryKind::kNone:
      break;
    case SymmetryKind::kXAxis:
      if (row_mirrored) y = row_y(m.row_axis2 - r);
      break;
    case SymmetryKind::kYAxis:
      if (mirrored_line(c, m.column_axis2)) x = column_x(m.column_axis2 - c);
      break;
    case SymmetryKind::kXYAxis:
      if (row_mirrored) y = row_y(m.row_axis2 - r);
      if (mirrored_line(c, m.column_axis2)) x = column_x(m.column_axis2 - c);
      break;
    case SymmetryKind::kOrigin:
      // Both images must be in the picture, since the turn moves row and column together;
      // otherwise the point keeps its own colour.
      if (row_mirrored && image_within(c, m.column_axis2, m.columns)) {
        x = column_x(m.column_axis2 - c);
        y = row_y(m.row_axis2 - r);
      }
      break;
    case SymmetryKind::kPi:
    case SymmetryKind::kPiOrigin: {
      // The column of the strip a column repeats, from its region's start.
      auto repeated = [&](double col, double start) {
        // With a period of 314 and a start of 0, column 700 repeats column 72.
        return start + std::fmod(col - start, m.period);
      };
      bool row_within = image_within(r, m.row_axis2, m.rows);
      // Inside this rectangle the point is mirrored first and the resulting column is then reduced
      // to the strip. The strip starts at the leftmost column whose image is in the picture: with
      // 800 columns and axis2 = 900, column 101.
      if (row_within && image_within(c, m.column_axis2, m.columns)) {
        double col = c;
        if (m.kind == SymmetryKind::kPi) {
          if (mirrored_line(c, m.column_axis2)) col = m.column_axis2 - c;
          if (row_mirrored) y = row_y(m.row_axis2 - r);
        } else if (row_mirrored) {
          col = m.column_axis2 - c;
          y = row_y(m.row_axis2 - r);
        }
        x = column_x(
            repeated(col, std::max(0.0, m.column_axis2 - (m.columns - 1))));
      } else {
        // Right of the rectangle a strip starts again; above or below it
        // the rows repeat the strip from the left edge.
        bool right = row_within && c >= m.column_axis2 + 0.5;
        // With axis2 = 500 the rectangle ends at column 500 and the next strip starts at 501. Only
        // x changes in this branch.
        x = column_x(repeated(c, right ? m.column_axis2 + 1 : 0));
      }
      break;
    }
  }
  return {x, y};
}
