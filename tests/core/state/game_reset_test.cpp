// A game put back by ResetGame plays exactly as a game just made: nothing of the world,
// the play or the random draws before the reset reaches the next game.
#include "state/game_reset.h"

#include <gtest/gtest.h>

#include "headless/headless.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "state/game.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

// Starts up, loads the world, starts play and walks and shoots for `ticks` ticks.
void Play(Game& game, HeadlessPlatform& platform, const std::string& world, int ticks) {
  StartUp(game);
  game.random.Seed(5);
  platform.dialogAnswers = {world};
  ASSERT_TRUE(LoadWorldCommand(game));
  testing::TickWith(game, {'P'});
  static constexpr int kKeys[] = {kKeyRight, kKeyDown, kKeyLeft, kKeyUp};
  for (int tick = 0; tick < ticks; ++tick) {
    if (tick % 7 == 0) {
      testing::TickWith(game, {kKeyLeftShift, kKeys[tick / 7 % 4]});
    } else {
      testing::TickWith(game, {kKeys[tick / 11 % 4]});
    }
  }
}

TEST(ResetGame, AReusedGamePlaysAsAFreshOne) {
  const std::string demo = testing::BundledWorld("demo").string();
  const std::string stress = testing::BundledWorld("stress").string();

  HeadlessPlatform usedPlatform;
  auto used = MakeGame(usedPlatform.seams());
  Play(*used, usedPlatform, stress, 300);  // another world, many boards' worth of play
  ResetGame(*used);
  Play(*used, usedPlatform, demo, 200);

  HeadlessPlatform freshPlatform;
  auto fresh = MakeGame(freshPlatform.seams());
  Play(*fresh, freshPlatform, demo, 200);

  // The whole state, whatever it comes to hold.
  EXPECT_TRUE(static_cast<const PlayState&>(*used) == *fresh);
  EXPECT_EQ(used->state.CurrentBoard, fresh->state.CurrentBoard);
  EXPECT_EQ(used->state.health, fresh->state.health);
  EXPECT_EQ(used->state.score, fresh->state.score);
  EXPECT_EQ(used->loop.ticks, fresh->loop.ticks);
  for (int b = 1; b <= kBoardCount; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(used->boards[b - 1], fresh->boards[b - 1]);
    EXPECT_EQ(used->creatures[b - 1], fresh->creatures[b - 1]);
    EXPECT_EQ(used->creatureAt[b - 1], fresh->creatureAt[b - 1]);
  }
}

}  // namespace
}  // namespace tessaly
