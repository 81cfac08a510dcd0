/*
 * Turns an escape into a colour index by three separate routes: the outside= rule, the angular
 * sector of z, or the continuous potential. The orbit rules truncate toward zero and then pass
 * through within_counts, which fmod and the fixed number bypass. The potential route is a chain,
 * where potential_of reduces the escape to one float and potential_index_at maps that float to an
 * index. No state is kept between calls.
 */
#include "fractint/outside_color.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "base/float32.h"
#include "fractint/fractint_long.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The orbit rules stay within the counts' indices.
int64_t within_counts(int64_t index, const OutsideRule& rule, int32_t maxiter) {
  return index <= 0 || index > maxiter ? rule.out_of_range : index;
}

// Fractint's single-precision potential of an escape: 0 when it does not
// reach the smallest normal float.
float potential_of(int64_t count, double x, double y) {
  double magnitude = x * x + y * y;
  // Written as a negation so that a NaN magnitude also ends here; past this line the logarithm is
  // positive.
  if (!(magnitude > 1)) return 0;
  // Past 2^-2000 every value underflows alike.
  int exponent = static_cast<int>(std::min<int64_t>(count + 2, 2000));
  double p = std::ldexp(std::log(magnitude), -exponent);
  return p > FLT_MIN ? to_float32(p) : 0.0f;
}

}  // namespace

int64_t outside_index(const OutsideRule& rule, int64_t count, double x,
                      double y, int32_t maxiter, double value,
                      double proximity) {
  switch (rule.kind) {
    case OutsideRule::Kind::kIter:
      return count;
    case OutsideRule::Kind::kReal:
      return within_counts(count + static_cast<int64_t>(x) + 7, rule, maxiter);
    case OutsideRule::Kind::kImag:
      return within_counts(count + static_cast<int64_t>(y) + 7, rule, maxiter);
    case OutsideRule::Kind::kMult:
      if (y == 0) return within_counts(count, rule, maxiter);
      return within_counts(static_cast<int64_t>(count * (x / y)), rule,
                           maxiter);
    // The sum is truncated once: 2.5 and -0.75 add 1, where truncating each part would add 2.
    case OutsideRule::Kind::kSumm:
      return within_counts(count + static_cast<int64_t>(x + y), rule, maxiter);
    case OutsideRule::Kind::kAtan:
      return within_counts(static_cast<int64_t>(std::fabs(
                               std::atan2(y, x) * rule.atan_colors / kPi)),
                           rule, maxiter);
    case OutsideRule::Kind::kFmod:
      return fractint_long(value * 256 / proximity);
    case OutsideRule::Kind::kTdis:
      return within_counts(fractint_long(value), rule, maxiter);
    case OutsideRule::Kind::kNumber:
      return rule.number;
  }
  return count;
}

// At 16 the dividing line lies at 22.5 degrees, and reflecting about it takes the cosine and sine
// of twice that angle.
DecompFold decomp_fold(int sectors) {
  double half = kPi / (sectors / 2);
  double quarter = kPi / (sectors / 4);
  return DecompFold{std::tan(half), std::cos(quarter), std::sin(quarter)};
}

int decomp_index(int32_t sectors, double x, double y) {
  if (sectors == 2) return y < 0 ? 2 : 1;
  int s = (y < 0 ? 2 : 0) + (x < 0 ? 1 : 0);
  x = std::fabs(x);
  y = std::fabs(y);
  if (sectors >= 8) {
    s *= 2;
    if (x < y) {
      ++s;
      std::swap(x, y);
    }
  }
  // Each fold needs 0 <= y <= x, which the octant swap establishes and the reflection preserves.
  for (int at = 16; at <= sectors && at <= 256; at *= 2) {
    s *= 2;
    DecompFold fold = decomp_fold(at);
    if (x * fold.tan < y) {
      ++s;
      double folded_x = x * fold.cos + y * fold.sin;
      y = x * fold.sin - y * fold.cos;
      x = folded_x;
    }
  }
  // Reflected binary: each set bit turns the sectors below it around.
  int k = 0;
  // Decodes from the lowest bit up: the third quadrant has s = 3, so k goes 0, 1, 2 and the index
  // is 3.
  for (int i = 1; s > 0; ++i, s /= 2) {
    if (s % 2 == 1) k = (1 << i) - 1 - k;
  }
  if (sectors > 256) return k / 2;
  return sectors < 256 ? k + 1 : k;
}

int potential_index_at(const Potential& potential, float p) {
  float value;
  if (p > 0) {
    float root = to_float32(std::sqrt(static_cast<double>(p)));
    value = to_float32(potential.level - root * potential.slope - 1.0);
  } else {
    value = to_float32(potential.level - 1.0);
  }
  // Both bounds are applied before the cast, so a steep slope's large negative value becomes 1.
  if (value < 1.0f) value = 1.0f;
  // A level above 256 would not fit an int; every such value gives 255.
  if (value >= 256.0f) return 255;
  return static_cast<int>(value);
}

int potential_index(const Potential& potential, int64_t count, double x,
                    double y) {
  return potential_index_at(potential, potential_of(count, x, y));
}
