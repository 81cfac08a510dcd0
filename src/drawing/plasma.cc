/*
 * Fills a picture with a random cloud by halving rectangles. draw_plasma colours the four corners,
 * then subdivide colours the edge midpoints and the centre and recurses into the quarters. Index 0
 * marks a pixel not yet coloured, so colours stay within 1 to 255. The random numbers come from
 * one shared state, so the order of the calls shapes the cloud.
 */
#include "drawing/plasma.h"

#include <algorithm>

#include "drawing/orbit_plot.h"

namespace {

// The shift that scales the displacements for 256 colours.
constexpr int kShift = 18;

struct Cloud {
  IndexPicture& picture;
  RandomState& random;
  int grain;

  int get(int x, int y) const {
    return picture.indices[static_cast<size_t>(y) * picture.width + x];
  }
  void put(int x, int y, int v) {
    picture.indices[static_cast<size_t>(y) * picture.width + x] =
        static_cast<uint8_t>(v);
  }

  // The midpoint (x, y) of (xa, ya) and (xb, yb), displaced at random.
  int adjust(int xa, int ya, int x, int y, int xb, int yb, int scale) {
    int32_t v = grain * (next_random(random) - 16383);
    // A difference of -16383 with grain 16 and scale 160 gives -41940480, which the shift rounds
    // down to -160.
    v = v * scale;
    v = v >> kShift;
    v = (get(xa, ya) + get(xb, yb) + 1) / 2 + v;
    v = std::clamp<int32_t>(v, 1, kColors - 1);
    put(x, y, v);
    return v;
  }

  void subdivide(int x1, int y1, int x2, int y2, int depth) {
    if (x2 - x1 < 2 && y2 - y1 < 2) return;
    // 160 at depth 1, 80 at depth 2 and 0 from depth 9 on, where midpoints become plain averages.
    const int scale = depth < 31 ? 320 >> depth : 0;
    const int x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    int v, sum;
    // A midpoint already coloured from a neighbouring rectangle is kept, so shared edges agree and
    // no random number is drawn.
    if ((v = get(x, y1)) == 0) v = adjust(x1, y1, x, y1, x2, y1, scale);
    sum = v;
    if ((v = get(x2, y)) == 0) v = adjust(x2, y1, x2, y, x2, y2, scale);
    sum += v;
    if ((v = get(x, y2)) == 0) v = adjust(x1, y2, x, y2, x2, y2, scale);
    sum += v;
    if ((v = get(x1, y)) == 0) v = adjust(x1, y1, x1, y, x1, y2, scale);
    sum += v;
    if (get(x, y) == 0) put(x, y, (sum + 2) / 4);
    subdivide(x1, y1, x, y, depth + 1);
    subdivide(x, y1, x2, y, depth + 1);
    subdivide(x, y, x2, y2, depth + 1);
    subdivide(x1, y, x, y2, depth + 1);
  }
};

// A corner's colour.
int corner(RandomState& random) {
  // The division drops the low bits first: 16383 gives 63, then 16065, then 125, so colour 126.
  return 1 + ((next_random(random) / kColors * (kColors - 1)) >> (kShift - 11));
}

}  // namespace

IndexPicture draw_plasma(PlasmaRun run, int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  // Graininess 2 gives 16; at 0 the midpoints are not displaced, but the corners stay random.
  int grain = run.graininess <= 0     ? 0
              : run.graininess >= 100 ? 800
                                      : static_cast<int>(8 * run.graininess);
  Cloud cloud{picture, run.random, grain};
  const int right = width - 1, bottom = height - 1;
  cloud.put(0, 0, corner(run.random));
  cloud.put(right, 0, corner(run.random));
  cloud.put(right, bottom, corner(run.random));
  cloud.put(0, bottom, corner(run.random));
  cloud.subdivide(0, 0, right, bottom, 1);
  return picture;
}
