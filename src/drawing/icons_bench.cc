#include <benchmark/benchmark.h>

#include "drawing/icons.h"

namespace {

// Christmas_Bow of Fractint's icons: 33.5 million points (maxiter 32767)
// of degree 5 at 1024x768, and its view in red and blue for glasses.
const IconParams kBow = {-2.34, 2.2, 0.4, 0.05, 0, 5};
const Corners kBowView = {-1.352, 1.014, 1.352, -1.014, -1.352, -1.014};

void BM_Icon33MillionPoints(benchmark::State& state) {
  for (auto _ : state) {
    IndexPicture picture = draw_icon(kBow, kBowView, 32767, 1024, 768);
    benchmark::DoNotOptimize(picture.indices.data());
  }
}
BENCHMARK(BM_Icon33MillionPoints)->Unit(benchmark::kMillisecond);

// On 1 thread, and on 2: the orbit on one while the other plots.
void BM_Icon3dStereo33MillionPoints(benchmark::State& state) {
  View3d view;
  view.rotation = {0, 0, 0};
  view.perspective = 180;
  view.stereo = 2;
  view.converge = -3;
  const Corners corners = {-2.269619, 1.702214,  2.269619,
                           -1.702214, -2.269619, -1.702214};
  DrawControl control;
  control.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    IndexPicture picture =
        draw_icon_3d(kBow, view, corners, 32767, 1024, 768, control);
    benchmark::DoNotOptimize(picture.indices.data());
  }
}
BENCHMARK(BM_Icon3dStereo33MillionPoints)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
