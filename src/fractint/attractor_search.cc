/*
 * Iterates an orbit for the point 0 until it has had time to settle, then looks for a short cycle.
 * Steps feeds each iteration's results back as the next one's inputs, and an escape at any step
 * ends the search with nothing.
 */
#include "fractint/attractor_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "formula/orbit_eval.h"

namespace {

// Runs the orbit's steps, the state held between them.
class Steps {
 public:
  // With every input still 0, this evaluation gives the start values for the point 0; the point's
  // two inputs are not changed later.
  explicit Steps(const Orbit& orbit)
      : o_(orbit), inputs_(kFirstState + orbit.start.size(), 0.0) {
    evaluate_nodes(o_.nodes, inputs_, values_);
    for (size_t i = 0; i < o_.start.size(); ++i) {
      inputs_[kFirstState + i] = values_[o_.start[i]];
      // z starts at 0 wherever the state hands it on.
      if (o_.start[i] == o_.start_x || o_.start[i] == o_.start_y ||
          o_.next[i] == o_.final_x || o_.next[i] == o_.final_y) {
        inputs_[kFirstState + i] = 0;
      }
    }
  }

  // One step: false where it stops.
  bool step() {
    evaluate_nodes(o_.nodes, inputs_, values_);
    if (values_[o_.proceed] < 0.5) return false;
    for (size_t i = 0; i < o_.next.size(); ++i) {
      inputs_[kFirstState + i] = values_[o_.next[i]];
    }
    return true;
  }

  double x() const { return values_[o_.final_x]; }
  double y() const { return values_[o_.final_y]; }

 private:
  const Orbit& o_;
  std::vector<double> inputs_, values_;
};

}  // namespace

std::optional<Attractor> search_attractor(const Orbit& orbit, int32_t maxiter,
                                          double tolerance) {
  Steps steps(orbit);
  // A maxiter of 150 gives 499 steps, and 1000 gives 999.
  for (int32_t k = std::max(maxiter, 500) - 1; k > 0; --k) {
    if (!steps.step()) return std::nullopt;
  }
  double saved_x = steps.x(), saved_y = steps.y();
  // The saved z stays fixed, so a cycle of three fails at 1 and 2 and matches at 3.
  for (int period = 1; period <= 10; ++period) {
    if (!steps.step()) return std::nullopt;
    if (std::fabs(saved_x - steps.x()) < tolerance &&
        std::fabs(saved_y - steps.y()) < tolerance) {
      return Attractor{steps.x(), steps.y(), period};
    }
  }
  return std::nullopt;
}
