// What become, change and put leave on the board: empty (element 0) as the element named,
// the colour a blink wall takes from each, and what a creature made by a change stands on.
#include <gtest/gtest.h>

#include <string>

#include "script/interpreter.h"
#include "support/script_fixture.h"

namespace tessaly::testing {
namespace {

TEST(PlacingEmpty, BecomeEmptyLeavesTheFloorInTheObjectsColour) {
  ScriptBoard b;
  b.Object(2, 10, 10, Program("#become empty\n#give gems 1"));
  b.game.board(1).ColorGrid(10, 10) = 0x0F;
  const int gems = b.game.state.gems;
  TickWith(b.game, {});
  EXPECT_EQ(b.Element(10, 10), kEmpty);
  EXPECT_EQ(b.Colour(10, 10), 0x0F);
  EXPECT_TRUE(b.slot(2).Dead);
  EXPECT_EQ(b.slot(2).Xloc, 0) << "taken off the board in its own turn";
  EXPECT_EQ(b.game.CreatureAt(1).Get(10, 10), 0);
  EXPECT_EQ(b.game.state.gems, gems) << "the program ended with it";
}

TEST(PlacingEmpty, ChangeEmptyFillsEveryEmptyTileOfThePlayArea) {
  ScriptBoard b;
  b.Object(2, 10, 10, Program("#change empty gem\n#end"));
  PutTile(b.game, 1, 5, 5, kEmpty, 0x2B);
  TickWith(b.game, {});
  int emptyLeft = 0;
  for (int x = 1; x <= kPlayWidth; ++x)
    for (int y = 1; y <= kPlayHeight; ++y)
      if (b.Element(x, y) == kEmpty) ++emptyLeft;
  EXPECT_EQ(emptyLeft, 0);
  EXPECT_EQ(b.Element(5, 5), kGem);
  EXPECT_EQ(b.Colour(5, 5), 0x2B) << "the background and the foreground stay";
  EXPECT_EQ(b.Element(6, 5), kGem);
  EXPECT_EQ(b.Colour(6, 5), 0x00);
  EXPECT_EQ(b.Element(10, 10), kObject);
  EXPECT_EQ(b.Element(30, 12), kPlayer);
  EXPECT_EQ(b.Element(0, 0), kLine) << "the ring round the board is not changed";
  EXPECT_EQ(b.Element(kPlayWidth + 1, kPlayHeight + 1), kLine);
}

// A blink wall has no colour of its own: it takes the one each command works out.
TEST(PlacedBlinkWall, TakesTheColourTheCommandGivesIt) {
  const struct {
    const char* line;
    int x, y;    // where the blink wall appears
    int colour;  // of its tile and its record
  } cases[] = {
      {"#put n red blinkwall", 10, 9, 12},
      {"#put n blinkwall", 10, 9, 0},  // the object's under-element byte, empty here
      {"#become green blinkwall", 10, 10, 10},
      {"#become blinkwall", 10, 10, 0x3E},          // the colour byte of the object's tile
      {"#change gem blinkwall", 20, 5, 0x1C},       // the gem's colour
      {"#change gem cyan blinkwall", 20, 5, 0x1B},  // the gem's background stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, 10, 10, c.line);
    b.game.board(1).ColorGrid(10, 10) = 0x3E;
    PutTile(b.game, 1, 20, 5, kGem, 0x1C);
    RunObjectScript(b.game, 2);
    EXPECT_EQ(b.Element(c.x, c.y), kBlinkWall);
    EXPECT_EQ(b.Colour(c.x, c.y), c.colour);
    const int slot = b.game.CreatureAt(1).Get(c.x, c.y);
    ASSERT_NE(slot, 0);
    const Creature& wall = b.slot(slot);
    EXPECT_EQ(wall.ID, kBlinkWall);
    EXPECT_EQ(int{wall.Color}, c.colour);
    EXPECT_EQ(wall.Cycle, 1);
    EXPECT_EQ(int{wall.P1}, 5);
    EXPECT_EQ(int{wall.P2}, 5);
  }
}

// A lion made or recoloured by a change at (40, 5), walled in but for the east: what it
// stands on is what it leaves behind when it walks off.
TEST(ChangedCreature, StandsOnWhatTheChangeLeftBeneathIt) {
  struct Wall {
    int x, y;
  };
  constexpr Wall kWalls[] = {{39, 5}, {40, 4}, {40, 6}};
  enum Before { kGemTile, kPassageCreature, kLionOnAPassage };
  const struct {
    const char* line;
    Before before;
    int under, underColour;  // beneath the lion, and left behind by it (floor in any colour)
  } cases[] = {
      {"#change gem lion", kGemTile, kGem, 0x0A},
      // The passage's record is gone with it: the lion in its slot stands on the floor.
      {"#change passage lion", kPassageCreature, kEmpty, 0x1F},
      // A recolouring keeps the lion's record, and the passage beneath it.
      {"#change lion red", kLionOnAPassage, kPassage, 0x1F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, 10, 10, Program(std::string(c.line) + "\n#end"));
    for (const Wall& w : kWalls) PutTile(b.game, 1, w.x, w.y, kSolid, 0x0E);
    switch (c.before) {
      case kGemTile:
        PutTile(b.game, 1, 40, 5, kGem, 0x0A);
        break;
      case kPassageCreature:
        PutCreature(b.game, 1, 3, kPassage, 40, 5).P3 = 1;
        b.game.board(1).ColorGrid(40, 5) = 0x1F;
        break;
      case kLionOnAPassage: {
        Creature& lion = PutCreature(b.game, 1, 3, kLion, 40, 5, 2);
        lion.UnderID = kPassage;
        lion.UnderColor = 0x1F;
        lion.P1 = 5;
        b.game.board(1).ColorGrid(40, 5) = 0x0E;
        break;
      }
    }
    b.game.board(1).CreatureCount = 3;
    RunObjectScript(b.game, 2);

    const int slot = b.game.CreatureAt(1).Get(40, 5);
    ASSERT_NE(slot, 0);
    const Creature& lion = b.slot(slot);
    ASSERT_EQ(lion.ID, kLion);
    EXPECT_EQ(int{lion.UnderID}, c.under);
    if (c.under != kEmpty) {
      EXPECT_EQ(int{lion.UnderColor}, c.underColour);
    }
    for (int tick = 0; tick < 400 && b.Element(40, 5) == kLion; ++tick) TickWith(b.game, {});
    ASSERT_EQ(lion.Xloc, 41) << "the lion walks out east";
    EXPECT_EQ(b.Element(40, 5), c.under);
    if (c.under != kEmpty) {
      EXPECT_EQ(b.Colour(40, 5), c.underColour);
    }
  }
}

}  // namespace
}  // namespace tessaly::testing
