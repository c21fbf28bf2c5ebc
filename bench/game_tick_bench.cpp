// A game tick must fit easily inside the 50 ms a pass sleeps at the default speed, even
// on a board whose 255 slots are all in use.
#include <benchmark/benchmark.h>

#include "engine/game_tick.h"
#include "support/board_setup.h"
#include "world/catalogue.h"

static void BM_GameTickFullBoard(benchmark::State& state) {
  tessaly::testing::TestGame t;
  t.Play();
  tessaly::Game& game = *t.game;
  for (int slot = 2; slot <= tessaly::kSlotCount; ++slot)
    tessaly::testing::PutCreature(game, 1, slot, tessaly::kSegment, 1 + slot % 60, 1 + slot / 60);
  for (auto _ : state) tessaly::GameTick(game);
}
BENCHMARK(BM_GameTickFullBoard)->Unit(benchmark::kMicrosecond);
