// How a drawing is run: on how many threads, and whom it tells how far it
// has come. The picture is the same whatever either is.
#ifndef VINTAREX_DRAWING_DRAW_CONTROL_H_
#define VINTAREX_DRAWING_DRAW_CONTROL_H_

#include <functional>

/// Told now and then, on the thread that called the drawing, the part of
/// the drawing done, from 0 to 1.
struct Progress {
  std::function<void(double)> report;

  void operator()(double done) const {
    if (report) report(done);
  }
};

/// A point an orbit in space plots; see orbit_3d.h.
struct PlottedPoint;

/// What is told each point an orbit in space plots, when they are asked
/// for.
using PointSink = std::function<void(const PlottedPoint&)>;

/// What a drawing may use, and whom it tells.
struct DrawControl {
  int threads = 1;
  Progress progress;
  // Told each point an orbit in space plots, in order: the orbit is then
  // plotted on the drawing's thread alone.
  const PointSink* plotted = nullptr;
};

#endif  // VINTAREX_DRAWING_DRAW_CONTROL_H_
