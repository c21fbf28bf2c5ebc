// Passability for each kind of mover, and what monsters do to items and to the player.
#include <algorithm>
#include <string>
#include <vector>

#include "core/rules/touch_fixture.h"
#include "play/creature_loop.h"
#include "rules/creature_removal.h"
#include "rules/passability.h"

namespace tessaly::testing {
namespace {

class Passability : public ElementsTest {};

TEST_F(Passability, FreeTilesByMover) {
  const struct {
    const char* name;
    int mover;
    // Lists each element this mover may enter. An element left out is expected to block, so a new
    // passable element has to be added here.
    std::vector<int> free;
  } movers[] = {
      {"player", kPlayer, {kEmpty, kFake, 1}},
      {"gem", kGem, {kEmpty}},
      {"boulder", kBoulder, {kEmpty}},
      {"star", kStar, {kEmpty, kWater, kBreakable, kFake}},
      {"bullet", kBullet, {kEmpty, kWater, kFake}},
      {"shark", kShark, {kWater}},
      {"object", kObject, {kEmpty, kFake}},
      {"pushed creature", 1, {kEmpty, kFake}},
  };
  for (const auto& m : movers) {
    // Walking through all the numbers up to kWhiteText tests the refusals as well as the free
    // tiles.
    for (int e = 0; e <= kWhiteText; ++e) {
      SCOPED_TRACE(std::string(m.name) + " onto " + std::to_string(e));
      PutTile(game, 1, 40, 5, e, 0);
      const bool free = std::find(m.free.begin(), m.free.end(), e) != m.free.end();
      // The last argument is the push direction. With 0 there is none, so boulders and sliders
      // count as plain obstacles in this table.
      EXPECT_EQ(CanMoveTo(game, 40, 5, m.mover, 1, 0), free ? 0 : -1);
    }
  }
}

TEST_F(Passability, TheBorderAndBeyondBlockEveryone) {
  for (int mover : {kPlayer, kBullet, kStar, kLion, kShark}) {
    // Columns 0 and 61 and row 26 are the border around the play area of 60 by 25. Column -1 lies
    // beyond even that and must be refused too.
    EXPECT_EQ(CanMoveTo(game, 0, 5, mover, 1, 0), -1);
    EXPECT_EQ(CanMoveTo(game, 61, 5, mover, 1, 0), -1);
    EXPECT_EQ(CanMoveTo(game, 10, 26, mover, 1, 0), -1);
    EXPECT_EQ(CanMoveTo(game, -1, 5, mover, 1, 0), -1);
    EXPECT_EQ(CanMoveTo(game, 10, 5, mover, 0, 0), -1);
  }
}

TEST_F(Passability, ARowOfBouldersIsFollowedOnlyWithADirection) {
  PutTile(game, 1, 40, 5, kBoulder, 0);
  PutTile(game, 1, 41, 5, kSliderEW, 0);
  EXPECT_EQ(CanMoveTo(game, 40, 5, kGem, 1, 0), -1);
  // With a direction the question passes along the row, from the boulder at 40 to the slider at 41
  // and on to 42. The free tile there makes the answer 0, and the wall placed next turns it back
  // to -1.
  EXPECT_EQ(CanMoveTo(game, 40, 5, kGem, 1, kEast), 0);
  PutTile(game, 1, 42, 5, kNormal, 0);
  EXPECT_EQ(CanMoveTo(game, 40, 5, kGem, 1, kEast), -1);
}

class Pushing : public ElementsTest {
 protected:
  // A harmless object in slot 4 at (20, 12) stepping east onto (21, 12).
  Creature& Pusher() {
    Creature& o = PutCreature(game, 1, 4, kObject, 20, 12);
    // The creature carries its own slot number, which must agree with the slot it was put in.
    o.Number = 4;
    return o;
  }
};

TEST_F(Pushing, AnItemSlidesOneTileAndTheMoverWaits) {
  Pusher();
  PutTile(game, 1, 21, 12, kAmmo, 0x03);
  // The item moves from column 21 to 22, yet the mover is refused. It needs another step to enter
  // the tile it has just cleared.
  EXPECT_EQ(Touch(4, 21, 12), -1);
  EXPECT_EQ(TileAt(21, 12), kEmpty);
  EXPECT_EQ(ColourAt(21, 12), 0x03) << "the freed tile keeps its colour";
  EXPECT_EQ(TileAt(22, 12), kAmmo);
  EXPECT_EQ(ColourAt(22, 12), 0x03);
}

TEST_F(Pushing, AnItemDoesNotSlideOntoAnythingButEmpty) {
  // The fake wall is the telling case, since an object may walk onto one but an item may not be
  // pushed there.
  for (int behind : {kBoulder, kFake, kGem, kNormal}) {
    SCOPED_TRACE(behind);
    Pusher();
    PutTile(game, 1, 21, 12, kTorch, 0x06);
    PutTile(game, 1, 22, 12, behind, 0x07);
    EXPECT_EQ(Touch(4, 21, 12), -1);
    EXPECT_EQ(TileAt(21, 12), kTorch);
    EXPECT_EQ(TileAt(22, 12), behind);
  }
}

TEST_F(Pushing, ThePlayerIsShovedAndTheMoverFollows) {
  Pusher();
  PutCreature(game, 1, 1, kPlayer, 21, 12);
  PutTile(game, 1, 22, 12, kEmpty, 0);
  // Unlike an item, the player gives way and the mover gets its step in the same touch.
  EXPECT_EQ(Touch(4, 21, 12), 0);
  EXPECT_EQ(Player().Xloc, 22);
  EXPECT_EQ(TileAt(22, 12), kPlayer);
  // The creature map must follow the move, or a lookup at (22, 12) would miss the player.
  EXPECT_EQ(game.CreatureAt(1).Get(22, 12), 1);
}

// The player on the passage it arrived by shares the tile with the passage, and the tile
// map names the passage (the later slot). The player is what the tile shows and what is
// shoved; the passage stays, and the mover does not step onto it.
TEST_F(Pushing, ThePlayerOnAPassageIsShovedOffIt) {
  Pusher();
  PutCreature(game, 1, 1, kPlayer, 21, 12);
  PutCreature(game, 1, 2, kPassage, 21, 12).Cycle = 0;
  Player().UnderID = kPassage;
  Player().UnderColor = 0x1E;
  // Sets the tile to show the player over the passage, as it does after an arrival. The tile has
  // colour 0x1F and the player remembers 0x1E, so the check below can tell which of them was put
  // back.
  PutTile(game, 1, 21, 12, kPlayer, 0x1F);
  PutTile(game, 1, 22, 12, kEmpty, 0);
  RebuildCreatureMap(game);
  // The test means nothing unless the map names the passage, so this is made sure of before the
  // touch.
  ASSERT_EQ(game.CreatureAt(1).Get(21, 12), 2);
  EXPECT_EQ(Touch(4, 21, 12), -1);
  EXPECT_EQ(Player().Xloc, 22);
  EXPECT_EQ(TileAt(22, 12), kPlayer);
  EXPECT_EQ(Slot(2).Xloc, 21) << "the passage stays where it is";
  EXPECT_EQ(TileAt(21, 12), kPassage);
  // The colour comes from what the player stored on arriving, 0x1E, and not from the 0x1F the tile
  // had while the player stood there.
  EXPECT_EQ(ColourAt(21, 12), 0x1E);
  EXPECT_EQ(Slot(4).Xloc, 20);
}

TEST_F(Pushing, ThePlayerAgainstAWallBlocksTheMover) {
  Pusher();
  PutCreature(game, 1, 1, kPlayer, 21, 12);
  PutTile(game, 1, 22, 12, kNormal, 0);
  EXPECT_EQ(Touch(4, 21, 12), -1);
  EXPECT_EQ(Player().Xloc, 21);
}

TEST_F(Pushing, HarmfulMonstersHurtThePlayerAndVanish) {
  for (int target : {kGem, kKey, kAmmo, kTorch, kEnergizer, kBomb, kPlayer}) {
    SCOPED_TRACE(target);
    // Each round takes 10 health, so it is set back for the 90 to hold every time.
    game.state.health = 100;
    Creature& ruffian = PutCreature(game, 1, 4, kRuffian, 20, 12);
    ruffian.Harmful = true;
    // Even with kPlayer only the tile is set, while the real player stays at (30, 12). Damage
    // therefore follows from the kind of tile touched, and items set it off as well.
    PutTile(game, 1, 21, 12, target, 0);
    EXPECT_EQ(Touch(4, 21, 12), -1);
    EXPECT_TRUE(Slot(4).Dead);
    EXPECT_EQ(game.state.health, 90);
    EXPECT_EQ(TileAt(21, 12), target);
  }
}

TEST_F(Pushing, OtherMoversByTarget) {
  const struct {
    const char* name;
    int target;
    int result;
    std::vector<int> sounds;
  } rows[] = {
      {"empty", kEmpty, 0, {}},         {"fake", kFake, 0, {}},    {"boulder", kBoulder, 0, {92}},
      {"sliderns", kSliderNS, 0, {92}}, {"water", kWater, -1, {}}, {"normal", kNormal, -1, {}},
      {"forest", kForest, -1, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Creature& lion = PutCreature(game, 1, 4, kLion, 20, 12);
    lion.Harmful = true;
    PutTile(game, 1, 21, 12, row.target, 0);
    EXPECT_EQ(Touch(4, 21, 12), row.result);
    // A harmful creature dies only from the targets of the test above, so a refused step must
    // leave this one alive.
    EXPECT_FALSE(Slot(4).Dead);
    EXPECT_EQ(Sounds(), row.sounds);
  }
}

TEST_F(Pushing, SharksSwimAndBite) {
  PutCreature(game, 1, 4, kShark, 20, 12).Harmful = true;
  PutTile(game, 1, 21, 12, kWater, 0);
  EXPECT_EQ(Touch(4, 21, 12), 0);
  // An empty tile is land to a shark. It is refused there but survives.
  PutTile(game, 1, 21, 12, kEmpty, 0);
  EXPECT_EQ(Touch(4, 21, 12), -1);
  EXPECT_FALSE(Slot(4).Dead);
  PutCreature(game, 1, 1, kPlayer, 21, 12);
  EXPECT_EQ(Touch(4, 21, 12), -1);
  // Biting uses the shark up and costs the player 10 health, as with other harmful monsters.
  EXPECT_TRUE(Slot(4).Dead);
  EXPECT_EQ(game.state.health, 90);
}

}  // namespace
}  // namespace tessaly::testing
