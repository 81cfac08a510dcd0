// The picture a view should give, computed from its corners alone, and how
// closely a rendered picture agrees with it.
#ifndef VINTAREX_TESTING_REFERENCE_PICTURE_H_
#define VINTAREX_TESTING_REFERENCE_PICTURE_H_

#include <optional>
#include <string>
#include <vector>

#include "fractal_pattern.h"
#include "picture.h"
#include "pigment_coloring.h"

/// The parallelogram of the complex plane a view shows: the bottom edge runs
/// from bottom_left to bottom_right, the left edge from bottom_left up to
/// top_left.
struct ViewCorners {
  Point bottom_left, bottom_right, top_left;
};

/// Reads a Fractint `corners=` value, xtl/xbr/ybr/ytl[/xbl/ybl]; four values
/// put the bottom-left corner at (xtl, ybr).
std::optional<ViewCorners> parse_corners(const std::string& value);

/// The view of a Fractint `center-mag=` value, Xctr/Yctr/Mag[/Xmagfactor/
/// Rotation/Skew], for a screen whose height is 0.75 of its width.
std::optional<ViewCorners> parse_center_mag(const std::string& value);

/// An upright view of the given width and height centred at `centre`.
ViewCorners centred_view(Point centre, double width, double height);

/// The point at the centre of pixel (x, y) of a width x height picture of the
/// view, row 0 at the top.
Point pixel_point(const ViewCorners& view, int x, int y, int width, int height);

/// The expected picture: escape count and colour of each pixel, row by row.
struct ReferencePicture {
  int width = 0;
  int height = 0;
  std::vector<int> counts;
  std::vector<Color> colors;
};

/// Computes the expected picture of the view for the pattern and colouring.
ReferencePicture reference_picture(const ViewCorners& view,
                                   const Fractal& fractal,
                                   const PigmentColoring& coloring, int width,
                                   int height);

/// The outcome of comparing a rendered picture with the expected one.
struct Agreement {
  int compared = 0;  // pixels away from band edges
  int agreeing = 0;  // of those, pixels within the tolerance in each channel

  /// agreeing / compared; 0 when nothing was compared.
  double share() const;
};

/// Compares the pixels whose four neighbours have the same escape count in
/// the reference (rounding may rightly move a band edge by a pixel); a pixel
/// agrees when each channel is within `tolerance` of 255 x the expected
/// value. Pictures of different sizes agree nowhere.
Agreement compare(const ReferencePicture& expected, const Picture& rendered,
                  int tolerance);

#endif  // VINTAREX_TESTING_REFERENCE_PICTURE_H_
