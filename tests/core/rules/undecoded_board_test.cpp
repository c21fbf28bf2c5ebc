// Arriving on a board that the load left to be decoded when first entered (the hundredth
// board of a full world): the arrival must survive that board's decoding.
#include <gtest/gtest.h>

#include <string>

#include "display/scroll_window.h"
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
// With a teller's text, an object of the start board that acts every second tick says it
// in the second tick of play.
std::string WriteFullWorld(int playerX, const std::string& tellerText = "") {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  FixtureBoard& start = world.AddBoard("Start");
  start.PlacePlayer(playerX, 12);
  start.enterX = 50;  // so the entry pause is not in the way
  start.exitWest = 99;
  start.AddCreatureOn(kPassage, 0x1F, FixtureCreature::At(31, 12).WithParameters(0, 0, 99));
  if (!tellerText.empty())
    start.AddCreatureOn(kObject, 0x0F,
                        FixtureCreature::At(20, 5).WithCycle(2).WithCode(tellerText));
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

// The object of the board being left opens a window in the tick the player leaves: the
// window stays open, drawn over the board entered, and holds the game until it is closed.
TEST(UndecodedBoard, AWindowOpenedAsThePlayerArrivesStaysOpen) {
  TestGame t;
  Start(t, WriteFullWorld(1, "First line\rSecond line\r#end"));
  Game& game = *t.game;
  ASSERT_FALSE(game.state.ScrollOpen) << "the teller spoke too early";
  TickWith(game, {kKeyLeft});
  ASSERT_EQ(game.state.CurrentBoard, 100);
  ASSERT_TRUE(game.board(100).Loaded);
  EXPECT_TRUE(game.state.ScrollOpen);
  const Frame shown = game.screen.FrameAll;
  RedrawTextWindow(game);
  EXPECT_TRUE(shown == game.screen.FrameAll) << "the window is not drawn over the new board";

  TickWith(game, {kKeyLeft});
  EXPECT_TRUE(game.state.ScrollOpen);
  EXPECT_EQ(game.player().Xloc, 60) << "nothing moves while it is open";
  TickWith(game, {kKeyEnter});
  EXPECT_FALSE(game.state.ScrollOpen);
  TickWith(game, {kKeyLeft});
  EXPECT_EQ(game.player().Xloc, 59);
}

}  // namespace
}  // namespace tessaly::testing
