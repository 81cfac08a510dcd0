#include "output/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "output/number_format.h"
#include "output/picture_pigment.h"
#include "settings/paths.h"

namespace {

// The grid in units of the window: a tile is the window, with a band for its
// label under it and a gap around both.
struct Grid {
  double width;   // of a tile
  double height;  // of a tile
  double gap;
  double label;  // the height of the band under a tile
  int columns;
  int rows;

  double cell_width() const { return width + gap; }
  double cell_height() const { return height + label + gap; }
  double total_width() const { return columns * cell_width(); }
  double total_height() const { return rows * cell_height(); }
};

// The number of columns that gives `count` tiles the largest size in a 4:3
// picture.
int best_columns(int count, const Grid& cell) {
  int best = 1;
  double best_scale = 0;
  for (int columns = 1; columns <= count; ++columns) {
    int rows = (count + columns - 1) / columns;
    // The magnification at which the grid just fits 4 by 3. For 3 tiles of 2 by 1.5 a cell is 2.15
    // by 2.025, and 1, 2 and 3 columns give 0.49, 0.74 and 0.62, so 2 columns win.
    double scale = std::min(4.0 / (columns * cell.cell_width()),
                            3.0 / (rows * cell.cell_height()));
    // On a tie the fewer columns stay.
    if (scale > best_scale) {
      best_scale = scale;
      best = columns;
    }
  }
  return best;
}

Grid grid_for(int count, float xwindow, float ywindow) {
  // The two counts of 1 only fill the fields: best_columns reads nothing but the cell sizes, and
  // both are replaced below.
  Grid grid{xwindow, ywindow, 0.1 * ywindow, 0.25 * ywindow, 1, 1};
  grid.columns = best_columns(count, grid);
  grid.rows = (count + grid.columns - 1) / grid.columns;
  return grid;
}

std::string n(double value) {
  return double_to_string(value);
}

// The macro that draws one tile. Its label is centred under the tile at a
// fixed size, smaller where the name is wider than the tile.
std::string tile_macro(const Grid& g) {
  std::string half_w = n(g.width / 2), half_h = n(g.height / 2);
  std::string t;
  t += "// One tile: the pigment over the window its view was mapped onto, "
       "lit\n";
  t += "// by nothing but itself, with the entry's name under it.\n";
  t += "#macro " + std::string(kSheetMacro) + "(Pigment, Name, X, Y)\n";
  t += "  box {\n";
  t += "    <-" + half_w + ", -" + half_h + ", 0>, <" + half_w + ", " + half_h +
       ", 0.01>\n";
  t += "    pigment { Pigment }\n";
  t += "    finish { ambient 0 diffuse 0 emission 1 }\n";
  t += "    translate <X, Y, 0>\n";
  t += "  }\n";
  t += "  #local Label = text { ttf \"timrom.ttf\" Name 0.01, 0 }\n";
  t += "  #local Left = min_extent(Label).x;\n";
  t += "  #local Right = max_extent(Label).x;\n";
  // Label was measured at unit size. For a 2 by 1.5 tile Size is 0.3 until the text is wider than
  // 6.4 units, then 1.92 over its width; the 0.001 keeps a text without width from dividing by
  // zero.
  t += "  #local Size = min(" + n(0.2 * g.height) + ", " + n(0.96 * g.width) +
       " / max(Right - Left, 0.001));\n";
  t += "  object {\n";
  t += "    Label\n";
  // Centred before the scaling, because Left and Right hold at unit size.
  t += "    translate <-(Left + Right) / 2, 0, 0>\n";
  t += "    scale Size\n";
  // At full size the baseline lies 0.55 + 0.15 = 0.7 tile heights below the tile's centre, inside
  // the band that ends at 0.75. These factors and the label height in grid_for have to change
  // together.
  t += "    translate <X, Y - " + n(0.55 * g.height) + " - 0.75 * Size, 0>\n";
  t += "    pigment { rgb 0.85 }\n";
  t += "    finish { ambient 0 diffuse 0 emission 1 }\n";
  t += "  }\n";
  t += "#end\n";
  return t;
}

// An orthographic camera on the whole grid and a margin around it: the
// picture's shape decides whether the grid fills its width or its height.
std::string camera(const Grid& g) {
  std::string w = n(g.total_width() + g.gap);
  std::string h = n(g.total_height() + g.gap);
  std::string centre =
      "<" + n(g.total_width() / 2) + ", " + n(-g.total_height() / 2);
  std::string t;
  t += "camera {\n";
  t += "  orthographic\n";
  t += "  location " + centre + ", -1>\n";
  t += "  look_at " + centre + ", 0>\n";
  // Whichever term wins, right and up keep the ratio of the picture's sides, so tiles are not
  // stretched. A grid of 4.45 by 4.2 with its margin gets right 5.6 and up 4.2 in a 4:3 picture.
  t += "  right x * max(" + w + ", " + h + " * image_width / image_height)\n";
  t += "  up y * max(" + h + ", " + w + " * image_height / image_width)\n";
  t += "}\n";
  return t;
}

}  // namespace

std::string sheet_filename(const std::string& filename) {
  // The directory goes first, or a dot in it could be taken for the extension's.
  std::string name = file_name_part(filename);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return name + "_sheet.pov";
}

std::string contact_sheet_text(const std::string& parameter_filename,
                               const std::vector<SheetTile>& tiles,
                               float xwindow, float ywindow) {
  // With no tiles the count of 1 still gives the grid a row; 0 would leave it without height.
  Grid g = grid_for(std::max<int>(1, tiles.size()), xwindow, ywindow);
  std::string t;
  t += "// The textures vintarex converted from " + parameter_filename +
       ", each under its\n";
  t += "// entry's name. Render it in this directory, for example:\n";
  t += "//   povray +W800 +H600 " + sheet_filename(parameter_filename) + "\n";
  t += "#version 3.7;\n\n";
  t += "// Fractint's palette holds the values it sent to the screen: a "
       "working\n";
  t += "// gamma of 2.2 passes them to the picture unchanged.\n";
  t += "global_settings { assumed_gamma 2.2 }\n";
  if (std::any_of(tiles.begin(), tiles.end(),
                  [](const SheetTile& tile) { return tile.picture; })) {
    // Has to come ahead of the includes, which are parsed with it in force.
    t += "#declare " + std::string(kPictureGamma) + " = 2.2;\n";
  }
  t += "background { rgb 0.1 }\n\n";
  for (const SheetTile& tile : tiles) {
    t += "#include " + pov_path(tile.names.texture_include_filename) + "\n";
  }
  t += "\n" + tile_macro(g) + "\n" + camera(g) + "\n";
  for (size_t k = 0; k < tiles.size(); ++k) {
    int column = static_cast<int>(k) % g.columns;
    int row = static_cast<int>(k) / g.columns;
    double x = g.gap / 2 + g.width / 2 + column * g.cell_width();
    // y grows upward in the scene, so later rows go further into negative y.
    double y = -(g.gap / 2 + g.height / 2 + row * g.cell_height());
    t += std::string(kSheetMacro) + "(" + tiles[k].names.pov_texture_name +
         ", " + pov_string(tiles[k].entry) + ", " + n(x) + ", " + n(y) + ")\n";
  }
  return t;
}
