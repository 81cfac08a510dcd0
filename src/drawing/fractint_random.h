// Fractint's random numbers: the C library generator it was built with.
#ifndef VINTAREX_DRAWING_FRACTINT_RANDOM_H_
#define VINTAREX_DRAWING_FRACTINT_RANDOM_H_

#include <cstdint>

/// The largest number the generator gives.
constexpr int kRandomMax = 32767;

/// The state a picture is drawn from when its entry gives no seed: that
/// of a program that never seeded its generator.
constexpr uint32_t kUnseededState = 1;

/// The generator's state; srand(seed) makes it `seed`.
struct RandomState {
  uint32_t state = 1;
};

/// The next number, 0 to 32767: bits 16 to 30 of the state after a step.
inline int next_random(RandomState& random) {
  random.state = random.state * 214013u + 2531011u;
  return static_cast<int>((random.state >> 16) & 0x7fff);
}

#endif  // VINTAREX_DRAWING_FRACTINT_RANDOM_H_
