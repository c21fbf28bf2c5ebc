// A game quit back to the title, or replaced by another load, leaves nothing behind that
// makes the next game play differently from the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "format/catalogue.h"
#include "play/file_commands.h"
#include "play/game_tick.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/play_world.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using testing::TickWith;

using testing::TestGame;

// Title board 1 with a conveyor; play starts on board 2 at its east edge, whose exit leads
// to board 3, where the stored player stands far from the west edge.
std::string WriteEdgeWorld() {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  testing::FixtureBoard& title = world.AddBoard("Title");
  title.AddCreatureOn(kClockwise, 0x0E, testing::FixtureCreature::At(5, 5).WithCycle(5));
  title.enterX = 2;  // the title's player does not stand on its entry tile
  title.enterY = 2;
  testing::FixtureBoard& start = world.AddBoard("Start");
  start.PlacePlayer(60, 12);
  start.enterX = 30;   // so the entry pause ends on the first turn
  start.exitEast = 2;  // zero-based: board 3
  world.AddBoard("East").PlacePlayer(40, 20);
  const auto path = testing::ScratchDir() / "edge.qor";
  world.WriteTo(path);
  return path.string();
}

// Loads the world as Load World does, with the dialog answered.
void Load(TestGame& t, const std::string& path) {
  t.platform.dialogAnswers = {path};
  ASSERT_TRUE(LoadWorldCommand(*t.game));
}

TEST(SecondGame, AnExitLeadsToTheEdgeOfABoardNotShownSinceTheTitle) {
  TestGame t;
  Game& game = *t.game;
  Load(t, WriteEdgeWorld());
  for (int run = 1; run <= 2; ++run) {
    TickWith(game, {'P'});
    ASSERT_EQ(game.state.CurrentBoard, 2) << run;
    TickWith(game, {kKeyRight});
    ASSERT_EQ(game.state.CurrentBoard, 3) << run;
    EXPECT_EQ(game.player().Xloc, 1) << "game " << run;
    EXPECT_EQ(game.player().Yloc, 12) << "game " << run;
    EXPECT_EQ(game.board(3).ElementGrid(1, 12), kPlayer) << "game " << run;
    TickWith(game, {kKeyEscape});
    ASSERT_EQ(game.state.Mode, kModeTitle);
    EXPECT_EQ(game.board(3).ElementGrid(1, 12), kEmpty) << "board 3 is as the file holds it";
  }
}

// The title's conveyor counts down on every tick in which the title's creatures act.
bool TitleCreaturesAct(Game& game) {
  const int slot = game.CreatureAt(1).Get(5, 5);
  if (slot == 0) return false;
  const int before = game.creature(1, slot).Cyclesleft;
  for (int i = 0; i < 2; ++i) GameTick(game);
  return game.creature(1, slot).Cyclesleft != before || game.creature(1, slot).Xloc != 5;
}

TEST(SecondGame, APauseKeyPauseEndsWithItsGame) {
  for (const bool byLoad : {false, true}) {
    TestGame t;
    Game& game = *t.game;
    const std::string world = WriteEdgeWorld();
    Load(t, world);
    TickWith(game, {'P'});
    TickWith(game, {'P'});  // the player's own pause
    ASSERT_TRUE(game.state.pausedByPlayer);
    if (byLoad) {
      Load(t, world);
    } else {
      TickWith(game, {kKeyEscape});
    }
    ASSERT_EQ(game.state.Mode, kModeTitle);
    EXPECT_FALSE(game.state.pausedByPlayer) << (byLoad ? "load" : "quit");
    EXPECT_TRUE(TitleCreaturesAct(game)) << (byLoad ? "load" : "quit");
  }
}

// Play starts on board 2 with the player at its entry (30, 12) and a gem east of it; in the
// deadly world an object there ends the game once play runs.
testing::FixtureWorld GemWorld(bool deadly) {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  testing::FixtureBoard& start = world.AddBoard(deadly ? "Deadly" : "Gem");
  start.SetTile(31, 12, kGem, 0x0A);
  if (deadly)
    start.AddCreatureOn(kObject, 0x0F, testing::FixtureCreature::At(10, 5).WithCode("#endgame"));
  return world;
}

// The first step of a game takes the gem, whose sound is heard.
bool GemIsHeard(TestGame& t) {
  t.platform.positionsPlayed.clear();
  TickWith(*t.game, {kKeyRight});
  const std::vector<int> sounds = t.Sounds();
  return std::count(sounds.begin(), sounds.end(), 'V') == 1;
}

// A game over silences every effect; the next world, loaded or restored, is heard again.
TEST(SecondGame, AWorldLoadedAfterADeathIsHeard) {
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore game" : "load world");
    TestGame t;
    Game& game = *t.game;
    ASSERT_TRUE(testing::PlayFixtureWorld(t, GemWorld(true)));
    ASSERT_TRUE(GemIsHeard(t));
    for (int tick = 0; tick < 5 && !game.state.GameOver; ++tick) GameTick(game);
    ASSERT_TRUE(game.state.GameOver);

    if (restore) {
      const auto path = testing::ScratchDir() / "gem.qor";
      GemWorld(false).WriteTo(path);
      t.platform.dialogAnswers = {path.string()};
      ASSERT_TRUE(RestoreGameCommand(game));
    } else {
      ASSERT_TRUE(testing::PlayFixtureWorld(t, GemWorld(false)));
    }
    EXPECT_FALSE(game.state.GameOver);
    ASSERT_EQ(game.state.Mode, kModePlaying);
    EXPECT_TRUE(GemIsHeard(t));
  }
}

}  // namespace
}  // namespace tessaly
