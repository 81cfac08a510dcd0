/*
 * Times one orbit formula run straight from its Orbit and from its compiled form, then whole
 * pictures plotted from it. The first two benchmarks share their points and their limit of 150
 * steps, so their times compare directly. Each builds the formula before its timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "drawing/orbit_pictures.h"
#include "formula/compiled_orbit.h"
#include "formula/orbit_eval.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "fractint/type_orbit.h"

namespace {

// The orbit of space_debris of Fractint's orbits, type mandelfn with sin:
// four transcendental functions an iteration.
const Corners kView = {-3.968, 2.976, 3.968, -2.976, -3.968, -2.976};

Orbit debris_orbit() {
  const fractint::Entry entry = fractint::read_entry_items(
      "space_debris", "type=mandelfn function=sin params=0/0 float=y");
  ColorRule rule;
  return type_orbit(
             type_formula(
                 read_type_entry(entry, read_fractal_type(entry), kView), rule))
      .value();
}

// 100 points of the view, run to the end of their orbits.
template <typename Run>
void run_points(benchmark::State& state, Run run) {
  for (auto _ : state) {
    int stops = 0;
    for (int i = 0; i < 100; ++i) {
      // The points run along a slanted line from (-2, 0.5) at i = 0 to (1.96, -0.49) at i = 99.
      stops += run(-2 + 0.04 * i, 0.5 - 0.01 * i).stopped;
    }
    // Using the sum keeps the optimizer from dropping the orbits.
    benchmark::DoNotOptimize(stops);
  }
}

void BM_OrbitNodeByNode(benchmark::State& state) {
  const Orbit orbit = debris_orbit();
  run_points(state,
             [&](double x, double y) { return run_orbit(orbit, x, y, 150); });
}
BENCHMARK(BM_OrbitNodeByNode)->Unit(benchmark::kMicrosecond);

void BM_OrbitCompiled(benchmark::State& state) {
  const CompiledOrbit orbit = compile_orbit(debris_orbit());
  // Made once and reused by every run, so that setting up registers is not timed.
  OrbitRegisters r = orbit_registers(orbit);
  run_points(state, [&](double x, double y) {
    return run_orbit(orbit, x, y, 150, r);
  });
}
BENCHMARK(BM_OrbitCompiled)->Unit(benchmark::kMicrosecond);

// space_debris's picture at 320x240 on 1 thread and on 4.
void BM_DebrisOrbitPicture(benchmark::State& state) {
  OrbitPictureRun run;
  run.orbit = debris_orbit();
  // With maxiter left at 150 and interval at 1, steps 40 to 149 are plotted, at most 110 hits an
  // orbit.
  run.delay = 40;
  run.color = OrbitColor::kHits;
  DrawControl control;
  control.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Each call compiles the orbit again, so that cost is timed too.
    IndexPicture picture = draw_orbit_picture(run, kView, 320, 240, control);
    benchmark::DoNotOptimize(picture.indices.data());
  }
}
BENCHMARK(BM_DebrisOrbitPicture)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
