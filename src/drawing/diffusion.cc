/*
 * Grows a cluster of coloured pixels on a blank picture by random walks. draw_diffusion seeds the
 * Aggregate once, then repeats a cycle: release picks a start, the particle walks while alone
 * finds its neighbours empty, stick colours its pixel, and grow adjusts the release bounds and
 * tells when to stop. Index 0 stands for an empty pixel throughout. The random numbers come from
 * one generator state, so the order and number of draws decide the picture.
 */
#include "drawing/diffusion.h"

#include <cmath>

#include "drawing/orbit_plot.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A number from 0 to n - 1: the generator's number modulo n.
int random_below(RandomState& random, int n) {
  // An n of 0 or less gives 0 without a draw, which leaves the generator where it was.
  return n > 0 ? next_random(random) % n : 0;
}

struct Aggregate {
  const DiffusionRun& run;
  IndexPicture picture;
  RandomState random;
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double radius = 0;
  int color = 1, count = 0;

  // The colour at (x, y); 0 off the screen.
  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
    return picture.indices[static_cast<size_t>(y) * picture.width + x];
  }
  void put(int x, int y, int c) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    picture.indices[static_cast<size_t>(y) * picture.width + x] =
        static_cast<uint8_t>(c);
  }
  // Tests the eight neighbours but not (x, y) itself. Pixels off the screen read as 0, so a
  // particle far outside keeps walking.
  bool alone(int x, int y) const {
    return at(x + 1, y + 1) == 0 && at(x + 1, y) == 0 &&
           at(x + 1, y - 1) == 0 && at(x, y + 1) == 0 && at(x, y - 1) == 0 &&
           at(x - 1, y + 1) == 0 && at(x - 1, y) == 0 && at(x - 1, y - 1) == 0;
  }

  void seed() {
    const int w = picture.width, h = picture.height;
    switch (run.mode) {
      case DiffusionMode::kCentral:
        xmax = w / 2 + run.border;
        xmin = w / 2 - run.border;
        ymax = h / 2 + run.border;
        ymin = h / 2 - run.border;
        put(w / 2, h / 2, color);
        break;
      case DiffusionMode::kFalling:
        xmax = w / 2 + run.border;
        xmin = w / 2 - run.border;
        ymin = h - run.border;
        for (int x = 0; x <= w; ++x) put(x, h - 1, color);
        break;
      case DiffusionMode::kCage: {
        radius = (w > h ? h : w) - run.border;
        int side = w > h ? h : w;
        for (int i = 0; i < side; ++i) {
          if (w > h) {
            put(w / 2 - h / 2, i, color);
            put(w / 2 + h / 2, i, color);
            put(w / 2 - h / 2 + i, 0, color);
            put(w / 2 - h / 2 + i, h - 1, color);
          } else {
            put(0, h / 2 - w / 2 + i, color);
            put(w - 1, h / 2 - w / 2 + i, color);
            put(i, h / 2 - w / 2, color);
            put(i, h / 2 + w / 2, color);
          }
        }
        break;
      }
    }
  }

  // Where the next particle starts.
  void release(int& x, int& y) {
    const int w = picture.width, h = picture.height;
    if (run.mode == DiffusionMode::kFalling) {
      y = ymin;
      x = random_below(random, xmax - xmin) + (w - xmax + xmin) / 2;
      return;
    }
    double angle = 2 * static_cast<double>(next_random(random)) /
                   (static_cast<double>(kRandomMax) / kPi);
    double rx = run.mode == DiffusionMode::kCage ? radius : xmax - xmin;
    double ry = run.mode == DiffusionMode::kCage ? radius : ymax - ymin;
    // The shift halves offset and screen size together, so rx acts as a diameter: at width 320 and
    // border 10, xmax - xmin is 20, and angle 0 gives (20 + 320) >> 1 = 170, which is xmax.
    x = static_cast<int>(std::cos(angle) * rx + w) >> 1;
    y = static_cast<int>(std::sin(angle) * ry + h) >> 1;
  }

  // Keeps a walking particle within its mode's bounds.
  void keep_in(int& x, int& y) const {
    // The push comes before a step of at most 1, so a particle on the box's edge cannot cross it,
    // and testing for equality is enough.
    if (run.mode == DiffusionMode::kCentral) {
      if (x == xmax) {
        --x;
      } else if (x == xmin) {
        ++x;
      }
      if (y == ymax) {
        --y;
      } else if (y == ymin) {
        ++y;
      }
    } else if (run.mode == DiffusionMode::kFalling) {
      if (x >= picture.width - 1) {
        --x;
      } else if (x <= 1) {
        ++x;
      }
      if (y < ymin) ++y;
    }
  }

  void stick(int x, int y) {
    // Colour 0 is left out because alone would take such a particle for an empty pixel. With a
    // color_shift of 5, five particles take colour 1 and the next five colour 2, and no random
    // number is spent on colours.
    put(x, y, run.color_shift ? color : random_below(random, kColors - 1) + 1);
    if (run.color_shift && --count == 0) {
      color = (color + 1) % kColors;
      if (color == 0) color = 1;
      count = run.color_shift;
    }
  }

  // Grows the bounds of release after a particle stuck at (x, y); false
  // when the aggregate is done.
  bool grow(int x, int y) {
    switch (run.mode) {
      case DiffusionMode::kCentral:
        if (x + run.border > xmax || x - run.border < xmin ||
            y - run.border < ymin || y + run.border > ymax) {
          // The box grows to the screen's edge, and the drawing ends
          // there.
          if (ymin != 0) {
            --ymin;
            ++ymax;
          }
          if (xmin != 0) {
            --xmin;
            ++xmax;
          }
          if (ymin == 0 || xmin == 0) return false;
        }
        return true;
      case DiffusionMode::kFalling:
        // At height 240 and border 10 the line starts at 230; a particle stuck at y = 238 gives
        // 228 < 230, so the line rises to 229.
        if (y - run.border < ymin) --ymin;
        return ymin != 0;
      case DiffusionMode::kCage: {
        // r is a squared distance from the centre. With border 10, a particle stuck 100 pixels out
        // shrinks radius to 110, which release halves to a circle 55 pixels out.
        double dx = x - picture.width / 2.0, dy = y - picture.height / 2.0;
        float r = static_cast<float>(dx * dx + dy * dy);
        const double border = run.border;
        if (r <= border * border) return false;
        while ((radius - run.border) * (radius - run.border) > r) --radius;
        return true;
      }
    }
    return false;
  }
};

}  // namespace

IndexPicture draw_diffusion(const DiffusionRun& run, int width, int height) {
  Aggregate a{run, blank_picture(width, height), run.random};
  a.count = run.color_shift;
  a.seed();
  int64_t steps = 0;
  while (true) {
    int x, y;
    a.release(x, y);
    while (a.alone(x, y)) {
      // The limit covers the moves of all particles together, not of each one.
      if (++steps > run.most_steps) return a.picture;
      a.keep_in(x, y);
      x += random_below(a.random, 3) - 1;
      y += random_below(a.random, 3) - 1;
    }
    a.stick(x, y);
    if (!a.grow(x, y)) return a.picture;
  }
}
