// Rectangles of tiles: copy, cut, paste and move, creatures included.
#include <gtest/gtest.h>

#include "editing/area_editing.h"
#include "editing/board_editing.h"
#include "editing/clip_text.h"
#include "editing/creature_editing.h"
#include "editing/element_defaults.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Carries no creature. Plotting such a tile of kObject still gives an object with a creature,
// which is how the fixture gets the one it then programs. It also serves as the expected value
// where a tile must have no creature.
TileContent Tile(std::uint8_t element, std::uint8_t colour) {
  return TileContent{element, colour, std::nullopt};
}

// Prepares board 2 of a new world with two creatures, the player in slot 1 and the talking object
// in slot 2. The creature counts in the tests start from these two. Each test gets its own
// fixture, so edits don't carry over.
struct AreaEditing : ::testing::Test {
  void SetUp() override {
    // A 3 x 2 block at (2, 2): a wall, a talking object, a gem; below them water.
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 2, 2, Tile(kSolid, 14))));
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 3, 2, Tile(kObject, 15))));
    // Slot 2 exists only once the object above is plotted, so this has to come after it.
    ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 2, "@talker\nHello!")));
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 4, 2, Tile(kGem, 13))));
    for (int x = 2; x <= 4; ++x)
      ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, x, 3, Tile(kWater, 0x19))));
  }
  std::unique_ptr<WorldDocument> document = WorldDocument::NewWorld();
  // Given as x, y, width, height: columns 2 to 4 and rows 2 to 3.
  const Area block{2, 2, 3, 2};
};

TEST_F(AreaEditing, CopyAndPasteBringTheCreaturesWithTheirPrograms) {
  const Clip clip = CopyArea(*document, 2, block);
  ASSERT_EQ(clip.width, 3);
  ASSERT_EQ(clip.height, 2);
  ASSERT_TRUE(testing::Succeeded(PasteArea(*document, 2, 40, 20, clip)));
  EXPECT_EQ(TileAt(*document, 2, 40, 20).element, kSolid);
  // The object is one column into the block, so a paste at (40, 20) puts it at (41, 20).
  const TileContent object = TileAt(*document, 2, 41, 20);
  ASSERT_TRUE(object.creature);
  // Program lines are kept with a carriage return between them, not the newline given to
  // SetProgram.
  EXPECT_EQ(object.creature->Code, "@talker\rHello!");
  // The copied creature must hold its new place, not the 3 it was copied with.
  EXPECT_EQ(object.creature->Xloc, 41);
  EXPECT_EQ(TileAt(*document, 2, 42, 21), Tile(kWater, 0x19));
  // The player, the original object and its copy.
  EXPECT_EQ(CreatureCount(*document, 2), 3);
  // The original is untouched.
  EXPECT_EQ(TileAt(*document, 2, 3, 2).creature->Xloc, 3);
}

TEST_F(AreaEditing, APasteIsCutByTheBoardsEdge) {
  // The board is 60 by 25, so from (59, 25) only the wall and the object fit. The gem would fall
  // on column 61 and the water on row 26; both are dropped and the paste still succeeds.
  ASSERT_TRUE(testing::Succeeded(PasteArea(*document, 2, 59, 25, CopyArea(*document, 2, block))));
  EXPECT_EQ(TileAt(*document, 2, 59, 25).element, kSolid);
  EXPECT_EQ(TileAt(*document, 2, 60, 25).element, kObject);
  EXPECT_EQ(CreatureCount(*document, 2), 3);
}

TEST_F(AreaEditing, CutEmptiesTheAreaAndKeepsWhatWasThere) {
  Clip clip;
  ASSERT_TRUE(testing::Succeeded(CutArea(*document, 2, block, clip)));
  for (int y = 2; y <= 3; ++y)
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(TileAt(*document, 2, x, y), Tile(kEmpty, 0));
  // The object's creature goes with its tile, leaving the player.
  EXPECT_EQ(CreatureCount(*document, 2), 1);
  // Clip positions count from 0 at its upper left corner: (1, 0) is the tile that was at (3, 2).
  EXPECT_EQ(clip.at(1, 0).creature->Code, "@talker\rHello!");
}

TEST_F(AreaEditing, ThePlayerIsNeitherCopiedNorPastedOver) {
  const Creature& player = document->game().creature(2, 1);
  // The place is copied into plain numbers first, because player refers into the document that the
  // paste below changes.
  const int px = player.Xloc;
  const int py = player.Yloc;
  // Three tiles wide with the player in the middle, so the player's tile is column 1 of the clip.
  const Clip clip = CopyArea(*document, 2, Area{px - 1, py, 3, 1});
  EXPECT_EQ(clip.at(1, 0), Tile(kEmpty, 0));
  // Starting one column to the left lays the block's object exactly on the player. That tile is
  // passed over, while the wall beside it is still placed.
  ASSERT_TRUE(
      testing::Succeeded(PasteArea(*document, 2, px - 1, py, CopyArea(*document, 2, block))));
  EXPECT_EQ(SlotAt(*document, 2, px, py), 1);
  EXPECT_EQ(TileAt(*document, 2, px - 1, py).element, kSolid);
}

TEST_F(AreaEditing, MoveLeavesEmptyTilesAndCarriesThePlayerInside) {
  // Plotting the player moves the one there is: the count stays at 2 and slot 1 is found at the
  // new place.
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 3, 4, Tile(kPlayer, 0x1F))));
  ASSERT_TRUE(testing::Succeeded(MoveArea(*document, 2, Area{2, 2, 3, 3}, 12, 12)));
  EXPECT_EQ(TileAt(*document, 2, 2, 2), Tile(kEmpty, 0));
  EXPECT_EQ(TileAt(*document, 2, 12, 12).element, kSolid);
  EXPECT_EQ(TileAt(*document, 2, 13, 12).creature->Code, "@talker\rHello!");
  // The move is 10 right and 10 down, taking the player from (3, 4) to (13, 14) in the same slot.
  EXPECT_EQ(SlotAt(*document, 2, 13, 14), 1);
  EXPECT_EQ(CreatureCount(*document, 2), 2);
  // An overlapping move works from the tiles as they were.
  ASSERT_TRUE(testing::Succeeded(MoveArea(*document, 2, Area{12, 12, 3, 3}, 13, 12)));
  EXPECT_EQ(TileAt(*document, 2, 13, 12).element, kSolid);
  // The object came from column 13, where the wall now stands. Moving tile by tile from the left
  // would have overwritten it before it was read.
  EXPECT_EQ(TileAt(*document, 2, 14, 12).element, kObject);
  EXPECT_EQ(TileAt(*document, 2, 12, 12), Tile(kEmpty, 0));
}

TEST_F(AreaEditing, APasteOverTheCreatureLimitIsRefusedWhole) {
  // 60 x 5 tiles make 300 bears, each needing a creature of its own.
  Clip bears{60, 5, std::vector<TileContent>(300, Tile(kBear, 6))};
  // Covers the whole board, creatures included, so even a single bear left behind by the refused
  // paste would show.
  const auto before = CopyArea(*document, 2, Area{1, 1, 60, 25}).tiles;
  ASSERT_FALSE(PasteArea(*document, 2, 1, 10, bears));
  EXPECT_EQ(CopyArea(*document, 2, Area{1, 1, 60, 25}).tiles, before);
}

TEST_F(AreaEditing, AClipKeptAsTextComesBackWhole) {
  const Clip clip = CopyArea(*document, 2, block);
  const Result<Clip> back = ClipFromText(ClipText(clip));
  ASSERT_TRUE(back) << back.reason();
  ASSERT_EQ(back->tiles.size(), clip.tiles.size());
  // What a paste reads of each tile: element, colour and the creature's fields and program.
  ASSERT_TRUE(testing::Succeeded(PasteArea(*document, 2, 40, 20, *back)));
  // Walks the 3 x 2 clip row by row: tile 4 is column 1 of row 1, pasted at (41, 21).
  for (int i = 0; i < 6; ++i) {
    const TileContent& was = clip.tiles[i];
    const TileContent now = TileAt(*document, 2, 40 + i % 3, 20 + i / 3);
    EXPECT_EQ(now.element, was.element) << i;
    EXPECT_EQ(now.color, was.color) << i;
    // Stops the test before the creature is read from a tile that has none.
    ASSERT_EQ(now.creature.has_value(), was.creature.has_value()) << i;
    if (was.creature) {
      EXPECT_EQ(now.creature->Code, was.creature->Code);
      EXPECT_EQ(now.creature->Cycle, was.creature->Cycle);
      EXPECT_EQ(now.creature->P1, was.creature->P1);
    }
  }
}

// The refused texts have, in turn, nothing in them, a wrong first word, a width of 0, fewer tiles
// than announced, a creature cut short, a colour too large for a byte, and a program ending in
// half a hex pair. The accepted text differs from the last refused one by a single digit, "x40"
// for "x4", which shows that the digit alone is the reason.
TEST(ClipText, DamagedTextIsRefused) {
  for (const char* text :
       {"", "clap 1 1\n0 0\n", "clip 0 1\n", "clip 2 1\n0 0\n", "clip 1 1\n0 0 c 1 2\n",
        "clip 1 1\n0 300\n", "clip 1 1\n36 15 c 0 0 3 0 0 0 -1 -1 0 0 x4\n"})
    EXPECT_FALSE(ClipFromText(text)) << text;
  EXPECT_TRUE(ClipFromText("clip 1 1\n36 15 c 0 0 3 0 0 0 -1 -1 0 0 x40\n"));
}

}  // namespace
}  // namespace tessaly::editing
