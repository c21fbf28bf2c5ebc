// Events of the rest of the game reaching objects through their labels, and objects that
// message each other, played tick by tick.
#include <gtest/gtest.h>

#include "state/keyboard.h"
#include "support/script_fixture.h"

namespace tessaly::testing {
namespace {

class Events : public ::testing::Test {
 protected:
  Events() : game(b.game) {}
  Creature& Object(int slot, int x, int y, const std::string& text) {
    return b.Object(slot, x, y, Program(text));
  }
  void Ticks(int count, std::initializer_list<int> keys = {}) {
    for (int i = 0; i < count; ++i) TickWith(game, keys);
  }

  ScriptBoard b;
  Game& game;
};

TEST_F(Events, TouchReachesTheFirstLabelStartingWithItUnlessLocked) {
  // The player stands at (30, 12) and walks east into the object.
  Object(2, 31, 12, "#end\n:touched\n#give gems 3\n#end\n:touch\n#give gems 100");
  Ticks(1, {kKeyRight});
  EXPECT_EQ(game.state.gems, 3) << "the object acts on the label in the same tick";
  EXPECT_EQ(b.player().Xloc, 30);

  b.slot(2).P2 = 1;
  b.slot(2).Pointer = 0;
  Ticks(1, {kKeyRight});
  EXPECT_EQ(game.state.gems, 3) << "locked";
}

TEST_F(Events, ShotsReachLockedObjects) {
  Object(2, 34, 5, "#lock\n#end\n:shot\n#give score 7\n#end");
  Creature& bullet = PutCreature(game, 1, 3, kBullet, 31, 5);
  bullet.Walkdirection = kEast;
  bullet.Harmful = true;
  game.board(1).CreatureCount = 3;
  Ticks(4);
  EXPECT_EQ(game.state.score, 7);
  EXPECT_TRUE(b.slot(3).Dead);
}

TEST_F(Events, AnEnergizerTellsEveryUnlockedObject) {
  Object(2, 5, 5, "#end\n:energize\n#give ammo 1\n#end");
  Object(3, 7, 5, "#end\n:energize\n#give ammo 10\n#end");
  Object(4, 9, 5, "#end\n:energize\n#give ammo 100\n#end").P2 = 1;
  PutTile(game, 1, 31, 12, kEnergizer, 0x05);
  Ticks(1, {kKeyRight});
  EXPECT_EQ(game.state.ammo, 11);
}

TEST_F(Events, AChoiceInTheWindowJumpsItsOwnerEvenWhenLocked) {
  Object(2, 5, 5, "#lock\nWhat now?\n!yes;Say yes\n#end\n:yes\n#give torches 4\n#end");
  Ticks(1);
  ASSERT_TRUE(game.state.ScrollOpen);
  Ticks(1, {kKeyDown});
  Ticks(1, {kKeyEnter});
  EXPECT_FALSE(game.state.ScrollOpen);
  EXPECT_EQ(game.state.torches, 4);
}

TEST_F(Events, AWalkerThatIsBlockedGoesOnAtThud) {
  Object(2, 5, 5, "#walk e\n#end\n:thud\n#walk i\n#give score 1\n#end");
  PutTile(game, 1, 8, 5, kSolid, 0x0E);
  Ticks(6);
  EXPECT_EQ(b.slot(2).Xloc, 7);
  EXPECT_EQ(game.state.score, 1);
}

TEST_F(Events, ANamedObjectSendingToItselfGoesOnAtOnce) {
  Object(2, 5, 5, "@door\n#door:open\n#give ammo 1\n#end\n:open\n#give gems 1\n#end");
  Ticks(1);
  EXPECT_EQ(game.state.gems, 1);
  EXPECT_EQ(game.state.ammo, 0);
}

TEST_F(Events, ObjectsMessagingEachOtherEveryTurnNeverNest) {
  // Each sends to the other and to itself on every pass; every run still ends after ten
  // counted lines.
  Object(2, 5, 5, "@ping\n:go\n#give score 1\n#pong:go\n#ping:go");
  Object(3, 7, 5, "@pong\n:go\n#give score 1\n#ping:go\n#pong:go");
  Object(4, 9, 5, "@all\n:go\n#all:go\n#send go");
  Ticks(20);
  // A run is at most ten counted lines, a third of them gives.
  EXPECT_GT(game.state.score, 0);
  EXPECT_LE(game.state.score, 2 * 20 * 4);
}

}  // namespace
}  // namespace tessaly::testing
