/*
 * Writes POV-Ray function text that evaluates a pigment at the mirror image of each point.
 * Coordinates become row and column numbers, tests written as select() yield 1 or 0 for whether a
 * line is mirrored, and the image's number is turned back into a coordinate. The declarations go
 * out in order of use: the pigment's own, row and column, the two mirrored coordinates, then the
 * wrapped pigment function.
 */
#include "output/mirror_functions.h"

#include <algorithm>
#include <cmath>

#include "output/local_declaration.h"
#include "output/number_format.h"

namespace {

const char kRow[] = "vintarex_row";
const char kColumn[] = "vintarex_column";
const char kMirrorX[] = "vintarex_mirror_x";
const char kMirrorY[] = "vintarex_mirror_y";
const char kShown[] = "vintarex_shown";

std::string n(double value) {
  return exact_to_string(value);
}

// 1 where the line v (a fraction of a row or column) is one of those
// mirrored, after the axis with its image in the picture; else 0.
std::string mirrored_line(const std::string& v, double axis2) {
  return "select(" + v + " - " + n(std::floor(axis2 / 2) + 0.5) +
         ", 0, select(" + v + " - " + n(axis2 + 0.5) + ", 1, 0))";
}

// 1 where the image of line v lies within `count` lines.
std::string image_within(const std::string& v, double axis2, int count) {
  const std::string image = "(" + n(axis2) + " - " + v + ")";
  // Lines are centred on whole numbers, so the picture spans -0.5 up to count - 0.5.
  return "select(" + image + " + 0.5, 0, select(" + image + " - " +
         n(count - 0.5) + ", 1, 0))";
}

}  // namespace

ColorFunctions mirrored_functions(const ColorFunctions& shown,
                                  const Mirror& m) {
  if (m.kind == SymmetryKind::kNone) return shown;
  const std::string row = std::string(kRow) + "(y)";
  const std::string column = std::string(kColumn) + "(x)";
  const std::string rows = mirrored_line(row, m.row_axis2);
  const std::string columns = mirrored_line(column, m.column_axis2);
  auto at_column = [&](const std::string& col) {
    return n(m.left) + " + (" + col + ") * " + n(m.column_step);
  };
  auto at_row = [&](const std::string& r) {
    return n(m.top) + " - (" + r + ") * " + n(m.row_step);
  };
  const std::string column_image = n(m.column_axis2) + " - " + column;
  const std::string row_image = n(m.row_axis2) + " - " + row;
  // Where 1, the image; where 0, the point's own coordinate.
  auto chosen = [](const std::string& when, const std::string& own,
                   const std::string& image) {
    // The flag, or a product of flags, is 0 or 1; less 0.5 its sign decides, as select() takes its
    // second argument below 0.
    return "select(" + when + " - 0.5, " + own + ", " + image + ")";
  };
  std::string x_image = "x", y_image = "y";
  switch (m.kind) {
    case SymmetryKind::kNone:
      break;
    case SymmetryKind::kXAxis:
      y_image = chosen(rows, "y", at_row(row_image));
      break;
    case SymmetryKind::kYAxis:
      x_image = chosen(columns, "x", at_column(column_image));
      break;
    case SymmetryKind::kXYAxis:
      x_image = chosen(columns, "x", at_column(column_image));
      y_image = chosen(rows, "y", at_row(row_image));
      break;
    case SymmetryKind::kOrigin: {
      // A half turn moves both coordinates or neither, so one flag serves x and y.
      const std::string both =
          rows + " * " + image_within(column, m.column_axis2, m.columns);
      x_image = chosen(both, "x", at_column(column_image));
      y_image = chosen(both, "y", at_row(row_image));
      break;
    }
    case SymmetryKind::kPi:
    case SymmetryKind::kPiOrigin: {
      // Within the rectangle about both axes, the mirrors; then the column
      // of the strip pi wide it repeats, from its region's start.
      const std::string row_within = image_within(row, m.row_axis2, m.rows);
      const std::string within =
          row_within + " * " + image_within(column, m.column_axis2, m.columns);
      auto repeated = [&](const std::string& col, const std::string& start) {
        return at_column(start + " + mod(" + col + " - " + start + ", " +
                         n(m.period) + ")");
      };
      const bool both = m.kind == SymmetryKind::kPi;
      // With mirrors about both axes the column flips by its own side; about the origin it flips
      // together with the row.
      const std::string source =
          chosen(both ? columns : rows, column, column_image);
      // The leftmost column whose image is still in the picture: for column_axis2 = 250 and 200
      // columns it is 51.
      const std::string first =
          n(std::max(0.0, m.column_axis2 - (m.columns - 1)));
      // Outside the rectangle the strip starts at column 0, or just past the rectangle to its
      // right. With column_axis2 = 150 and a period of 40, column 200 of a mirrored row starts
      // from 151 and shows 151 + mod(49, 40) = 160.
      const std::string start = row_within + " * select(" + column + " - " +
                                n(m.column_axis2 + 0.5) + ", 0, " +
                                n(m.column_axis2 + 1) + ")";
      x_image =
          chosen(within, repeated(column, start), repeated(source, first));
      y_image = chosen(within + " * " + rows, "y", at_row(row_image));
      break;
    }
  }
  std::string text = shown.declarations;
  text +=
      local_function(kRow, "y", "(" + n(m.top) + " - y) / " + n(m.row_step));
  text += local_function(kColumn, "x",
                         "(x - " + n(m.left) + ") / " + n(m.column_step));
  text += local_function(kMirrorX, "x, y", x_image);
  text += local_function(kMirrorY, "x, y", y_image);
  text += local_function(kShown, "x, y, z", shown.pigment_function);
  return ColorFunctions{text, std::string(kShown) + "(" + kMirrorX +
                                  "(x, y), " + kMirrorY + "(x, y), z)"};
}
