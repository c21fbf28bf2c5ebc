// Worlds made elsewhere hold what the editor never makes: a player standing on the passage
// it arrived by, records off the board. Editing them keeps the rest as it was.
#include <gtest/gtest.h>

#include "editing/board_editing.h"
#include "editing/tile_editing.h"
#include "format/catalogue.h"
#include "support/result_checks.h"
#include "support/world_fixture.h"

namespace tessaly::editing {
namespace {

using testing::FixtureCreature;
using testing::FixtureWorld;

std::unique_ptr<WorldDocument> Open(const FixtureWorld& world) {
  auto document = WorldDocument::FromWorldBytes(world.Bytes(), "fixture.qor");
  EXPECT_TRUE(testing::Succeeded(document));
  return document ? *std::move(document) : nullptr;
}

TEST(ForeignWorld, ThePlayerOnAPassageOwnsTheTileAndUncoversThePassageWhenMoved) {
  FixtureWorld world;
  world.AddBoard("Title");
  auto& hall = world.AddBoard("Hall");
  hall.PlacePlayer(5, 5);
  hall.player().WithUnder(kPassage, 0x1F);
  hall.AddCreature(FixtureCreature::At(5, 5).WithParameters(0, 0, 0));
  auto document = Open(world);
  ASSERT_EQ(CreatureCount(*document, 2), 2);
  EXPECT_EQ(SlotAt(*document, 2, 5, 5), 1);
  EXPECT_FALSE(Plot(*document, 2, 5, 5, TileContent{kSolid, 14, std::nullopt}));
  ASSERT_TRUE(
      testing::Succeeded(Plot(*document, 2, 9, 9, TileContent{kPlayer, 0x1F, std::nullopt})));
  const TileContent left = TileAt(*document, 2, 5, 5);
  EXPECT_EQ(left.element, kPassage);
  ASSERT_TRUE(left.creature);
  EXPECT_EQ(left.creature->ID, kPassage);
}

TEST(ForeignWorld, RecordsOffTheBoardLeaveNoGapInTheSlots) {
  FixtureWorld world;
  world.AddBoard("Title");
  auto& hall = world.AddBoard("Hall");
  hall.AddCreature(FixtureCreature::At(70, 3));  // off the board: not placed
  hall.AddCreatureOn(kBear, 6, FixtureCreature::At(4, 3));
  auto document = Open(world);
  EXPECT_EQ(CreatureCount(*document, 2), 2);
  EXPECT_EQ(SlotAt(*document, 2, 4, 3), 2);
  EXPECT_EQ(document->game().creature(2, 2).ID, kBear);
}

}  // namespace
}  // namespace tessaly::editing
