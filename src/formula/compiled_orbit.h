// An orbit program compiled once for the many points it is run from: the
// operations an iteration needs, in the nodes' order, over registers, with
// those that depend on the point alone computed once before the first
// iteration instead of at every one. Each value is computed by the same
// operation on the same operands as run_orbit() computes it, so that every
// orbit and every picture drawn from one is the same to the bit.
#ifndef VINTAREX_FORMULA_COMPILED_ORBIT_H_
#define VINTAREX_FORMULA_COMPILED_ORBIT_H_

#include <cstdint>
#include <vector>

#include "formula/orbit.h"
#include "formula/orbit_eval.h"
#include "formula/register_code.h"

/// An orbit ready to be run: plain data, shared by threads that run it.
struct CompiledOrbit {
  std::vector<double> initial;  // the registers before each point
  // From the point, with the state at 0 as before the first iteration:
  // the start, the first escape's test and z, and every value of the point
  // alone that an iteration reads.
  std::vector<Instruction> start;
  // One iteration, from the point and the state.
  std::vector<Instruction> step;
  std::vector<int32_t> state;  // the state's registers
  std::vector<int32_t> start_values, next_values;
  int32_t proceed = 0, final_x = 0, final_y = 0;
  int32_t stop_count = -1;
  int32_t start_escape = 0, start_x = 0, start_y = 0;
  std::vector<int32_t> registers;  // each node's register
};

/// `orbit` compiled; the start computes the nodes `also_start` as well,
/// and each iteration the nodes `also_step`, each read at its register.
CompiledOrbit compile_orbit(const Orbit& orbit,
                            const std::vector<int>& also_start = {},
                            const std::vector<int>& also_step = {});

/// The values of one orbit as it runs: each thread runs its orbits in
/// registers of its own.
struct OrbitRegisters {
  std::vector<double> values;
  std::vector<double> moved;  // the state's next values, while they move
};

/// Registers for `orbit`.
OrbitRegisters orbit_registers(const CompiledOrbit& orbit);

/// Starts the orbit of the point (x, y): the state before the first
/// iteration. Whether the orbit stops before it is start_escaped().
void start_orbit(const CompiledOrbit& orbit, double x, double y,
                 OrbitRegisters& r);

/// After start_orbit(): whether the orbit stops before its first iteration.
inline bool start_escaped(const CompiledOrbit& orbit, const OrbitRegisters& r) {
  return r.values[orbit.start_escape] >= 0.5;
}

/// The start of the orbit of the point (x, y), the state not moved yet:
/// its values are read first, then move_on(orbit, r, true).
void run_start(const CompiledOrbit& orbit, double x, double y,
               OrbitRegisters& r);

/// One iteration, the state not moved yet: its values are read first,
/// then move_on(orbit, r, false).
inline void run_iteration(const CompiledOrbit& orbit, OrbitRegisters& r) {
  run_code(orbit.step, r.values.data());
}

/// Moves the state on to the values the start or the last iteration gave.
void move_on(const CompiledOrbit& orbit, OrbitRegisters& r, bool from_start);

/// What one iteration gives.
struct OrbitStep {
  bool proceeds = true;  // false: the orbit stops at this iteration
  double x = 0, y = 0;   // z after it
};

/// Runs one iteration and moves the state on, escaped or not.
OrbitStep step_orbit(const CompiledOrbit& orbit, OrbitRegisters& r);

/// What run_orbit() gives for the point (x, y), computed by `orbit`.
OrbitStop run_orbit(const CompiledOrbit& orbit, double x, double y,
                    int32_t maxiter, OrbitRegisters& r);

#endif  // VINTAREX_FORMULA_COMPILED_ORBIT_H_
