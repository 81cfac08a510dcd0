/*
 * Draws a Julia set by following square roots backwards from the two fixed points of z^2 + c. A
 * queue holds the points still to be refined: each step takes one, counts a hit on its pixel and
 * queues its preimages, w and -w with w = sqrt(z - c). A pixel that is full queues nothing, which
 * lets the queue run dry; the limit on steps ends the drawing otherwise.
 */
#include "drawing/inverse_julia.h"

#include <cmath>
#include <deque>

#include "drawing/screen_map.h"

namespace {

// The points waiting to be refined.
constexpr size_t kQueueSize = 32768;

struct Complex {
  double re = 0, im = 0;
};

// The principal square root, as Fractint takes it.
Complex root(Complex z) {
  if (z.re == 0.0 && z.im == 0.0) return {};
  // The modulus of the root is the fourth root of re^2 + im^2: for z = -4 that is 16, 4, 2, and
  // half the angle pi is pi/2, giving 2i.
  double mag = std::sqrt(std::sqrt(z.re * z.re + z.im * z.im));
  double theta = std::atan2(z.im, z.re) / 2;
  return {mag * std::cos(theta), mag * std::sin(theta)};
}

// Points are kept in single precision.
struct Stored {
  float re, im;
};

class Queue {
 public:
  explicit Queue(InverseOrder order) : fifo_(order == InverseOrder::kBreadth) {}

  bool empty() const { return points_.empty(); }
  size_t free() const { return kQueueSize - points_.size(); }
  void add(Complex z) {
    // A full queue drops the point silently.
    if (free() == 0) return;
    points_.push_back({static_cast<float>(z.re), static_cast<float>(z.im)});
  }
  // The queue must not be empty; the drawing loop tests that before each call.
  Complex take() {
    Stored s;
    if (fifo_) {
      s = points_.front();
      points_.pop_front();
    } else {
      s = points_.back();
      points_.pop_back();
    }
    return {s.re, s.im};
  }

 private:
  bool fifo_;
  std::deque<Stored> points_;
};

}  // namespace

IndexPicture draw_inverse_julia(InverseJuliaRun run, const Corners& corners,
                                int width, int height) {
  IndexPicture picture = blank_picture(width, height);
  const ScreenMap map = screen_map(corners, width, height);
  const Complex c{run.c_re, run.c_im};
  // The fixed points solve z^2 - z + c = 0, so they are (1 + s) / 2 and (1 - s) / 2 with s =
  // sqrt(1 - 4c). For c = 0 they are 1 and 0.
  Complex s = root({1 - 4 * c.re, -4 * c.im});
  Complex beta1{(1 + s.re) / 2, s.im / 2}, beta2{(1 - s.re) / 2, -s.im / 2};
  Queue queue(run.order);
  // Depth-first takes the point added last, so this order begins with beta1 and kDepthLeft with
  // beta2.
  if (run.order == InverseOrder::kDepthRight) {
    queue.add(beta2);
    queue.add(beta1);
  } else {
    queue.add(beta1);
    queue.add(beta2);
  }
  for (int64_t step = 0; !queue.empty() && step < run.most_steps; ++step) {
    Complex z = queue.take();
    int32_t col = c_int(map.a * z.re + map.b * z.im + map.e);
    int32_t row = c_int(map.c * z.re + map.d * z.im + map.f);
    Complex w = root({z.re - c.re, z.im - c.im});
    Complex minus{-w.re, -w.im};
    // Drawn on every step, even when the point is on the screen and the number goes unused;
    // drawing it only when needed would shift all later choices.
    bool plus = next_random(run.random) % 2 != 0;
    // Row 0 and column 0 count as off the screen. Such a point is replaced by one preimage, so it
    // never lengthens the queue.
    if (col < 1 || row < 1 || col >= width || row >= height) {
      queue.add(plus ? w : minus);
      continue;
    }
    uint8_t& pixel = picture.indices[static_cast<size_t>(row) * width + col];
    if (pixel >= run.most_hits) continue;
    ++pixel;
    switch (run.order) {
      case InverseOrder::kBreadth:
        queue.add(w);
        queue.add(minus);
        break;
      case InverseOrder::kDepthLeft:
        // With one place left, only the preimage to be followed next is kept.
        if (queue.free() > 1) queue.add(w);
        queue.add(minus);
        break;
      case InverseOrder::kDepthRight:
        if (queue.free() > 1) queue.add(minus);
        queue.add(w);
        break;
    }
  }
  return picture;
}
