/*
 * Pins next_random to fixed sequences from two starting states, kUnseededState and 0, drawing
 * repeatedly from one state.
 */
#include "drawing/fractint_random.h"

#include <gtest/gtest.h>

TEST(FractintRandom, GivesTheCLibrarysNumbers) {
  RandomState unseeded{kUnseededState};
  for (int expected : {41, 18467, 6334, 26500, 19169}) {
    EXPECT_EQ(next_random(unseeded), expected);
  }
  RandomState zero{0};
  EXPECT_EQ(next_random(zero), 38);
}
