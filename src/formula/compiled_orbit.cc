/*
 * Compiles an orbit's nodes into register code and runs points through it. compile_orbit() sorts
 * the nodes into a start, run once for each point, and a step, run at each iteration, and notes
 * the registers where their results are found. Running a point sets the inputs, runs the start and
 * moves the state to its first values; after that each step's code runs, its results are read, and
 * the state moves last. All of this works on one OrbitRegisters, which a caller can use again for
 * the next point.
 */
#include "formula/compiled_orbit.h"

#include <algorithm>

namespace {

// Whether node k reads the state, itself or through its operands; the
// nodes come after their operands.
std::vector<char> state_dependent(const std::vector<Node>& nodes) {
  // One pass is enough, as an operand's flag is final before a node that uses it is reached. An
  // input below kFirstState keeps 0.
  std::vector<char> varies(nodes.size(), 0);
  for (size_t k = 0; k < nodes.size(); ++k) {
    const Node& node = nodes[k];
    if (node.op == Op::kInput) {
      varies[k] = node.input >= kFirstState;
      continue;
    }
    for (int j = 0; j < operand_count(node.op); ++j) {
      if (varies[node.args[j]]) varies[k] = 1;
    }
  }
  return varies;
}

void move_state(const std::vector<int32_t>& from,
                const std::vector<int32_t>& to, OrbitRegisters& r) {
  // Every next value is read before any state register is written: a
  // next value may be a state value itself.
  double* values = r.values.data();
  // For (a, c) <- (c, a) from (1, 2), copying in place would give (2, 2) instead of (2, 1).
  // `moved` must already have a slot for each state value.
  for (size_t i = 0; i < from.size(); ++i) r.moved[i] = values[from[i]];
  for (size_t i = 0; i < to.size(); ++i) values[to[i]] = r.moved[i];
}

}  // namespace

CompiledOrbit compile_orbit(const Orbit& orbit,
                            const std::vector<int>& also_start,
                            const std::vector<int>& also_step) {
  const std::vector<Node>& nodes = orbit.nodes;
  const int32_t state_count = static_cast<int32_t>(orbit.start.size());
  const RegisterLayout layout =
      RegisterLayout::of_nodes(nodes, kFirstState + state_count);
  CompiledOrbit c;
  c.initial = initial_registers(nodes, layout);
  auto reg = [&](int node) { return layout.of(nodes, node); };

  // The iteration's nodes, split into those of the point alone, which
  // the start computes once, and those of the state.
  std::vector<char> iteration(nodes.size(), 0);
  std::vector<int> iteration_roots = orbit.next;
  iteration_roots.insert(iteration_roots.end(),
                         {orbit.proceed, orbit.final_x, orbit.final_y});
  // A negative stop_count means that the orbit has no count of its own, so there is no node to
  // mark.
  if (orbit.stop_count >= 0) iteration_roots.push_back(orbit.stop_count);
  iteration_roots.insert(iteration_roots.end(), also_step.begin(),
                         also_step.end());
  for (int root : iteration_roots) mark_operands(nodes, root, iteration);
  const std::vector<char> varies = state_dependent(nodes);

  std::vector<char> start(nodes.size(), 0);
  std::vector<int> start_roots = orbit.start;
  start_roots.insert(start_roots.end(),
                     {orbit.start_escape, orbit.start_x, orbit.start_y});
  start_roots.insert(start_roots.end(), also_start.begin(), also_start.end());
  for (int root : start_roots) mark_operands(nodes, root, start);
  std::vector<char> step(nodes.size(), 0);
  // What the iteration needs of the point alone joins the start and stays in its register for
  // every step to read. A node of the state can be in both lists, when the start needs it too,
  // with the state at 0.
  for (size_t k = 0; k < nodes.size(); ++k) {
    if (!iteration[k]) continue;
    (varies[k] ? step : start)[k] = 1;
  }
  c.start = lower_nodes(nodes, layout, start);
  c.step = lower_nodes(nodes, layout, step);

  for (int32_t i = 0; i < state_count; ++i) c.state.push_back(kFirstState + i);
  for (int n : orbit.start) c.start_values.push_back(reg(n));
  for (int n : orbit.next) c.next_values.push_back(reg(n));
  c.proceed = reg(orbit.proceed);
  c.final_x = reg(orbit.final_x);
  c.final_y = reg(orbit.final_y);
  c.stop_count = orbit.stop_count >= 0 ? reg(orbit.stop_count) : -1;
  c.start_escape = reg(orbit.start_escape);
  c.start_x = reg(orbit.start_x);
  c.start_y = reg(orbit.start_y);
  // An operation that no root reaches has a register but is not computed, so a caller that wants
  // to read one must name it in also_start or also_step.
  for (size_t k = 0; k < nodes.size(); ++k) {
    c.registers.push_back(reg(static_cast<int>(k)));
  }
  return c;
}

// `r` may still hold the values of an earlier point, since the point and the state are set anew
// before the code runs.
void run_start(const CompiledOrbit& orbit, double x, double y,
               OrbitRegisters& r) {
  double* values = r.values.data();
  values[kPointX] = x;
  values[kPointY] = y;
  // The start reads the state as 0, as the first evaluation of every node
  // does.
  for (int32_t s : orbit.state) values[s] = 0;
  run_code(orbit.start, values);
}

void move_on(const CompiledOrbit& orbit, OrbitRegisters& r, bool from_start) {
  move_state(from_start ? orbit.start_values : orbit.next_values, orbit.state,
             r);
}

OrbitRegisters orbit_registers(const CompiledOrbit& orbit) {
  OrbitRegisters r;
  r.values = orbit.initial;
  // `moved` is sized for this orbit's state, so registers made for one orbit do not fit another.
  r.moved.assign(orbit.state.size(), 0.0);
  return r;
}

void start_orbit(const CompiledOrbit& orbit, double x, double y,
                 OrbitRegisters& r) {
  run_start(orbit, x, y, r);
  move_on(orbit, r, true);
}

OrbitStep step_orbit(const CompiledOrbit& orbit, OrbitRegisters& r) {
  run_code(orbit.step, r.values.data());
  const double* values = r.values.data();
  // Read before the state moves: z may be a state value.
  // A proceed that is not a number goes on, as run_orbit() reads it.
  OrbitStep s{!(values[orbit.proceed] < 0.5), values[orbit.final_x],
              values[orbit.final_y]};
  move_state(orbit.next_values, orbit.state, r);
  return s;
}

OrbitStop run_orbit(const CompiledOrbit& orbit, double x, double y,
                    int32_t maxiter, OrbitRegisters& r) {
  double* values = r.values.data();
  values[kPointX] = x;
  values[kPointY] = y;
  for (int32_t s : orbit.state) values[s] = 0;
  run_code(orbit.start, values);
  if (values[orbit.start_escape] >= 0.5) {
    return OrbitStop{true, 1, values[orbit.start_x], values[orbit.start_y]};
  }
  move_state(orbit.start_values, orbit.state, r);
  // With maxiter 1 no iteration runs, and with 5 at most four do. A stop in the first iteration
  // counts 1, as an escape at the start does.
  for (int32_t count = 1; count < maxiter; ++count) {
    run_code(orbit.step, values);
    if (values[orbit.proceed] < 0.5) {
      // A count kept by the orbit itself replaces the loop's, its fraction cut off.
      int32_t counted = orbit.stop_count >= 0
                            ? static_cast<int32_t>(values[orbit.stop_count])
                            : count;
      return OrbitStop{true, counted, values[orbit.final_x],
                       values[orbit.final_y]};
    }
    move_state(orbit.next_values, orbit.state, r);
  }
  return OrbitStop{};
}
