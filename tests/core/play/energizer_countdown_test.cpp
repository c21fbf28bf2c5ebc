// The energizer over the whole of its run, through the game tick: taken, counted down to
// 0 on the running ticks, and the player open to harm again once it has run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "format/catalogue.h"
#include "play/game_tick.h"
#include "state/keyboard.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::PutCreature;
using testing::PutTile;
using testing::TestGame;
using testing::TickWith;

// East of the player (30, 12): an energizer, then two harmful creatures without behaviour.
struct EnergizerRow {
  EnergizerRow() : game(*t.game) {
    t.Play();
    PutTile(game, 1, 31, 12, kEnergizer, 0x05);
    for (int slot : {2, 3}) PutCreature(game, 1, slot, kSegment, 30 + slot, 12).Harmful = true;
  }
  TestGame t;
  Game& game;
};

TEST(Energizer, RunsOutAfterFiftyRunningTicksAndThePlayerIsHurtAgain) {
  EnergizerRow row;
  Game& game = row.game;
  TickWith(game, {kKeyRight});
  ASSERT_EQ(game.player().Xloc, 31);
  EXPECT_EQ(game.header.EnergizerTime, 49) << "set to 50, and this tick counts too";

  // Energized, the player walks through the first creature unharmed.
  TickWith(game, {kKeyRight});
  ASSERT_EQ(game.player().Xloc, 32);
  EXPECT_EQ(game.state.health, 100);

  std::vector<int> times;
  for (int tick = 0; tick < 50; ++tick) {
    GameTick(game);
    times.push_back(game.header.EnergizerTime);
  }
  std::vector<int> expected(50, 0);
  for (int i = 0; i < 48; ++i) expected[static_cast<std::size_t>(i)] = 47 - i;
  EXPECT_EQ(times, expected) << "down by one a tick to 0, and no further";
  EXPECT_EQ(game.player().Color, 31);

  row.t.platform.positionsPlayed.clear();
  TickWith(game, {kKeyRight});
  EXPECT_EQ(game.player().Xloc, 33);
  EXPECT_EQ(game.state.health, 90) << "the second creature hurts";
  const std::vector<int> sounds = row.t.Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 'Z'), 1) << "and is heard";
}

}  // namespace
}  // namespace tessaly
