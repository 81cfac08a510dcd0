/*
 * Times make_colormap with default settings on four test palettes, each built once outside the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "colormap/node_reduction.h"
#include "colormap/test_palettes.h"

namespace {

void reduce(benchmark::State& state, const Palette& palette) {
  Settings settings;
  for (auto _ : state) {
    // make_colormap appends to the messages, so a new list each time keeps them from piling up
    // across iterations.
    Messages messages;
    ColorMap map = make_colormap(palette, settings, messages);
    // Keeps the result in use, so that the compiler cannot drop the work.
    benchmark::DoNotOptimize(map.nodes.data());
  }
}

void BM_SmoothPaletteOnePass(benchmark::State& state) {
  reduce(state, tent_palette());
}
void BM_TwoPasses(benchmark::State& state) {
  reduce(state, raised_tent_palette());
}
void BM_AllPassesFail(benchmark::State& state) {
  reduce(state, striped_palette());
}

void BM_NoisyPaletteFails(benchmark::State& state) {
  reduce(state, noisy_palette(7, 60.0f));
}

}  // namespace

BENCHMARK(BM_SmoothPaletteOnePass);
BENCHMARK(BM_TwoPasses);
BENCHMARK(BM_AllPassesFail);
BENCHMARK(BM_NoisyPaletteFails);
BENCHMARK_MAIN();
