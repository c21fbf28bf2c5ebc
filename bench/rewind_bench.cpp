// The rewind history's cost: what keeping it adds to a tick on the busy board (the goal is a
// tenth at most), the memory a minute of it takes on the largest world with a board change
// at every key frame (the goal is 64 MB), and the time one step back takes there.
#include <benchmark/benchmark.h>

#include "fixtures/busy_world.h"
#include "headless/headless.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/rewind_history.h"
#include "play/world_reader.h"
#include "scratch_files.h"
#include "state/keyboard.h"

namespace tessaly::bench {
namespace {

struct BusyPasses {
  explicit BusyPasses(bool keepHistory) : game(MakeGame(platform.seams())) {
    if (!StartBusyPlay(*game, Scratch().busyWorld)) std::abort();
    if (keepHistory) platform.onEventsHandled = [this] { history.PassStarting(*game); };
  }
  // One tick as a frontend runs it: two passes.
  void Tick() {
    RunPass(*game);
    RunPass(*game);
  }
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
  RewindHistory history;
};

// The two passes of a busy tick, with and without the history: the difference is its cost.
void BM_BusyTickPasses(benchmark::State& state) {
  BusyPasses busy(state.range(0) != 0);
  for (auto _ : state) busy.Tick();
  state.counters["history"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BusyTickPasses)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The largest world played for a minute at the fastest speed (3,000 ticks), moving to the
// next board at every key frame, so that each key frame keeps a board of its own that
// changed: the history's memory at the end.
struct LargestWithHistory {
  LargestWithHistory() : game(MakeGame(platform.seams())) {
    platform.onEventsHandled = [this] { history.PassStarting(*game); };
    StartUp(*game);
    if (!LoadWorld(*game, Scratch().largestWorld)) std::abort();
    game->loop.Speed = 1;
    KeyDown(*game, 'P');
    RunPass(*game);
    RunPass(*game);
    KeyUp(*game, 'P');
    if (game->state.Mode != kModePlaying) std::abort();
  }
  void PlayAMinute() {
    const long ticks = TicksPerMinute(1);
    for (long i = 0; i < ticks; ++i) {
      if (i % (RewindHistory::kPassesPerKeyFrame / 2) == 0)
        game->state.PendingBoard = static_cast<std::int16_t>(1 + (i / 32) % kBoardCount);
      RunPass(*game);
      RunPass(*game);
    }
  }
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
  RewindHistory history;
};

void BM_HistoryOfAMinuteOnTheLargestWorld(benchmark::State& state) {
  double megabytes = 0;
  for (auto _ : state) {
    LargestWithHistory largest;
    largest.PlayAMinute();
    megabytes = static_cast<double>(largest.history.MemoryBytes()) / (1 << 20);
  }
  state.counters["MB"] = megabytes;
}
BENCHMARK(BM_HistoryOfAMinuteOnTheLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(1);

// One step back on the largest world, the history a minute long.
void BM_StepBackOnTheLargestWorld(benchmark::State& state) {
  LargestWithHistory largest;
  largest.PlayAMinute();
  for (auto _ : state) {
    if (largest.history.StepBack(*largest.game, 1) != 1) {
      state.SkipWithError("the history ran out");
      break;
    }
  }
}
BENCHMARK(BM_StepBackOnTheLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace tessaly::bench
