// The corners of a view in Fractint's plane.
#ifndef VINTAREX_FRACTINT_CORNERS_H_
#define VINTAREX_FRACTINT_CORNERS_H_

/// Three corners of the view's parallelogram: the view is spanned from the
/// bottom-left corner by the bottom edge (to the bottom-right corner) and
/// the left edge (to the top-left corner).
struct Corners {
  double xtl = 0.0, ytl = 0.0;  // top-left
  double xbr = 0.0, ybr = 0.0;  // bottom-right
  double xbl = 0.0, ybl = 0.0;  // bottom-left
};

#endif  // VINTAREX_FRACTINT_CORNERS_H_
