// Loading and saving the largest world: 100 full boards of 255 creatures with programs.
#include <benchmark/benchmark.h>

#include "codec/board_decoder.h"
#include "codec/board_encoder.h"
#include "headless/headless.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "scratch_files.h"
#include "state/game.h"

namespace tessaly::bench {
namespace {

void BM_LoadLargestWorld(benchmark::State& state) {
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  StartUp(*game);
  for (auto _ : state) benchmark::DoNotOptimize(LoadWorld(*game, Scratch().largestWorld));
  state.counters["bytes"] = static_cast<double>(game->worldFile.size());
}
BENCHMARK(BM_LoadLargestWorld)->Unit(benchmark::kMillisecond);

// The largest world loaded, with every board decoded so that every board is written.
struct DecodedLargestWorld {
  DecodedLargestWorld() : game(MakeGame(platform.seams())) {
    StartUp(*game);
    loaded = LoadWorld(*game, Scratch().largestWorld);
    for (int b = 1; b <= 100; ++b)
      if (!game->board(b).Loaded) DecodeBoard(*game, b);
  }
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
  Status loaded;
};

void BM_SaveLargestWorld(benchmark::State& state) {
  DecodedLargestWorld world;
  if (!world.loaded) {
    state.SkipWithError(world.loaded.reason().c_str());
    return;
  }
  const std::string target = (Scratch().folder / "saved.sav").string();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSavedGame(*world.game, target));
}
BENCHMARK(BM_SaveLargestWorld)->Unit(benchmark::kMillisecond);

// The save without its file: the bytes alone.
void BM_EncodeLargestWorld(benchmark::State& state) {
  DecodedLargestWorld world;
  if (!world.loaded) {
    state.SkipWithError(world.loaded.reason().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSavedGame(*world.game));
}
BENCHMARK(BM_EncodeLargestWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
