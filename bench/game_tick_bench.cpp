// A game tick must be a tiny part of the 50 ms a pass sleeps at the default speed, even on
// a board whose 255 slots are all in use.
#include <benchmark/benchmark.h>

#include "fixtures/busy_world.h"
#include "format/catalogue.h"
#include "headless/headless.h"
#include "play/game_tick.h"
#include "play/make_game.h"
#include "scratch_files.h"
#include "support/board_setup.h"

namespace tessaly::bench {
namespace {

void BM_GameTickFullBoard(benchmark::State& state) {
  testing::TestGame t;
  t.Play();
  Game& game = *t.game;
  for (int slot = 2; slot <= kSlotCount; ++slot)
    testing::PutCreature(game, 1, slot, kSegment, 1 + slot % 60, 1 + slot / 60);
  for (auto _ : state) GameTick(game);
}
BENCHMARK(BM_GameTickFullBoard)->Unit(benchmark::kMicrosecond);

// The busy board as a run of tessaly-run plays it: every creature acts on every tick.
struct BusyGame {
  BusyGame() : game(MakeGame(platform.seams())) {
    if (!StartBusyPlay(*game, Scratch().busyWorld)) std::abort();
  }
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
};

void BM_TickBusyBoard(benchmark::State& state) {
  BusyGame busy;
  for (auto _ : state) GameTick(*busy.game);
  int living = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot)
    living += busy.game->creature(1, slot).Dead ? 0 : 1;
  state.counters["creatures"] = living;
}
BENCHMARK(BM_TickBusyBoard)->Unit(benchmark::kMicrosecond);

// The worst tick: the busy board, and every cell of it drawn afresh, as on entering it.
void BM_WorstTickBusyBoard(benchmark::State& state) {
  BusyGame busy;
  for (auto _ : state) {
    busy.game->DrawnElement.Fill(255);
    GameTick(*busy.game);
  }
}
BENCHMARK(BM_WorstTickBusyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly::bench
