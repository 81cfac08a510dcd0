#include <benchmark/benchmark.h>

#include <cstdio>

#include "colormap/node_reduction.h"
#include "palettes.h"

namespace {

void reduce(benchmark::State& state, const ColorTable& palette) {
  Settings settings;
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    ColorTable table = palette;
    make_colormap(table, settings, sink);
    benchmark::DoNotOptimize(table.nodes);
  }
  std::fclose(sink);
}

void BM_SmoothPaletteOnePass(benchmark::State& state) {
  reduce(state, tent_table());
}
void BM_TwoPasses(benchmark::State& state) {
  reduce(state, raised_tent_table());
}
void BM_AllPassesFail(benchmark::State& state) {
  reduce(state, striped_table());
}

void BM_NoisyPaletteFails(benchmark::State& state) {
  reduce(state, noisy_table(7, 60.0f));
}

}  // namespace

BENCHMARK(BM_SmoothPaletteOnePass);
BENCHMARK(BM_TwoPasses);
BENCHMARK(BM_AllPassesFail);
BENCHMARK(BM_NoisyPaletteFails);
BENCHMARK_MAIN();
