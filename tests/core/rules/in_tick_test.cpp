// Behaviours and touches inside whole game ticks, where each returned record is stored back.
#include "core/rules/touch_fixture.h"
#include "play/game_tick.h"
#include "state/keyboard.h"

namespace tessaly::testing {
namespace {

class InTick : public ElementsTest {};

// The shot is written to another slot while the gun's record is being worked on. Storing that
// record afterwards must undo neither the bullet nor the gun's own slot and tile.
TEST_F(InTick, ShotsFiredOnATurnSurviveTheStoreOfTheShooter) {
  game.random.Seed(21);
  PutCreature(game, 1, 2, kSpinningGun, 10, 10).Harmful = true;
  GameTick(game);
  int bullets = 0;
  for (int s = 3; s <= kSlotCount; ++s) bullets += !Slot(s).Dead && Slot(s).ID == kBullet;
  EXPECT_EQ(bullets, 1);
  EXPECT_EQ(Slot(2).ID, kSpinningGun);
  EXPECT_EQ(TileAt(10, 10), kSpinningGun);
}

// The tick completes the whole change: the exit from (60, 7) leads to (1, 7) on board 3, and the
// player tile at (30, 12) there is cleared.
TEST_F(InTick, ThePlayerWalksOffTheEdgeOntoTheNextBoard) {
  LoadBlankBoard(game, 3);
  PutCreature(game, 3, 1, kPlayer, 30, 12);
  game.current().ExitEast = 3;
  PutCreature(game, 1, 1, kPlayer, 60, 7);
  KeyDown(game, kKeyRight);
  GameTick(game);
  EXPECT_EQ(game.state.CurrentBoard, 3);
  EXPECT_EQ(game.creature(3, 1).Xloc, 1);
  EXPECT_EQ(game.creature(3, 1).Yloc, 7);
  EXPECT_EQ(game.board(3).ElementGrid(1, 7), kPlayer);
  EXPECT_EQ(game.board(3).ElementGrid(30, 12), kEmpty) << "its old tile there is restored";
}

TEST_F(InTick, AnObjectWalksUntilItThuds) {
  Creature& object = PutCreature(game, 1, 2, kObject, 10, 5);
  object.Walkdirection = kEast;
  object.Code = "#end\r:thud\r#end";
  PutTile(game, 1, 13, 5, kNormal, 0);
  // Two ticks take the object from column 10 to 12. The third meets the wall at 13 and moves
  // Pointer to the label at 5.
  for (int tick = 0; tick < 3; ++tick) GameTick(game);
  EXPECT_EQ(Slot(2).Xloc, 12);
  EXPECT_EQ(TileAt(12, 5), kObject);
  EXPECT_EQ(TileAt(10, 5), kEmpty);
  EXPECT_EQ(Slot(2).Pointer, 5);
}

}  // namespace
}  // namespace tessaly::testing
