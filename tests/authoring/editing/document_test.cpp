// Opening, making and writing worlds in the editor's model.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editing/board_editing.h"
#include "editing/document_checks.h"
#include "editing/tile_editing.h"
#include "editing/undo.h"
#include "editing/world_info.h"
#include "format/catalogue.h"
#include "support/result_checks.h"
#include "support/test_paths.h"

namespace tessaly::editing {
namespace {

// Checks the life of a document: made new, written to bytes, opened again, and compared with what
// was last saved. Byte equality is the measure for writing, both for a world made here and for the
// bundled demo. The later tests follow Modified through saving, undo and redo, where it tells
// whether the present state is the saved one and not merely whether something was done since.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WorldDocument, NewWorldIsATitleAndABoardToPlayWithThePlayerOnEach) {
  const auto document = WorldDocument::NewWorld();
  ASSERT_EQ(document->BoardCount(), 2);
  // Boards count from 1 and the title is board 1, so play starts on the second board.
  EXPECT_EQ(WorldInfoOf(*document).startBoard, 2);
  for (int b = 1; b <= 2; ++b) {
    const Creature& player = document->game().creature(b, 1);
    EXPECT_FALSE(player.Dead);
    EXPECT_EQ(TileAt(*document, b, player.Xloc, player.Yloc).element, kPlayer);
    EXPECT_EQ(CreatureCount(*document, b), 1);
  }
  EXPECT_FALSE(document->Modified());
  // A finding here becomes a failure that names its board, so a new world has to pass the
  // document's own checks.
  for (const Finding& f : CheckDocument(*document)) ADD_FAILURE() << f.board << ": " << f.what;
}

TEST(WorldDocument, ItsBytesOpenAsTheSameWorld) {
  auto document = WorldDocument::NewWorld();
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 5, 6, TileContent{kGem, 0x0D, std::nullopt})));
  const auto bytes = document->WorldBytes();
  ASSERT_TRUE(bytes) << bytes.reason();
  const auto reopened = WorldDocument::FromWorldBytes(*bytes, "made.qor");
  ASSERT_TRUE(reopened) << reopened.reason();
  const WorldDocument& again = **reopened;
  EXPECT_EQ(again.BoardCount(), 2);
  EXPECT_EQ(TileAt(again, 2, 5, 6), (TileContent{kGem, 0x0D, std::nullopt}));
  // Writing the reopened world again must give the same bytes, which also covers what the tile
  // comparison above does not look at.
  EXPECT_EQ(testing::ValueOf(again.WorldBytes()), *bytes);
}

TEST(WorldDocument, TheDemoWorldIsWrittenBackByteForByte) {
  const auto bytes = ReadFile(testing::BundledWorld("demo"));
  // ReadFile gives an empty list when the file cannot be opened, so a missing demo world stops the
  // test here.
  ASSERT_FALSE(bytes.empty());
  const auto document = WorldDocument::FromWorldBytes(bytes, "demo.qor");
  ASSERT_TRUE(document) << document.reason();
  EXPECT_EQ((*document)->BoardCount(), 8);
  EXPECT_EQ(testing::ValueOf((*document)->WorldBytes()), bytes);
}

TEST(WorldDocument, WhatIsNoWorldIsRefusedWithTheReadersReason) {
  const auto refused = WorldDocument::FromWorldBytes({1, 2, 3}, "junk.qor");
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.reason().find("not valid"), std::string::npos) << refused.reason();
}

TEST(WorldDocument, ModifiedUntilSavedAndAgainAfterAChange) {
  auto document = WorldDocument::NewWorld();
  ASSERT_TRUE(
      testing::Succeeded(Plot(*document, 2, 1, 1, TileContent{kSolid, 0x0E, std::nullopt})));
  EXPECT_TRUE(document->Modified());
  document->MarkSaved();
  EXPECT_FALSE(document->Modified());
  // Undo leaves the saved state and so counts as a change, and the redo below comes back to it.
  ASSERT_TRUE(Undo(*document));
  EXPECT_TRUE(document->Modified());
  ASSERT_TRUE(Redo(*document));
  EXPECT_FALSE(document->Modified());
  // A different change after an undo is not the saved world, though as many steps deep.
  ASSERT_TRUE(Undo(*document));
  ASSERT_TRUE(
      testing::Succeeded(Plot(*document, 2, 2, 1, TileContent{kSolid, 0x0E, std::nullopt})));
  EXPECT_TRUE(document->Modified());
}

TEST(WorldDocument, AChangeThatChangesNothingLeavesNoStep) {
  auto document = WorldDocument::NewWorld();
  // The tile already is empty with colour 0, so the plot succeeds without recording a step.
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 1, 1, TileContent{kEmpty, 0, std::nullopt})));
  EXPECT_FALSE(CanUndo(*document));
  EXPECT_FALSE(document->Modified());
}

}  // namespace
}  // namespace tessaly::editing
