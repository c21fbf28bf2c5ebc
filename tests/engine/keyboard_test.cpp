#include "engine/keyboard.h"

#include <gtest/gtest.h>

#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::TestGame;

TEST(PollKeys, TapBetweenPollsCountsForOnePoll) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, kKeyRight);
  KeyUp(game, kKeyRight);
  PollKeys(game);
  EXPECT_TRUE(KeyIsDown(game, kKeyRight));
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, kKeyRight));
}

TEST(PollKeys, HeldKeyCountsAtEveryPollUntilReleased) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, 'S');
  for (int poll = 0; poll < 3; ++poll) {
    PollKeys(game);
    EXPECT_TRUE(KeyIsDown(game, 'S')) << poll;
  }
  KeyUp(game, 'S');
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, 'S'));
}

TEST(PollKeys, TableIsFrozenWhileAnotherWindowIsInFront) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, kKeyLeft);
  PollKeys(game);
  SetForeground(game, false);
  KeyUp(game, kKeyLeft);
  KeyDown(game, kKeyUp);
  PollKeys(game);
  EXPECT_TRUE(KeyIsDown(game, kKeyLeft));
  EXPECT_FALSE(KeyIsDown(game, kKeyUp));
  SetForeground(game, true);
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, kKeyLeft));
  EXPECT_TRUE(KeyIsDown(game, kKeyUp));
}

TEST(KeyCodes, OutOfRangeCodesAreIgnored) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, 0);
  KeyDown(game, 256);
  KeyDown(game, -5);
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, 0));
  EXPECT_FALSE(KeyIsDown(game, 256));
  EXPECT_FALSE(KeyIsDown(game, -5));
}

TEST(ClearKeys, EmptiesTheTable) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, kKeyEnter);
  PollKeys(game);
  ClearKeys(game);
  EXPECT_FALSE(KeyIsDown(game, kKeyEnter));
}

}  // namespace
}  // namespace tessaly
