#include "state/keyboard.h"

#include <gtest/gtest.h>

#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::TestGame;

// Pressed and released between two polls.
void Tap(Game& game, int code) {
  KeyDown(game, code);
  KeyUp(game, code);
}

TEST(PollKeys, TapBetweenPollsCountsForOnePoll) {
  TestGame t;
  Game& game = *t.game;
  Tap(game, kKeyRight);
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

TEST(PollKeys, TableIsLeftAloneWhileAnotherWindowIsInFront) {
  TestGame t;
  Game& game = *t.game;
  SetForeground(game, false);
  KeyDown(game, kKeyUp);
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, kKeyUp));
  SetForeground(game, true);
  PollKeys(game);
  EXPECT_TRUE(KeyIsDown(game, kKeyUp));
}

// Once another window is in front the releases go there, so nothing may stay down: not a
// held key, not a tap already polled, not a tap waiting for the next poll.
TEST(PollKeys, LosingTheForegroundLetsGoOfHeldAndTappedKeys) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, kKeyLeft);
  Tap(game, kKeyNumpad0);
  PollKeys(game);
  Tap(game, kKeyRight);
  SetForeground(game, false);
  const int keys[] = {kKeyLeft, kKeyNumpad0, kKeyRight};
  for (int code : keys) EXPECT_FALSE(KeyIsDown(game, code)) << "away, " << code;
  SetForeground(game, true);
  PollKeys(game);
  for (int code : keys) EXPECT_FALSE(KeyIsDown(game, code)) << "back, " << code;
}

// A used-up key counts again at its next press: after its release when it was held, at
// once when it was a tap already released.
TEST(UseUpKey, TheKeyCountsAsUpUntilItsNextPress) {
  TestGame t;
  Game& game = *t.game;
  KeyDown(game, kKeyEscape);
  PollKeys(game);
  UseUpKey(game, kKeyEscape);
  EXPECT_FALSE(KeyIsDown(game, kKeyEscape)) << "in the same tick";
  KeyDown(game, kKeyEscape);  // a repeat: the key never came up
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, kKeyEscape));
  KeyUp(game, kKeyEscape);
  KeyDown(game, kKeyEscape);
  PollKeys(game);
  EXPECT_TRUE(KeyIsDown(game, kKeyEscape));

  Tap(game, kKeyEnter);
  PollKeys(game);
  UseUpKey(game, kKeyEnter);
  KeyDown(game, kKeyEnter);
  PollKeys(game);
  EXPECT_TRUE(KeyIsDown(game, kKeyEnter));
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
