// Arriving on a board that the load left to be decoded when first entered (the hundredth
// board of a full world): the arrival must survive that board's decoding.
#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "play/file_commands.h"
#include "play/game_tick.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {
namespace {

using testing::TickWith;

// 100 boards; play starts on board 2 with a passage east of the player and a west exit, both
// to board 100, whose stored player stands at (40, 20) and whose passage lies at (10, 5).
std::string WriteFullWorld(int playerX) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  FixtureBoard& start = world.AddBoard("Start");
  start.PlacePlayer(playerX, 12);
  start.enterX = 50;  // so the entry pause is not in the way
  start.exitWest = 99;
  start.AddCreatureOn(kPassage, 0x1F, FixtureCreature::At(31, 12).WithParameters(0, 0, 99));
  for (int b = 3; b <= 99; ++b) world.AddBoard("Filler");
  FixtureBoard& last = world.AddBoard("Last");
  last.PlacePlayer(40, 20);
  last.SetTile(10, 5, kPassage, 0x1F);
  const auto path = ScratchDir() / "full.qor";
  world.WriteTo(path);
  return path.string();
}

void Start(TestGame& t, const std::string& path) {
  t.platform.dialogAnswers = {path};
  ASSERT_TRUE(LoadWorldCommand(*t.game));
  ASSERT_FALSE(t.game->board(100).Loaded) << "the fixture no longer has an undecoded board";
  TickWith(*t.game, {'P'});
  ASSERT_EQ(t.game->state.CurrentBoard, 2);
}

TEST(UndecodedBoard, APassageLeadsToItsMatchingPassage) {
  TestGame t;
  Start(t, WriteFullWorld(30));
  TickWith(*t.game, {kKeyRight});
  ASSERT_EQ(t.game->state.CurrentBoard, 100);
  EXPECT_EQ(t.game->player().Xloc, 10);
  EXPECT_EQ(t.game->player().Yloc, 5);
  EXPECT_EQ(t.game->board(100).ElementGrid(10, 5), kPlayer);
  EXPECT_EQ(t.game->board(100).ElementGrid(40, 20), kEmpty) << "the stored player's tile";
}

TEST(UndecodedBoard, AnExitLeadsToTheFarEdge) {
  TestGame t;
  Start(t, WriteFullWorld(1));
  TickWith(*t.game, {kKeyLeft});
  ASSERT_EQ(t.game->state.CurrentBoard, 100);
  EXPECT_EQ(t.game->player().Xloc, 60);
  EXPECT_EQ(t.game->player().Yloc, 12);
  EXPECT_EQ(t.game->board(100).ElementGrid(60, 12), kPlayer);
}

}  // namespace
}  // namespace tessaly::testing
