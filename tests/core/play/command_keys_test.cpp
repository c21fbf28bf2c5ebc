// The command keys as a tick meets them: keys are held down through the frontend calls
// and the tick polls them.
#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "play/game_tick.h"
#include "state/keyboard.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::PutCreature;
using testing::TestGame;
using testing::TickWith;

// A creature with no behaviour whose turns show in `Currentinst` (it takes `Pointer`).
Creature& Witness(Game& game, int slot = 2) {
  // The creature starts with Currentinst 0, and a turn sets it to 7. A test can thus tell from 0
  // or 7 whether the tick got as far as the creatures.
  Creature& c = PutCreature(game, 1, slot, kClockwise, 10, 10);
  c.Pointer = 7;
  return c;
}

TEST(CommandKeys, HoldingSOnTheTitleStepsTheSpeedOncePerTick) {
  TestGame t;
  Game& game = *t.game;
  game.loop.Speed = 5;
  // The key is never released, so each of the six ticks polls it as down. From 5 the speed climbs
  // to 9, then wraps to 1, not 0.
  KeyDown(game, 'S');
  std::vector<int> speeds;
  for (int i = 0; i < 6; ++i) {
    GameTick(game);
    speeds.push_back(game.loop.Speed);
  }
  EXPECT_EQ(speeds, (std::vector<int>{6, 7, 8, 9, 1, 2}));
}

TEST(CommandKeys, SDuringPlayLeavesTheSpeed) {
  TestGame t;
  t.Play();
  t.game->loop.Speed = 5;
  TickWith(*t.game, {'S'});
  EXPECT_EQ(t.game->loop.Speed, 5);
}

TEST(CommandKeys, BTogglesTheSoundOption) {
  TestGame t;
  Game& game = *t.game;
  // Drops whatever was played during setup, so that the list below holds the sounds of this key
  // alone.
  t.platform.positionsPlayed.clear();
  TickWith(game, {'B'});
  EXPECT_FALSE(game.options.Sound);
  // The menu's check mark has to follow the option; at() throws if the platform was never told
  // about the item, which fails the test too.
  EXPECT_FALSE(t.platform.menuChecked.at(MenuItem::Sound));
  EXPECT_EQ(t.Sounds(), std::vector<int>{112});
  TickWith(game, {'B'});
  EXPECT_TRUE(game.options.Sound);
}

TEST(CommandKeys, Numpad0OpensTheCheatConsoleAndSuspendsTheGame) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& witness = Witness(game);
  TickWith(game, {kKeyNumpad0});
  EXPECT_EQ(t.platform.cheatConsoleShown, 1);
  EXPECT_FALSE(game.state.GameActive);
  // The tick that opened the console may already have given the witness its turn, so the mark is
  // cleared before the tick under test.
  witness.Currentinst = 0;
  GameTick(game);
  EXPECT_EQ(witness.Currentinst, 0) << "a suspended game does not tick";
}

TEST(CommandKeys, TheTenthTickWithXRevealsTheDebugMenu) {
  TestGame t;
  Game& game = *t.game;
  for (int i = 0; i < 9; ++i) TickWith(game, {'X'});
  // Nothing may have been said about the menu yet, shown or hidden, hence count() here and at()
  // after the tenth tick.
  EXPECT_FALSE(t.platform.menuVisible.count(MenuItem::DebugMenu));
  TickWith(game, {'X'});
  EXPECT_TRUE(t.platform.menuVisible.at(MenuItem::DebugMenu));
  EXPECT_TRUE(game.options.debugMenuVisible);
}

TEST(CommandKeys, POnTheTitleStartsAGameInItsEntryPause) {
  TestGame t;
  Game& game = *t.game;
  TickWith(game, {'P'});
  EXPECT_EQ(game.state.Mode, kModePlaying);
  // Two flags tell the pauses apart: on entry Running is false and pausedByPlayer is false too,
  // while the player's own pause sets pausedByPlayer.
  EXPECT_FALSE(game.state.Running);
  EXPECT_FALSE(game.state.pausedByPlayer);
  EXPECT_EQ(game.state.health, 100);
}

TEST(CommandKeys, PDuringPlayPausesAsThePlayersOwnPauseAndResumes) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  // The first P takes Running from true to false and marks the pause as the player's; the second
  // undoes both.
  TickWith(game, {'P'});
  EXPECT_FALSE(game.state.Running);
  EXPECT_TRUE(game.state.pausedByPlayer);
  TickWith(game, {'P'});
  EXPECT_TRUE(game.state.Running);
  EXPECT_FALSE(game.state.pausedByPlayer);
}

TEST(CommandKeys, PHeldFromTheTitleStartsThenFlipsOnTheNextTick) {
  TestGame t;
  Game& game = *t.game;
  // KeyDown leaves the key held over both ticks. The first uses it to start the game, paused; the
  // second treats it as the pause key and turns Running from false to true.
  KeyDown(game, 'P');
  GameTick(game);
  EXPECT_EQ(game.state.Mode, kModePlaying);
  EXPECT_FALSE(game.state.Running) << "the start does not also count as a pause key";
  GameTick(game);
  EXPECT_TRUE(game.state.Running);
}

TEST(CommandKeys, QOrEscapeOnTheTitleEndsTheProgramAndTheTick) {
  // The casts give both keys one type, which the braced list needs for its element type to be
  // deduced.
  for (int key : {int('Q'), int(kKeyEscape)}) {
    TestGame t;
    Game& game = *t.game;
    Creature& witness = Witness(game);
    TickWith(game, {key});
    EXPECT_TRUE(game.loop.quitRequested) << key;
    EXPECT_EQ(witness.Currentinst, 0) << "no creature acts after the quit key";
  }
}

TEST(CommandKeys, EscapeDuringPlayReturnsToTheTitle) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  // The state is spoiled on purpose before Escape: a changed board, health 0, GameOver and music
  // still queued. All of these must be undone, while ammo 7 must survive.
  testing::LoadBlankBoard(game, 2);
  testing::PutTile(game, 2, 5, 5, kGem, 0x0A);  // a change made during play
  game.state.health = 0;
  game.state.GameOver = true;
  game.state.ammo = 7;
  game.music.MusicString = "CDE";
  t.platform.positionsPlayed.clear();
  TickWith(game, {kKeyEscape});
  EXPECT_FALSE(game.loop.quitRequested);
  EXPECT_EQ(game.state.Mode, kModeTitle);
  EXPECT_EQ(game.state.health, 100);
  EXPECT_FALSE(game.state.GameOver);
  EXPECT_EQ(game.state.ammo, 7) << "the inventory stays until the next game";
  EXPECT_FALSE(game.board(2).Loaded) << "boards are decoded afresh when next shown";
  EXPECT_NE(game.board(2).ElementGrid(5, 5), kGem) << "boards go back to the world file";
  EXPECT_TRUE(game.music.MusicString.empty());
  ASSERT_FALSE(t.Sounds().empty());
  // The first sound alone is pinned down; what the title plays after it is left open.
  EXPECT_EQ(t.Sounds().front(), 112);
}

TEST(CommandKeys, WOnTheTitleWithTheDialogCancelledLetsTheTickGoOn) {
  TestGame t;
  Game& game = *t.game;
  game.loop.Speed = 8;
  Creature& witness = Witness(game);
  // No dialog answer has been queued, so the dialog counts as cancelled. The speed still falls
  // from 8 to 5.
  TickWith(game, {'W'});
  ASSERT_EQ(t.platform.dialogFilters.size(), 1u);
  EXPECT_EQ(t.platform.dialogFilters[0], "World Files (*.QOR)|*.qor");
  EXPECT_EQ(game.loop.Speed, 5);
  EXPECT_TRUE(game.state.GameActive);
  EXPECT_EQ(witness.Currentinst, 7) << "the creatures still act in this tick";
}

TEST(CommandKeys, WDuringPlayOpensNoDialog) {
  TestGame t;
  t.Play();
  TickWith(*t.game, {'W'});
  EXPECT_TRUE(t.platform.dialogFilters.empty());
}

}  // namespace
}  // namespace tessaly
