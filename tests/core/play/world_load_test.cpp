// Loads requested from inside a tick: one loop, and a tick interrupted by a successful
// load does not go on.
#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "play/game_tick.h"
#include "play/main_loop.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using testing::TestGame;

// A world whose title board holds a conveyor (no behaviour) that counts down every tick.
std::string WriteWorld(const std::filesystem::path& dir) {
  testing::FixtureWorld world;
  testing::FixtureBoard& title = world.AddBoard("Second world");
  testing::FixtureCreature conveyor;
  conveyor.x = 5;
  conveyor.y = 5;
  // Loading sets Cyclesleft to this cycle, so in the tests below a value of 3 means the conveyor
  // has not acted since the load, and 2 means it has counted down once.
  conveyor.cycle = 3;
  title.AddCreatureOn(kClockwise, 0x0E, conveyor);
  const auto path = dir / "second.qor";
  world.WriteTo(path);
  return path.string();
}

TEST(WorldLoad, WOnTheTitleLoadsAndAbandonsTheRestOfTheTick) {
  TestGame t;
  Game& game = *t.game;
  t.platform.dialogAnswers = {WriteWorld(testing::ScratchDir())};
  const long loadsBefore = game.loop.loads;
  KeyDown(game, 'W');
  KeyDown(game, 'S');  // a later command key of the same tick
  // The 3 differs from the 5 checked after the tick, so that 5 must have been set during the tick
  // and cannot be a leftover.
  game.loop.Speed = 3;
  GameTick(game);
  EXPECT_EQ(game.loop.loads, loadsBefore + 1);
  EXPECT_EQ(game.board(1).BoardName, "Second world");
  EXPECT_EQ(game.loop.Speed, 5) << "S was not handled after the load";
  const int slot = game.CreatureAt(1).Get(5, 5);
  ASSERT_NE(slot, 0);
  EXPECT_EQ(game.creature(1, slot).Cyclesleft, 3) << "the new world's creatures did not act";
}

TEST(WorldLoad, PlayCarriesOnInTheSameLoopAfterAWLoad) {
  TestGame t;
  Game& game = *t.game;
  t.platform.dialogAnswers = {WriteWorld(testing::ScratchDir())};
  KeyDown(game, 'W');
  while (game.loop.ticks < 1) RunPass(game);
  // W is released before the passes that are measured, so that they run with no load key held.
  KeyUp(game, 'W');
  const int slot = game.CreatureAt(1).Get(5, 5);
  ASSERT_NE(slot, 0);
  const auto sleepsBefore = t.platform.sleeps.size();
  RunPass(game);
  RunPass(game);
  // Two passes ran, yet the conveyor counted down just once, from 3 to 2, while both passes slept.
  EXPECT_EQ(game.loop.ticks, 2);
  EXPECT_EQ(game.creature(1, slot).Cyclesleft, 2);
  EXPECT_EQ(t.platform.sleeps.size(), sleepsBefore + 2);
  EXPECT_EQ(t.platform.sleeps.back(), 50);
}

TEST(WorldLoad, ARefusedLoadLetsTheTickGoOn) {
  TestGame t;
  Game& game = *t.game;
  const auto bad = testing::ScratchDir() / "bad.qor";
  // At 600 bytes the file is longer than the 512-byte header, so it is refused for its content and
  // not for being short.
  testing::WriteBytes(bad, std::vector<std::uint8_t>(600, 1));
  t.platform.dialogAnswers = {bad.string()};
  // Currentinst taking over this 4 is the evidence that the tick still reached the creatures after
  // the refusal.
  testing::PutCreature(game, 1, 2, kClockwise, 10, 10).Pointer = 4;
  KeyDown(game, 'W');
  GameTick(game);
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "File Error");
  EXPECT_EQ(game.creature(1, 2).Currentinst, 4);
  EXPECT_GT(t.platform.presents, 0);
}

}  // namespace
}  // namespace tessaly
