// What an orbit computes on the way to its next iteration: the next state
// matters only where the orbit goes on, so a choice made by a condition
// under which it stops is, there, always its other branch.
#ifndef VINTAREX_OUTPUT_GOING_ON_H_
#define VINTAREX_OUTPUT_GOING_ON_H_

#include "formula/orbit.h"

/// An orbit whose next state and orbit value are those it has where it
/// goes on.
struct GoingOn {
  // `orbit` with each value of its next state rewritten, every choice by a
  // condition whose negative values stop the orbit taken as its other
  // branch; the nodes of the orbit value where it stops are kept.
  Orbit orbit;
  // The orbit value where the orbit goes on, rewritten likewise.
  int x = 0, y = 0;
};

/// The next state and orbit value of `orbit` where it goes on: the same
/// values wherever its proceed is 1, in no more operations.
GoingOn going_on(const Orbit& orbit);

#endif  // VINTAREX_OUTPUT_GOING_ON_H_
