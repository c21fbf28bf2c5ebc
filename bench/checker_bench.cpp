// Checking a 100-board world, as `tessaly-world check` does: load, decode every board, check.
#include <benchmark/benchmark.h>

#include <string>

#include "checker/check_world.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "scratch_files.h"
#include "state/game.h"

namespace tessaly::bench {
namespace {

void CheckEachTime(benchmark::State& state, const std::string& world) {
  HeadlessPlatform platform;
  std::size_t findings = 0;
  for (auto _ : state) {
    auto game = MakeGame(platform.seams());
    if (const Status loaded = LoadWorld(*game, world); !loaded) {
      state.SkipWithError(loaded.reason().c_str());
      break;
    }
    findings = CheckWorld(*game).size();
  }
  state.counters["findings"] = static_cast<double>(findings);
}

// The largest world: 100 full boards whose 254 objects share one program.
void BM_CheckLargestWorld(benchmark::State& state) {
  CheckEachTime(state, Scratch().largestWorld);
}
BENCHMARK(BM_CheckLargestWorld)->Unit(benchmark::kMillisecond);

// 100 full boards of objects whose programs all differ, each messaging its neighbour and all
// the others: every program and every message is looked at.
void BM_CheckDistinctProgramsWorld(benchmark::State& state) {
  CheckEachTime(state, Scratch().distinctWorld);
}
BENCHMARK(BM_CheckDistinctProgramsWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
