// Drawing on a board: plot, fill and clear, with the creatures that come with elements.
#include <gtest/gtest.h>

#include "editing/board_editing.h"
#include "editing/element_defaults.h"
#include "editing/tile_editing.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Checks drawing on a board one tile at a time, by filling and in grouped strokes, together with
// the creature records that go with the tiles. The tests compare three views of the same board:
// the tile, the slot found at a place, and the count of creatures. They hold to a few rules: the
// player stays in slot 1 and can be moved but not removed, the other slots have no gaps, and a
// refused change leaves the board as it was.
TileContent Tile(std::uint8_t element, std::uint8_t colour) {
  return TileContent{element, colour, std::nullopt};
}

struct TileEditing : ::testing::Test {
  // Members are set up in the order they are declared, so the document has to come before the game
  // and the player's place, which are read from it.
  std::unique_ptr<WorldDocument> document = WorldDocument::NewWorld();
  Game& game = document->game();
  // The player of the new world's board 2 stands in the middle.
  const int playerX = game.creature(2, 1).Xloc;
  const int playerY = game.creature(2, 1).Yloc;
};

TEST_F(TileEditing, PlottingAnElementThatNeedsACreatureMakesOneWithItsDefaults) {
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 10, 4, Tile(kLion, DefaultColor(kLion)))));
  const TileContent placed = TileAt(*document, 2, 10, 4);
  ASSERT_TRUE(placed.creature);
  EXPECT_EQ(placed.creature->ID, kLion);
  EXPECT_EQ(placed.creature->Xloc, 10);
  EXPECT_EQ(placed.creature->Yloc, 4);
  // The defaults are asked for at 0, 0 because P1 does not depend on the place.
  EXPECT_EQ(placed.creature->P1, DefaultCreature(kLion, 0, 0).P1);
  // The player holds slot 1, so the first creature added gets slot 2.
  EXPECT_EQ(SlotAt(*document, 2, 10, 4), 2);
  EXPECT_EQ(CreatureCount(*document, 2), 2);
}

TEST_F(TileEditing, APlottedCreatureKeepsTheFieldsItWasGiven) {
  Creature passage = DefaultCreature(kPassage, 0, 0);
  passage.P3 = 4;
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 3, 3, TileContent{kPassage, 0x1F, passage})));
  EXPECT_EQ(TileAt(*document, 2, 3, 3).creature->P3, 4);
  // A creature of another kind than the element is not taken: the element's defaults are.
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 4, 3, TileContent{kLion, 0x0C, passage})));
  EXPECT_EQ(TileAt(*document, 2, 4, 3).creature->ID, kLion);
}

TEST_F(TileEditing, ReplacingOrClearingACreatureClosesTheGapInTheSlots) {
  // The bears get slots 2, 3 and 4 from left to right.
  for (int x = 1; x <= 3; ++x)
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, x, 1, Tile(kBear, 6))));
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 2, 1, Tile(kSolid, 14))));
  // The solid replaces the bear in slot 3, so the last bear moves down from 4 to 3. Slot numbers
  // kept from before such a change may point to another creature.
  EXPECT_EQ(CreatureCount(*document, 2), 3);
  EXPECT_EQ(SlotAt(*document, 2, 1, 1), 2);
  // Slot 0 means that no creature stands on the tile.
  EXPECT_EQ(SlotAt(*document, 2, 2, 1), 0);
  EXPECT_EQ(SlotAt(*document, 2, 3, 1), 3);
  EXPECT_EQ(game.creature(2, 3).Xloc, 3);
  ASSERT_TRUE(testing::Succeeded(Clear(*document, 2, 1, 1)));
  EXPECT_EQ(SlotAt(*document, 2, 3, 1), 2);
  // After the clear two creatures are left, and the slot past the last one is marked dead.
  EXPECT_TRUE(game.creature(2, 3).Dead);
  EXPECT_EQ(TileAt(*document, 2, 1, 1), Tile(kEmpty, 0));
}

TEST_F(TileEditing, PlottingThePlayerMovesItAndItsTileGetsBackWhatWasUnder) {
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 5, 5, Tile(kFake, 0x0E))));
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 5, 5, Tile(kPlayer, 0x1F))));
  EXPECT_EQ(TileAt(*document, 2, playerX, playerY).element, kEmpty);
  EXPECT_EQ(SlotAt(*document, 2, 5, 5), 1);
  // The board's entry place moves with the player.
  EXPECT_EQ(game.board(2).EnterX, 5);
  // The player was moved and not added a second time.
  EXPECT_EQ(CreatureCount(*document, 2), 1);
  // Stepping off again uncovers the fake wall it stood on.
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 6, 5, Tile(kPlayer, 0x1F))));
  EXPECT_EQ(TileAt(*document, 2, 5, 5), Tile(kFake, 0x0E));
}

TEST_F(TileEditing, ThePlayerCannotBeOverwrittenOrCleared) {
  EXPECT_FALSE(Plot(*document, 2, playerX, playerY, Tile(kSolid, 14)));
  EXPECT_FALSE(Clear(*document, 2, playerX, playerY));
  EXPECT_EQ(SlotAt(*document, 2, playerX, playerY), 1);
}

TEST_F(TileEditing, TilesOutsideThePlayAreaAndUnknownBoardsAreRefused) {
  struct Case {
    int board, x, y;
  };
  // The play area is 60 by 25 and counts from 1, so 0, 61 and 26 are just outside. A new world has
  // boards 1 and 2, which rules out 3 and 0.
  for (const Case c : {Case{2, 0, 1}, Case{2, 61, 1}, Case{2, 1, 26}, Case{3, 1, 1}, Case{0, 1, 1}})
    EXPECT_FALSE(Plot(*document, c.board, c.x, c.y, Tile(kSolid, 14)))
        << c.board << " " << c.x << "," << c.y;
  EXPECT_FALSE(Plot(*document, 2, 1, 1, Tile(46, 14)));
}

TEST_F(TileEditing, FillCoversTheJoinedAreaOfTheSameElementAndColourOnly) {
  // A wall across the board at y = 10 with a gap of another colour at x = 30.
  for (int x = 1; x <= 60; ++x)
    ASSERT_TRUE(
        testing::Succeeded(Plot(*document, 2, x, 10, Tile(kNormal, x == 30 ? 0x0C : 0x0E))));
  // The fill starts above the wall and takes rows 1 to 9. The wall closes the board from side to
  // side, because its gap differs from the empty tiles as well.
  ASSERT_TRUE(testing::Succeeded(Fill(*document, 2, 1, 1, Tile(kWater, 0x19))));
  EXPECT_EQ(TileAt(*document, 2, 60, 9), Tile(kWater, 0x19));
  EXPECT_EQ(TileAt(*document, 2, 30, 10), Tile(kNormal, 0x0C));
  EXPECT_EQ(TileAt(*document, 2, 1, 11), Tile(kEmpty, 0));  // below the wall
  // The gap splits the wall in two: a fill of the left part stops at it.
  ASSERT_TRUE(testing::Succeeded(Fill(*document, 2, 1, 10, Tile(kBreakable, 0x0E))));
  EXPECT_EQ(TileAt(*document, 2, 29, 10), Tile(kBreakable, 0x0E));
  EXPECT_EQ(TileAt(*document, 2, 31, 10), Tile(kNormal, 0x0E));
}

TEST_F(TileEditing, FillGoesAroundThePlayer) {
  // The player's tile is skipped, and the far corner shows that the fill got round it.
  ASSERT_TRUE(testing::Succeeded(Fill(*document, 2, 1, 1, Tile(kForest, 0x20))));
  EXPECT_EQ(SlotAt(*document, 2, playerX, playerY), 1);
  EXPECT_EQ(TileAt(*document, 2, 60, 25), Tile(kForest, 0x20));
}

TEST_F(TileEditing, AFillThatWouldMakeTooManyCreaturesIsRefusedWhole) {
  const auto before = TileAt(*document, 2, 1, 1);
  // The empty area is the whole board apart from the player's tile, far more bears than the limit
  // allows. Unlike a shape, which draws what fits, a fill then draws nothing.
  const Status refused = Fill(*document, 2, 1, 1, Tile(kBear, 6));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.reason().find("255"), std::string::npos) << refused.reason();
  EXPECT_EQ(TileAt(*document, 2, 1, 1), before);
  EXPECT_EQ(CreatureCount(*document, 2), 1);
}

TEST_F(TileEditing, TheTwoHundredFiftySixthCreatureIsRefused) {
  // Counting starts at 1 for the player. Four full rows give 240 bears and the fifth row stops
  // after 14, which makes 255 in all.
  int placed = 1;
  for (int y = 1; y <= 5 && placed < MostCreatures(); ++y)
    for (int x = 1; x <= 60 && placed < MostCreatures(); ++x, ++placed)
      ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, x, y, Tile(kBear, 6))));
  EXPECT_EQ(CreatureCount(*document, 2), 255);
  EXPECT_FALSE(Plot(*document, 2, 1, 20, Tile(kLion, 0x0C)));
  EXPECT_EQ(TileAt(*document, 2, 1, 20), Tile(kEmpty, 0));
  // Replacing a creature by another keeps the count and is allowed.
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 1, 1, Tile(kLion, 0x0C))));
}

TEST_F(TileEditing, AStrokeIsOneStep) {
  {
    // The group ends with the block, so the undo has to come after the closing brace to find the
    // stroke as one finished step.
    StepGroup stroke(*document, "Draw");
    for (int x = 1; x <= 10; ++x)
      ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, x, 2, Tile(kSolid, 14))));
  }
  EXPECT_EQ(TileAt(*document, 2, 10, 2), Tile(kSolid, 14));
  ASSERT_TRUE(document->history().Undo(*document));
  EXPECT_EQ(TileAt(*document, 2, 1, 2), Tile(kEmpty, 0));
  // One undo took back all ten plots, and nothing is left to undo.
  EXPECT_FALSE(document->history().CanUndo());
}

}  // namespace
}  // namespace tessaly::editing
