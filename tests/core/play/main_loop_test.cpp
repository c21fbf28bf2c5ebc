/*
 * Drives the main loop one pass at a time on a headless platform and checks which parts of a pass
 * run: events, music, the tick and the sleep. Passes take turns between music alone and music with
 * a tick, so the tests count passes and ticks separately. MenuPlatform acts from inside the event
 * step, which is how a load or a quit reaches the loop in the middle of a pass.
 */
#include "play/main_loop.h"

#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "play/make_game.h"
#include "state/keyboard.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::TestGame;

// Every pass handles events and each of the first two plays one note, 25 for C and 27 for D, but
// only the second and fourth tick, so four passes make two ticks.
TEST(MainLoop, FirstPassPlaysMusicOnlyAndTheSecondTicks) {
  TestGame t;
  Game& game = *t.game;
  game.music.MusicString = "CD";
  RunPass(game);
  EXPECT_EQ(game.loop.ticks, 0);
  EXPECT_EQ(t.Sounds(), std::vector<int>{25});
  RunPass(game);
  EXPECT_EQ(game.loop.ticks, 1);
  EXPECT_EQ(t.Sounds(), (std::vector<int>{25, 27}));
  RunPass(game);
  RunPass(game);
  EXPECT_EQ(game.loop.ticks, 2);
  EXPECT_EQ(t.platform.eventPasses, 4);
}

struct SleepCase {
  int speed;
  int health;
  bool active;
  int sleep;
};

TEST(MainLoop, SleepFollowsSpeedWhileALivingPlayerPlays) {
  // The sleep is ten times the speed while the game is active and health is not 0, otherwise 10.
  // Health of -5 still gives 90, because only exactly 0 counts as dead here.
  const SleepCase table[] = {
      {5, 100, true, 50}, {9, 100, true, 90}, {1, 100, true, 10},
      {9, 0, true, 10},   {9, -5, true, 90},  {9, 100, false, 10},
  };
  for (const SleepCase& c : table) {
    TestGame t;
    t.game->loop.Speed = static_cast<std::uint8_t>(c.speed);
    t.game->state.health = static_cast<std::int16_t>(c.health);
    t.game->state.GameActive = c.active;
    RunPass(*t.game);
    EXPECT_EQ(t.platform.sleeps, std::vector<int>{c.sleep}) << c.speed << " " << c.health;
  }
}

TEST(MainLoop, EnteringGivesASpeedOf0TheValue5) {
  TestGame t;
  Game& game = *t.game;
  game.loop.Speed = 0;
  EnterMainLoop(game);
  EXPECT_EQ(game.loop.Speed, 5);
  game.loop.Speed = 7;
  EnterMainLoop(game);
  EXPECT_EQ(game.loop.Speed, 7);
}

TEST(MainLoop, BeforeAnyWorldPassesOnlyHandleEvents) {
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  StartUp(*game);
  RunPass(*game);
  RunPass(*game);
  EXPECT_EQ(platform.eventPasses, 2);
  EXPECT_TRUE(platform.sleeps.empty());
  EXPECT_EQ(game->loop.ticks, 0);
}

// A frontend whose event step loads a world (a menu command) or asks to quit.
class MenuPlatform : public HeadlessPlatform {
 public:
  void ProcessPendingEvents() override {
    HeadlessPlatform::ProcessPendingEvents();
    if (loadNow) EnterMainLoop(*game);
    if (quitNow) game->loop.quitRequested = true;
    // Both flags are used up by one event step, so a load or a quit happens once and not on every
    // pass.
    loadNow = quitNow = false;
  }
  // Not owned; it is set after MakeGame, which needs the platform's seams first, and must be set
  // before either flag is raised.
  Game* game = nullptr;
  bool loadNow = false;
  bool quitNow = false;
};

TEST(MainLoop, ALoadFromTheMenuEndsThePassAndPlayGoesOnInTheSameLoop) {
  MenuPlatform platform;
  auto game = MakeGame(platform.seams());
  platform.game = game.get();
  StartUp(*game);
  testing::LoadBlankBoard(*game, 1);
  game->state.CurrentBoard = 1;
  game->state.GameActive = true;
  EnterMainLoop(*game);
  RunPass(*game);  // music only
  platform.loadNow = true;
  RunPass(*game);  // the load: nothing else in this pass
  EXPECT_EQ(game->loop.ticks, 0);
  // The one sleep is from the first pass; the pass with the load ended before its own.
  EXPECT_EQ(platform.sleeps.size(), 1u);
  // False means that the next pass ticks, as the third pass then does.
  EXPECT_FALSE(game->loop.TickPhase) << "the loop variables keep their values";
  RunPass(*game);
  EXPECT_EQ(game->loop.ticks, 1);
}

TEST(MainLoop, RunsUntilQuitIsRequested) {
  MenuPlatform platform;
  auto game = MakeGame(platform.seams());
  platform.game = game.get();
  StartUp(*game);
  platform.quitNow = true;
  MainLoop(*game);
  EXPECT_TRUE(game->loop.quitRequested);
  EXPECT_EQ(platform.eventPasses, 1);
}

TEST(MainLoop, DialogSuspendsTicksButMusicGoesOn) {
  TestGame t;
  Game& game = *t.game;
  testing::PutCreature(game, 1, 2, kClockwise, 5, 5).Pointer = 3;
  game.state.GameActive = false;
  game.music.MusicString = "CDEF";
  // Two of these four passes would have ticked; the four notes show that the music does not wait
  // for the dialog.
  for (int i = 0; i < 4; ++i) RunPass(game);
  EXPECT_EQ(game.creature(1, 2).Currentinst, 0);
  EXPECT_EQ(t.Sounds().size(), 4u);
}

TEST(StartUp, PreparesTheCoreForTheFirstWorld) {
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  // The fields are first given values that differ from those expected, so the checks show that
  // StartUp sets them itself.
  game->loop.TickPhase = false;
  game->keyboard.DebugRevealCount = 0;
  game->keyboard.KeyState['P'] = true;
  game->music.MusicOctave = 5;
  StartUp(*game);
  EXPECT_TRUE(game->loop.TickPhase);
  EXPECT_EQ(game->state.Mode, kModeNoWorld);
  EXPECT_TRUE(game->state.Running);
  EXPECT_EQ(game->keyboard.DebugRevealCount, 9);
  EXPECT_FALSE(KeyIsDown(*game, 'P'));
  EXPECT_EQ(game->music.MusicOctave, 2);
  EXPECT_TRUE(game->sound.SoundAvailable);
}

}  // namespace
}  // namespace tessaly
