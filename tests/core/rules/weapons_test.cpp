/*
 * Tests firing, placing elements and hurting the player on a started game. A shot spends ammo if
 * the player fired it, then either acts on the tile ahead or places a bullet through a free
 * creature slot. Creatures and bullets share the same slots on a board, so many cases turn on
 * whether a slot is free, reused or still held by a dead creature. The last test runs whole ticks
 * on a full board to check that these rules hold together.
 */
#include "rules/weapons.h"

#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::PutCreature;
using testing::PutTile;
using testing::TestGame;

// Fills every slot of board 1 with a live creature.
void FillBoard(Game& game) {
  // Only the Dead flag is cleared and nothing is put on the tiles. That is enough to leave no free
  // slot while the grid stays empty for the checks.
  for (int s = 1; s <= kSlotCount; ++s) game.creature(1, s).Dead = false;
}

// Counts from slot 1, so a game just started gives 1, the player. Tests use this to show that a
// bullet or creature was or was not added.
int LiveCreatures(Game& game) {
  int n = 0;
  for (int s = 1; s <= kSlotCount; ++s) n += !game.creature(1, s).Dead;
  return n;
}

TEST(Shoot, PlayerAgainstAWallSpendsAmmoAndSoundButPlacesNothing) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.ammo = 3;
  PutTile(game, 1, 31, 12, kSolid, 0x0E);
  t.platform.positionsPlayed.clear();
  // The last argument names the shooter, where 0 is the player. The shot goes off and is paid for,
  // 3 down to 2, even though the wall leaves no room for a bullet.
  Shoot(game, 30, 12, kEast, 0);
  EXPECT_EQ(game.state.ammo, 2);
  EXPECT_EQ(t.Sounds(), std::vector<int>{'Y'});
  EXPECT_EQ(LiveCreatures(game), 1);
  EXPECT_EQ(game.board(1).ElementGrid(31, 12), kSolid);
}

TEST(Shoot, PointBlankAtABreakableWallBreaksIt) {
  // The same shot is fired by the player, 0, and by another shooter, 1. Both must break the wall,
  // and only the sounds differ.
  for (const int shooter : {0, 1}) {
    TestGame t;
    t.Play();
    Game& game = *t.game;
    game.state.ammo = 3;
    PutTile(game, 1, 30, 11, kBreakable, 0x0E);
    t.platform.positionsPlayed.clear();
    Shoot(game, 30, 12, kNorth, shooter);
    EXPECT_EQ(game.board(1).ElementGrid(30, 11), kEmpty) << shooter;
    EXPECT_EQ(LiveCreatures(game), 1) << "no bullet is left behind";
    // The player's own shot already took this tick's one ordinary effect.
    const std::vector<int> sounds = shooter == 0 ? std::vector<int>{'Y'} : std::vector<int>{']'};
    EXPECT_EQ(t.Sounds(), sounds) << shooter;
  }
}

// A direction and the tile next to (30, 12) where its bullet must appear.
struct ShotCase {
  int direction;
  int x, y;
};

TEST(Shoot, PlacesAWhiteBulletNextToTheShooterThatRemembersIt) {
  const ShotCase table[] = {{kNorth, 30, 11}, {kSouth, 30, 13}, {kEast, 31, 12}, {kWest, 29, 12}};
  for (const ShotCase& c : table) {
    for (int shooter : {0, 3}) {
      TestGame t;
      t.Play();
      Game& game = *t.game;
      game.state.ammo = 1;
      Shoot(game, 30, 12, c.direction, shooter);
      // The map gives the slot of the creature on a tile, or 0 for none. The assertion after it
      // stops the test before slot 0 is read as a bullet.
      const int slot = game.CreatureAt(1).Get(c.x, c.y);
      ASSERT_NE(slot, 0) << c.direction;
      const Creature& bullet = game.creature(1, slot);
      EXPECT_EQ(bullet.ID, kBullet);
      EXPECT_EQ(bullet.Walkdirection, c.direction);
      // The bullet keeps its shooter in P1, which tells a player's shot from a creature's later
      // on.
      EXPECT_EQ(bullet.P1, shooter);
      EXPECT_EQ(bullet.Color, 15);
      EXPECT_TRUE(bullet.Harmful);
      EXPECT_EQ(bullet.Cycle, 1);
      EXPECT_EQ(game.board(1).ElementGrid(c.x, c.y), kBullet);
      EXPECT_EQ(game.board(1).ColorGrid(c.x, c.y), 15);
      EXPECT_EQ(game.state.ammo, shooter == 0 ? 0 : 1) << "only the player spends ammo";
    }
  }
}

TEST(Shoot, WithoutAmmoTheHintShowsOnceAndNothingIsFired) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.ammo = 0;
  Shoot(game, 30, 12, kEast, 0);
  EXPECT_TRUE(game.state.hints.noAmmo);
  EXPECT_EQ(game.board(1).Message, "You don't have any ammo!");
  // The message is cleared by hand so that the second shot can show it stays silent once the hint
  // flag is set.
  game.board(1).Message.clear();
  Shoot(game, 30, 12, kEast, 0);
  EXPECT_TRUE(game.board(1).Message.empty());
  EXPECT_EQ(game.state.ammo, 0);
  EXPECT_EQ(LiveCreatures(game), 1);
  EXPECT_TRUE(t.platform.positionsPlayed.empty() || t.Sounds().back() != 'Y');
}

TEST(Shoot, AFullBoardDoesNothingAtAll) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.ammo = 5;
  FillBoard(game);
  Shoot(game, 30, 12, kEast, 0);
  // With no slot free the shot is called off before it is paid for. A shot at a wall is different
  // and does cost ammo.
  EXPECT_EQ(game.state.ammo, 5);
  EXPECT_EQ(game.board(1).ElementGrid(31, 12), kEmpty);
}

TEST(PlaceElement, StillElementsTakeTheirDefaultColourAndReturnIt) {
  // Holds the colour asked for, the colour already on the tile, and the one expected both on the
  // grid and in the caller's variable.
  struct Case {
    int element;
    std::uint8_t colour;
    std::uint8_t tileColour;
    std::uint8_t expect;
  };
  // A colour of 0 asks for the default. Ammo and the like have a fixed one, while solid walls and
  // text take the tile's own. Doors turn a colour c into (c - 8) * 16 + 15, cut to a byte: 9 gives
  // 31, and 2 gives -81, which is 175. A door asked for with 0 puts the tile's colour through the
  // same sum, so 0x0A gives 47.
  const Case table[] = {
      {kEmpty, 0, 0x0B, 112},  {kAmmo, 0, 0x0B, 3},    {kTorch, 0, 0x0B, 6},
      {kEnergizer, 0, 0, 5},   {kForest, 0, 0, 32},    {kRicochet, 0, 0, 10},
      {kSolid, 0, 0x4C, 0x4C}, {kBlueText, 0, 65, 65}, {kSolid, 0x1E, 0x4C, 0x1E},
      {kDoor, 9, 0, 31},       {kDoor, 0x0E, 0, 111},  {kDoor, 2, 0, 175},
      {kDoor, 0, 0x0A, 47},    {kDoor, 0, 0x03, 191},
  };
  for (const Case& c : table) {
    TestGame t;
    t.Play();
    Game& game = *t.game;
    // The tile starts as a gem so that it differs from each element in the table. Placing the same
    // element again would only recolour it.
    PutTile(game, 1, 5, 5, kGem, c.tileColour);
    // PlaceElement writes the colour it used back into its argument, so it gets a copy and the
    // table stays as it is.
    std::uint8_t colour = c.colour;
    PlaceElement(game, c.element, 5, 5, 0, colour, 0);
    EXPECT_EQ(game.board(1).ElementGrid(5, 5), c.element) << c.element;
    EXPECT_EQ(game.board(1).ColorGrid(5, 5), c.expect) << c.element << " " << int(c.colour);
    EXPECT_EQ(colour, c.expect) << c.element;
    EXPECT_EQ(LiveCreatures(game), 1) << "no creature for a still element";
  }
}

TEST(PlaceElement, TheSameElementIsOnlyRecoloured) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  PutCreature(game, 1, 2, kObject, 5, 5);
  game.board(1).ColorGrid(5, 5) = 0x0D;
  // Asking with 0 reads the tile's colour back and leaves it alone, while the 0x0A below replaces
  // it. The count stays at 2, the player and the object, so neither call makes a second creature.
  std::uint8_t colour = 0;
  PlaceElement(game, kObject, 5, 5, 0, colour, 0);
  EXPECT_EQ(colour, 0x0D);
  EXPECT_EQ(LiveCreatures(game), 2);
  colour = 0x0A;
  PlaceElement(game, kObject, 5, 5, 0, colour, 0);
  EXPECT_EQ(game.board(1).ColorGrid(5, 5), 0x0A);
  EXPECT_EQ(LiveCreatures(game), 2);
}

TEST(PlaceElement, CreatureKindsGetTheirDefaults) {
  struct Case {
    int element;
    std::uint8_t colour;
    int cycle;
    int color;
    bool harmful;
    int p1, p2;
  };
  // Some kinds override the colour they are given: the lion turns 0x0E into 12, and the passage
  // turns 0x3E into 0x3F. The tiger keeps its 0x0B.
  const Case table[] = {
      {kBear, 0, 3, 6, true, 5, 0},           {kLion, 0x0E, 2, 12, true, 5, 0},
      {kPlayer, 0, 1, 31, false, 0, 0},       {kDuplicator, 0x0F, 3, 0x0F, false, 0, 5},
      {kPassage, 0x3E, 3, 0x3F, false, 0, 0}, {kStar, 0, 2, 10, true, 7, 0},
      {kTiger, 0x0B, 2, 0x0B, true, 5, 5},    {kSegment, 0x0C, 2, 0x0C, true, 0, 0},
      {46, 0x0C, 0, 0x0C, false, 0, 0},
  };
  for (const Case& c : table) {
    TestGame t;
    t.Play();
    Game& game = *t.game;
    // A fake wall with an unusual colour lies on the tile first, so the checks can tell that the
    // new creature remembers what it covers.
    PutTile(game, 1, 5, 5, kFake, 0x70);
    std::uint8_t colour = c.colour;
    // The star is the only row that expects this 7 back, in P1. The other kinds have their own
    // default there.
    PlaceElement(game, c.element, 5, 5, kSouth, colour, 7);
    // The player holds slot 1, so the first free slot is 2.
    ASSERT_EQ(game.CreatureAt(1).Get(5, 5), 2) << c.element;
    const Creature& made = game.creature(1, 2);
    EXPECT_EQ(made.ID, c.element);
    EXPECT_EQ(made.Cycle, c.cycle) << c.element;
    EXPECT_EQ(made.Color, c.color) << c.element;
    EXPECT_EQ(made.Harmful, c.harmful) << c.element;
    EXPECT_EQ(made.P1, c.p1) << c.element;
    EXPECT_EQ(made.P2, c.p2) << c.element;
    EXPECT_EQ(made.Walkdirection, kSouth);
    EXPECT_EQ(made.UnderID, kFake);
    EXPECT_EQ(made.UnderColor, 0x70);
    EXPECT_EQ(made.Number, 2);
    EXPECT_EQ(made.Xloc, 5);
    EXPECT_EQ(made.NewYloc, 5);
    EXPECT_EQ(game.board(1).ElementGrid(5, 5), c.element);
    EXPECT_EQ(game.board(1).ColorGrid(5, 5), c.color);
  }
}

TEST(PlaceElement, AReusedSlotKeepsNothingOfItsPreviousOccupant) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& old = game.creature(1, 2);
  // These fields get values a new object must not have. Anything left over would show up below,
  // such as a script that the new creature would go on running.
  old.Code = "#end\r";
  old.Name = "guard";
  old.Harmful = true;
  old.Length = 5;
  old.Currentinst = 3;
  old.ThenPending = true;
  // Marking the old creature dead is what frees its slot for the next placement.
  old.Dead = true;
  std::uint8_t colour = 0x0E;
  PlaceElement(game, kObject, 5, 5, 0, colour, 0);
  const Creature& made = game.creature(1, 2);
  EXPECT_FALSE(made.Dead);
  EXPECT_TRUE(made.Code.empty());
  EXPECT_TRUE(made.Name.empty());
  EXPECT_FALSE(made.Harmful);
  EXPECT_EQ(made.Length, 0);
  EXPECT_EQ(made.Currentinst, 0);
  EXPECT_FALSE(made.ThenPending);
}

// A lion shot by a bullet of a higher slot is taken off at its own slot's next turn; a shot
// fired before that (the player acts first) takes its slot and must take it off the tile.
TEST(PlaceElement, ASlotReusedBeforeItsDeadCreatureLeftTakesItOffItsTile) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.ammo = 1;
  Creature& lion = PutCreature(game, 1, 2, kLion, 40, 12);
  lion.UnderID = kFake;
  lion.UnderColor = 0x0A;
  // The lion is dead but its tile still shows it, since its own turn has not come. Slot 2 is free
  // by its flag, so the bullet takes it.
  lion.Dead = true;
  Shoot(game, 30, 12, kEast, 0);
  EXPECT_EQ(game.creature(1, 2).ID, kBullet) << "the shot took the lion's slot";
  // Once the slot holds the bullet, nothing else remembers what lay under the lion. The fake wall
  // and its colour have to be put back before the old values are overwritten.
  EXPECT_EQ(game.board(1).ElementGrid(40, 12), kFake) << "no lion tile is left behind";
  EXPECT_EQ(game.board(1).ColorGrid(40, 12), 0x0A);
  EXPECT_EQ(game.CreatureAt(1).Get(40, 12), 0);
  EXPECT_EQ(game.board(1).ElementGrid(31, 12), kBullet);
}

TEST(PlaceElement, ACreatureOnAFullBoardIsNotPlaced) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  FillBoard(game);
  std::uint8_t colour = 0;
  PlaceElement(game, kBear, 5, 5, 0, colour, 0);
  // A tile showing a bear that no slot owns would never move or be removed, so the grid must stay
  // untouched when no slot is free.
  EXPECT_EQ(game.board(1).ElementGrid(5, 5), kEmpty);
}

TEST(HurtPlayer, TakesTenHealthOrEndsTheGame) {
  struct Case {
    int health;
    int energizer;
    int after;
    bool over;
    std::vector<int> sounds;
    const char* message;
  };
  // A hit takes 10, so 11 leaves 1 and the game goes on, while 10 ends it. From 3 the health stops
  // at 0 and does not go to -7. A running energizer blocks the hit entirely, with no sound or
  // message.
  const Case table[] = {
      {11, 0, 1, false, {'Z'}, "Ouch!"}, {100, 0, 90, false, {'Z'}, "Ouch!"},
      {10, 0, 0, true, {'m'}, ""},       {3, 0, 0, true, {'m'}, ""},
      {10, 20, 10, false, {}, ""},
  };
  for (const Case& c : table) {
    TestGame t;
    t.Play();
    Game& game = *t.game;
    game.state.health = static_cast<std::int16_t>(c.health);
    game.header.EnergizerTime = static_cast<std::int16_t>(c.energizer);
    t.platform.positionsPlayed.clear();
    HurtPlayer(game);
    EXPECT_EQ(game.state.health, c.after) << c.health;
    EXPECT_EQ(game.state.GameOver, c.over) << c.health;
    EXPECT_EQ(t.Sounds(), c.sounds) << c.health;
    EXPECT_EQ(game.board(1).Message, c.message) << c.health;
  }
}

// Living creatures stand in the play area, and the ring is whole; returns the bullets.
int CheckBoardWhole(Game& game) {
  int bullets = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = game.creature(1, s);
    // A free slot may still hold an old position, so only living creatures are checked.
    if (c.Dead) continue;
    bullets += c.ID == kBullet ? 1 : 0;
    EXPECT_TRUE(InPlayArea(c.Xloc, c.Yloc)) << "slot " << s;
  }
  // Row 0 lies just above the play area, so a shot or step that went one row too far up would
  // overwrite the line here.
  for (int x = 0; x < kGridWidth; ++x) EXPECT_EQ(game.board(1).ElementGrid(x, 0), kLine);
  return bullets;
}

// Every slot in use and every creature shooting on each turn: no shot finds a slot until
// some die, then the freed slots fill with bullets, and the board stays whole throughout.
TEST(Shoot, AFullBoardOfShootersStaysWhole) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  // At 10 a hit this lasts for 3000 hits, so the player does not die and end the game during the
  // run.
  game.state.health = 30000;
  int slot = 2;
  for (int y = 2; y <= 24 && slot <= kSlotCount; y += 2)
    for (int x = 2; x <= 59 && slot <= kSlotCount; x += 2) {
      // This is the player's own tile. Creatures stand on every second column and row, which
      // leaves gaps for bullets.
      if (x == 30 && y == 12) continue;
      Creature& c = PutCreature(game, 1, slot, slot % 2 ? kTiger : kSpinningGun, x, y);
      c.P2 = 9;  // a tiger that fires on every turn
      ++slot;
    }
  // The loops also stop when they run out of tiles, so this makes sure that the slots ran out
  // first.
  ASSERT_GT(slot, kSlotCount);
  for (int tick = 0; tick < 60; ++tick) {
    testing::TickWith(game, {});
    // No slot is free, so not one bullet may appear in these 60 ticks, however often the creatures
    // fire.
    ASSERT_EQ(CheckBoardWhole(game), 0) << "tick " << tick;
  }
  // Freeing the slots from 200 up gives the remaining shooters room for bullets.
  for (int s = 200; s <= kSlotCount; ++s) game.creature(1, s).Dead = true;
  int mostBullets = 0;
  // The board check records failures without stopping, so the loop ends itself at the first one
  // and does not repeat it for each tick.
  for (int tick = 0; tick < 200 && !::testing::Test::HasFailure(); ++tick) {
    testing::TickWith(game, {});
    // Bullets come and go, so the highest count is kept. Above zero it proves that the freed slots
    // were really used and the second half tested something.
    mostBullets = std::max(mostBullets, CheckBoardWhole(game));
  }
  EXPECT_GT(mostBullets, 0);
}

}  // namespace
}  // namespace tessaly
