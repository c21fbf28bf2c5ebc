// Bullets: what they break, bounce off, hurt or message, and their side ricochets.
#include <vector>

#include "core/rules/touch_fixture.h"
#include "rules/passability.h"

namespace tessaly::testing {
namespace {

// Fire renews the record in slot 5, so a bullet that died in one case is alive again in the next.
// Hit puts a tile just ahead of it and returns the touch result: 0 lets the bullet go on, -1
// refuses the step.
class Bullets : public ElementsTest {
 protected:
  // A bullet in slot 5 at (20, 12) flying east, fired by the player unless told otherwise.
  Creature& Fire(int walk = kEast, int shooter = 0) {
    Creature& b = PutCreature(game, 1, 5, kBullet, 20, 12);
    b.Walkdirection = static_cast<std::uint8_t>(walk);
    b.Harmful = true;
    b.P1 = static_cast<std::uint8_t>(shooter);
    return b;
  }
  int Hit(int element) {
    PutTile(game, 1, 21, 12, element, 0x0A);
    return Touch(5, 21, 12);
  }
  Creature& Bullet() { return Slot(5); }
};

// A refused step does not always end the bullet: the ricochet answers -1 but only turns it from
// east to west. For element 43 the shooter in P1 decides whether there is a sound, while the
// bullet dies either way.
TEST_F(Bullets, WhatEachTargetDoes) {
  const struct {
    const char* name;
    int element;
    int shooter;
    int result;
    bool dead;
    int tileAfter;
    int walkAfter;
    std::vector<int> sounds;
  } rows[] = {
      {"water", kWater, 0, 0, false, kWater, kEast, {}},
      {"gem", kGem, 0, -1, true, kEmpty, kEast, {}},
      {"breakable", kBreakable, 0, -1, true, kEmpty, kEast, {']'}},
      {"ricochet", kRicochet, 0, -1, false, kRicochet, kWest, {'Q'}},
      {"43 by the player", 43, 0, -1, true, 43, kEast, {'^'}},
      {"43 by a creature", 43, 1, -1, true, 43, kEast, {}},
      {"normal wall", kNormal, 0, -1, true, kNormal, kEast, {}},
      {"boulder", kBoulder, 0, -1, true, kBoulder, kEast, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Fire(kEast, row.shooter);
    EXPECT_EQ(Hit(row.element), row.result);
    EXPECT_EQ(Bullet().Dead, row.dead);
    EXPECT_EQ(TileAt(21, 12), row.tileAfter);
    EXPECT_EQ(Bullet().Walkdirection, row.walkAfter);
    EXPECT_EQ(Sounds(), row.sounds);
  }
}

// The wall and the step are the same in both calls, so the answer depends on the moving element
// alone.
TEST_F(Bullets, BreakableWallsStopBulletsButNotStars) {
  PutTile(game, 1, 21, 12, kBreakable, 0);
  EXPECT_EQ(CanMoveTo(game, 21, 12, kBullet, 1, 0), -1);
  EXPECT_EQ(CanMoveTo(game, 21, 12, kStar, 1, 0), 0);
}

TEST_F(Bullets, HitTheKillerOfAHarmfulCreature) {
  Fire();
  Creature& lion = PutCreature(game, 1, 6, kLion, 21, 12);
  lion.Harmful = true;
  EXPECT_EQ(Touch(5, 21, 12), -1);
  EXPECT_TRUE(lion.Dead);
  EXPECT_TRUE(Bullet().Dead);

  // The first bullet is dead by now, so a new one is fired. The pusher is not marked Harmful and
  // survives, though the step is refused as before.
  Fire();
  Creature& pusher = PutCreature(game, 1, 6, kPusher, 21, 12);
  EXPECT_EQ(Touch(5, 21, 12), -1);
  EXPECT_FALSE(pusher.Dead);
}

// The hit takes health but does not mark the player's record as Dead.
TEST_F(Bullets, HurtThePlayer) {
  Fire();
  PutCreature(game, 1, 1, kPlayer, 21, 12);
  EXPECT_EQ(Touch(5, 21, 12), -1);
  EXPECT_EQ(game.state.health, 90);
  EXPECT_TRUE(Bullet().Dead);
  EXPECT_FALSE(Player().Dead);
}

// "#end" and its line end fill 0 to 4, so the :shot label is at 5. The object jumps there even
// with P2 set to 1.
TEST_F(Bullets, ShotReachesObjectsLockedOrNot) {
  for (std::uint8_t lock : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lock));
    Fire();
    Creature& object = PutCreature(game, 1, 6, kObject, 21, 12);
    object.Code = "#end\r:shot\r#die";
    object.P2 = lock;
    EXPECT_EQ(Touch(5, 21, 12), -1);
    EXPECT_EQ(object.Pointer, 5);
    EXPECT_TRUE(Bullet().Dead);
  }
}

TEST_F(Bullets, GlanceOffARicochetBesideThem) {
  // Flying east into a wall with a ricochet north of the bullet: it turns south.
  Fire(kEast);
  // Without this ricochet the same wall would kill the bullet, as the normal wall row above shows.
  PutTile(game, 1, 20, 11, kRicochet, 0);
  EXPECT_EQ(Hit(kNormal), -1);
  EXPECT_FALSE(Bullet().Dead);
  EXPECT_EQ(Bullet().Walkdirection, kSouth);
  EXPECT_EQ(Sounds(), std::vector<int>{'Q'});
}

TEST_F(Bullets, LeavingThePlayAreaEndsThem) {
  Creature& b = PutCreature(game, 1, 5, kBullet, 60, 12);
  b.Walkdirection = kEast;
  b.Harmful = true;
  // Column 61 is brought back to 60, the bullet's own tile, and the bullet still has to die.
  EXPECT_EQ(Touch(5, 61, 12), -1);
  EXPECT_EQ(Bullet().NewXloc, 60) << "the target is limited to the play area";
  EXPECT_TRUE(Bullet().Dead);
}

// The bullet turns away from a ricochet at its side: one to the west sends it east. One straight
// ahead or behind does not count, and kIdle means no turn.
TEST(SideRicochet, LooksBesideTheFlightLine) {
  const struct {
    const char* name;
    int direction;
    int rx, ry;  // ricochet offset from the bullet
    int expected;
  } cases[] = {
      {"north, west side", kNorth, -1, 0, kEast},
      {"south, east side", kSouth, 1, 0, kWest},
      {"east, north side", kEast, 0, -1, kSouth},
      {"west, south side", kWest, 0, 1, kNorth},
      {"north, ahead", kNorth, 0, -1, kIdle},
      {"east, west side", kEast, -1, 0, kIdle},
      {"idle", kIdle, -1, 0, kIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case keeps earlier ricochets off the board.
    TestGame t;
    PutTile(*t.game, 1, 20 + c.rx, 12 + c.ry, kRicochet, 0);
    EXPECT_EQ(SideRicochet(*t.game, 20, 12, c.direction), c.expected);
  }
  TestGame both;
  PutTile(*both.game, 1, 19, 12, kRicochet, 0);
  PutTile(*both.game, 1, 21, 12, kRicochet, 0);
  EXPECT_EQ(SideRicochet(*both.game, 20, 12, kSouth), kEast) << "the west side is looked at first";
}

}  // namespace
}  // namespace tessaly::testing
