// Rendering one device buffer of the effects module, against the 11.6 ms that 512 frames
// last: the audio thread must finish far inside that.
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/module_player.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

void RenderBuffer(benchmark::State& state, int position) {
  audio::ModulePlayer player;
  if (player.Load((testing::BinaryDir() / "soundfx.it").string()) != 0) {
    state.SkipWithError("soundfx.it is missing");
    return;
  }
  player.Play(position);
  std::vector<float> buffer(2 * 512);
  for (auto _ : state) {
    player.Render(buffer.data(), 512);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}

void BM_RenderHeldTone(benchmark::State& state) {
  RenderBuffer(state, 72);  // the highest tone: the most resampling
}
BENCHMARK(BM_RenderHeldTone);

// Replaying the effect every buffer also measures starting a position.
void BM_StartAndRenderEffect(benchmark::State& state) {
  audio::ModulePlayer player;
  if (player.Load((testing::BinaryDir() / "soundfx.it").string()) != 0) {
    state.SkipWithError("soundfx.it is missing");
    return;
  }
  std::vector<float> buffer(2 * 512);
  for (auto _ : state) {
    player.Play('V');
    player.Render(buffer.data(), 512);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_StartAndRenderEffect);

}  // namespace
}  // namespace tessaly
