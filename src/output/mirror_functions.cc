#include "output/mirror_functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "output/local_declaration.h"
#include "output/number_format.h"

namespace {

const char kRow[] = "vintarex_row";
const char kColumn[] = "vintarex_column";
const char kMirror[] = "vintarex_mirror";
const char kShown[] = "vintarex_shown";
// The point's row and column, the parameters of kMirror.
const char kRowValue[] = "vintarex_r";
const char kColumnValue[] = "vintarex_c";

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
  return "select(" + image + " + 0.5, 0, select(" + image + " - " +
         n(count - 0.5) + ", 1, 0))";
}

// The function `pigment_function` calls at x, y, z where that is all it
// does, else empty.
std::string called_alone(const std::string& pigment_function) {
  const std::string at = "(x, y, z)";
  if (pigment_function.size() <= at.size() ||
      pigment_function.compare(pigment_function.size() - at.size(), at.size(),
                               at) != 0) {
    return "";
  }
  std::string name =
      pigment_function.substr(0, pigment_function.size() - at.size());
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "";
  }
  return name;
}

// Whether `text` names `name`, not merely a longer name that starts so.
bool names(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos;
       at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if (end == text.size() ||
        (!std::isalnum(static_cast<unsigned char>(text[end])) &&
         text[end] != '_')) {
      return true;
    }
  }
  return false;
}

}  // namespace

ColorFunctions mirrored_functions(const ColorFunctions& shown,
                                  const Mirror& m) {
  if (m.kind == SymmetryKind::kNone) return shown;
  // A function that only calls another is left out: the mirror calls that.
  const std::string alone = called_alone(shown.pigment_function);
  const std::string shown_name = alone.empty() ? kShown : alone;
  // The row and the column are computed once, by their own functions, and
  // handed to the mirror, which calls the functions shown at the image.
  const std::string row = kRowValue;
  const std::string column = kColumnValue;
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
    return "select(" + when + " - 0.5, " + own + ", " + image + ")";
  };
  std::string x_image = "x", y_image = "y";
  // Where x and y are mirrored together, the condition is tested once.
  std::string together;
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
      const std::string both =
          rows + " * " + image_within(column, m.column_axis2, m.columns);
      together = chosen(both, shown_name + "(x, y, z)",
                        shown_name + "(" + at_column(column_image) + ", " +
                            at_row(row_image) + ", z)");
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
      const std::string source =
          chosen(both ? columns : rows, column, column_image);
      const std::string first =
          n(std::max(0.0, m.column_axis2 - (m.columns - 1)));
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
  if (alone.empty()) {
    text += local_function(kShown, "x, y, z", shown.pigment_function);
  }
  const std::string body =
      together.empty() ? shown_name + "(" + x_image + ", " + y_image + ", z)"
                       : together;
  // The mirror takes only the row and the column it reads.
  std::string parameters = "x, y, z";
  std::string arguments = "x, y, z";
  if (names(body, kRowValue)) {
    parameters += std::string(", ") + kRowValue;
    arguments += std::string(", ") + kRow + "(y)";
  }
  if (names(body, kColumnValue)) {
    parameters += std::string(", ") + kColumnValue;
    arguments += std::string(", ") + kColumn + "(x)";
  }
  text += local_function(kMirror, parameters, body);
  return ColorFunctions{text, std::string(kMirror) + "(" + arguments + ")"};
}
