/*
 * Checks what MoveCreature does to the board, the creature records and the creature index when a
 * creature goes from Xloc, Yloc to NewXloc, NewYloc. Each test places creatures on board 1, sets
 * the wanted position, calls MoveCreature with the slot number and reads the result. A step puts
 * back the tile kept in UnderID and UnderColor and then keeps the entered tile there, so much of
 * the checking follows those two fields. Other tests cover refused steps, a mover that dies on the
 * way and a tile shared with the player.
 */
#include "rules/movement.h"

#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::PutCreature;
using testing::PutTile;
using testing::TestGame;

struct StepCase {
  const char* name;
  int targetElement;
  std::uint8_t targetColour;
  std::uint8_t moverColour;   // colour of the mover's tile
  std::uint8_t expectColour;  // colour of the mover on its new tile
};

// The new colour joins the mover's foreground to the entered background without its blink bit:
// 0x9A gives 0x10, and with the 0x0C of 0x2C that makes 0x1C. An empty tile counts as black
// whatever its colour byte says, so 0x4E leaves 0x0F.
TEST(MoveCreature, TheMoverTakesTheBackgroundOfTheTileItEnters) {
  const StepCase table[] = {
      {"empty tile: black background", kEmpty, 0x4E, 0x1F, 0x0F},
      {"blinking blue background shows plain blue", kFake, 0x9A, 0x2C, 0x1C},
      {"plain background kept", kFake, 0x3A, 0x0E, 0x3E},
  };
  for (const StepCase& c : table) {
    TestGame t;
    t.Play();
    Game& game = *t.game;
    Creature& mover = PutCreature(game, 1, 2, kSegment, 10, 10);
    game.board(1).ColorGrid(10, 10) = c.moverColour;
    // A forest underneath shows that the old tile is restored from the record and not simply
    // emptied.
    mover.UnderID = kForest;
    mover.UnderColor = 0x20;
    PutTile(game, 1, 11, 10, c.targetElement, c.targetColour);
    mover.NewXloc = 11;
    MoveCreature(game, 2);
    const Board& board = game.board(1);
    EXPECT_EQ(board.ElementGrid(11, 10), kSegment) << c.name;
    EXPECT_EQ(board.ColorGrid(11, 10), c.expectColour) << c.name;
    EXPECT_EQ(board.ElementGrid(10, 10), kForest) << c.name;
    EXPECT_EQ(board.ColorGrid(10, 10), 0x20) << c.name;
    EXPECT_EQ(mover.UnderID, c.targetElement) << c.name;
    EXPECT_EQ(mover.UnderColor, c.targetColour) << c.name;
    EXPECT_EQ(mover.Xloc, 11) << c.name;
    EXPECT_EQ(game.CreatureAt(1).Get(11, 10), 2) << c.name;
    EXPECT_EQ(game.CreatureAt(1).Get(10, 10), 0) << c.name;
  }
}

// While the mover stands on the fake wall the tile shows 0x1C. Leaving must write back the kept
// byte, 0x9A, blink bit included, which could not be worked out from the shown colour.
TEST(MoveCreature, LeavingATilePutsBackItsVeryColour) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& mover = PutCreature(game, 1, 2, kSegment, 10, 10);
  game.board(1).ColorGrid(10, 10) = 0x0C;
  PutTile(game, 1, 11, 10, kFake, 0x9A);
  mover.NewXloc = 11;
  MoveCreature(game, 2);
  mover.NewXloc = 12;
  MoveCreature(game, 2);
  EXPECT_EQ(game.board(1).ElementGrid(11, 10), kFake);
  EXPECT_EQ(game.board(1).ColorGrid(11, 10), 0x9A);
}

TEST(MoveCreature, ABlockedStepChangesNothingButTheTarget) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& mover = PutCreature(game, 1, 2, kSegment, 10, 10);
  PutTile(game, 1, 10, 9, kSolid, 0x0E);
  const Board before = game.board(1);
  mover.NewYloc = 9;
  MoveCreature(game, 2);
  EXPECT_TRUE(game.board(1) == before);
  // The target goes back to the current row, so the refused step is not left pending.
  EXPECT_EQ(mover.NewYloc, 10);
  EXPECT_EQ(mover.Yloc, 10);
}

TEST(MoveCreature, ARemovedCreatureOrNoStepDoesNothing) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& removed = PutCreature(game, 1, 2, kSegment, 10, 10);
  // Position (0, 0) marks a removed creature. Its target (1, 1) is a real tile, so moving it by
  // mistake would change the board.
  removed.Xloc = removed.Yloc = 0;
  removed.NewXloc = 1;
  removed.NewYloc = 1;
  Creature& still = PutCreature(game, 1, 3, kSegment, 20, 10);
  const Board before = game.board(1);
  MoveCreature(game, 2);
  MoveCreature(game, 3);
  EXPECT_TRUE(game.board(1) == before);
  EXPECT_EQ(removed.NewXloc, 1);
  EXPECT_EQ(still.Xloc, 20);
}

// The touch breaks the wall and kills the bullet at once. The way is then empty, but a dead mover
// must not take the step.
TEST(MoveCreature, AMoverKilledByTheTouchRulesStaysWhereItWas) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& bullet = PutCreature(game, 1, 2, kBullet, 10, 10);
  bullet.Walkdirection = kEast;
  game.board(1).ColorGrid(10, 10) = 0x0F;
  PutTile(game, 1, 11, 10, kBreakable, 0x0E);
  bullet.NewXloc = 11;
  MoveCreature(game, 2);
  EXPECT_TRUE(bullet.Dead);
  EXPECT_EQ(bullet.Xloc, 10);
  EXPECT_EQ(game.board(1).ElementGrid(10, 10), kBullet) << "the tick removes it later";
  EXPECT_EQ(game.board(1).ElementGrid(11, 10), kEmpty) << "the wall broke";
}

// The push happens inside the mover's own step: the bomb goes to column 12 first and puts its fake
// wall back at 11. Only then does the mover take that wall as its under tile and leave its forest
// at 10.
TEST(MoveCreature, APusherLeavesItsOwnUnderElementNotThatOfWhatItPushed) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& mover = PutCreature(game, 1, 2, kObject, 10, 10);
  mover.UnderID = kForest;
  mover.UnderColor = 0x20;
  Creature& bomb = PutCreature(game, 1, 3, kBomb, 11, 10);
  bomb.UnderID = kFake;
  bomb.UnderColor = 0x07;
  mover.NewXloc = 11;
  MoveCreature(game, 2);
  const Board& board = game.board(1);
  ASSERT_EQ(bomb.Xloc, 12) << "the bomb was pushed";
  EXPECT_EQ(board.ElementGrid(12, 10), kBomb);
  EXPECT_EQ(board.ElementGrid(11, 10), kObject);
  EXPECT_EQ(board.ElementGrid(10, 10), kForest);
  EXPECT_EQ(board.ColorGrid(10, 10), 0x20);
  EXPECT_EQ(mover.UnderID, kFake) << "what the bomb left behind";
}

TEST(MoveCreature, LeavingATileThePlayerArrivedOnHandsItWhatLayBeneath) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  // A board change put the player on top of a bullet standing on its arrival tile.
  Creature& bullet = PutCreature(game, 1, 5, kBullet, 30, 12);
  bullet.UnderID = kFake;
  bullet.UnderColor = 0x0A;
  // Only the tile is laid over the bullet; its record in slot 5 still stands at (30, 12) and keeps
  // the fake wall.
  PutTile(game, 1, 30, 12, kPlayer, 0x1F);
  game.player().UnderID = kBullet;
  // Putting the fake wall back on the board would erase the player's tile, so it goes into the
  // player's under fields and replaces the bullet noted there.
  bullet.NewXloc = 31;
  MoveCreature(game, 5);
  const Board& board = game.board(1);
  EXPECT_EQ(board.ElementGrid(30, 12), kPlayer) << "the player keeps its tile";
  EXPECT_EQ(board.ColorGrid(30, 12), 0x1F);
  EXPECT_EQ(board.ElementGrid(31, 12), kBullet);
  EXPECT_EQ(game.player().UnderID, kFake);
  EXPECT_EQ(game.player().UnderColor, 0x0A);
}

}  // namespace
}  // namespace tessaly
