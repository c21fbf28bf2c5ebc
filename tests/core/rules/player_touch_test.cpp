// What the player's step does to each element it walks into.
#include <string>
#include <vector>

#include "core/rules/touch_fixture.h"
#include "display/board_view.h"
#include "state/keyboard.h"
#include "support/play_world.h"

namespace tessaly::testing {
namespace {

// In the other tests kEast is a direction code, but in this file it is a column. It must not be
// passed where a direction is expected.
constexpr int kEast = 31;  // the tile east of the player
constexpr int kRow = 12;

// The defaults are the values of a game just started, so a row written with {} expects no counter
// to change. The rows fill the fields by position, which ties them to this order.
struct Counters {
  int health = 100, gems = 0, score = 0, ammo = 0, torches = 0, energizer = 0;
  // Comparing all fields at once also catches a touch that changes a counter it has no business
  // with.
  bool operator==(const Counters&) const = default;
};

// The energizer time is kept in the world header and the other five in the game state. The order
// must match the fields of Counters.
Counters Read(const Game& g) {
  return {g.state.health, g.state.gems,    g.state.score,
          g.state.ammo,   g.state.torches, g.header.EnergizerTime};
}

// The tile is read straight after the touch and before any step is carried out, so tileAfter shows
// what the touch itself left there.
struct Row {
  const char* name;
  int element;
  int result;
  int tileAfter;
  Counters counters;
  std::vector<int> sounds;
  std::string message;
};

class PlayerTouch : public ElementsTest {};

TEST_F(PlayerTouch, EachElementOfTheTable) {
  // A result of 0 lets the player step and -1 refuses it. Boulders and sliders return 0 with the
  // touched tile unchanged, so the sound is the sign of the touch. The lone tiles have no creature
  // behind them and simply block.
  const Row rows[] = {
      {"empty", kEmpty, 0, kEmpty, {}, {}, ""},
      {"water", kWater, -1, kWater, {}, {'e'}, "Your path is blocked by water."},
      {"forest", kForest, 0, kEmpty, {}, {'c'}, ""},
      {"boulder", kBoulder, 0, kBoulder, {}, {92}, ""},
      {"sliderns", kSliderNS, 0, kSliderNS, {}, {92}, ""},
      {"sliderew", kSliderEW, 0, kSliderEW, {}, {92}, ""},
      {"fake", kFake, 0, kFake, {}, {}, "A fake wall - secret passage!"},
      {"gem", kGem, 0, kEmpty, {101, 1, 10, 0, 0, 0}, {'V'}, "Gems give you health!"},
      {"ammo",
       kAmmo,
       0,
       kEmpty,
       {100, 0, 0, 5, 0, 0},
       {'W'},
       "Ammunition - 5 shots per container."},
      {"torch",
       kTorch,
       0,
       kEmpty,
       {100, 0, 0, 0, 1, 0},
       {'X'},
       "Torch - used for lighting in the underground."},
      {"energizer", kEnergizer, 0, kEmpty, {100, 0, 0, 0, 0, 50}, {'f'}, ""},
      {"invisible", kInvisible, -1, kNormal, {}, {'S'}, "You are blocked by an invisible wall."},
      {"solid", kSolid, -1, kSolid, {}, {}, ""},
      {"ricochet", kRicochet, -1, kRicochet, {}, {}, ""},
      {"lone scroll tile", kScroll, -1, kScroll, {}, {}, ""},
      {"lone passage tile", kPassage, -1, kPassage, {}, {}, ""},
      {"lone transporter tile", kTransporter, -1, kTransporter, {}, {}, ""},
      {"lone object tile", kObject, -1, kObject, {}, {}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own game, because hints are shown once and counters add up.
    TestGame fresh;
    fresh.Play();
    Game& g = *fresh.game;
    PutTile(g, 1, kEast, kRow, row.element, 0x0E);
    fresh.platform.positionsPlayed.clear();
    // Only the column changes, since the player already stands in row 12. The touch is called
    // directly because the fixture's helper works on the fixture's own game.
    g.creature(1, 1).NewXloc = kEast;
    EXPECT_EQ(TouchTile(g, 1, 1), row.result);
    EXPECT_EQ(g.board(1).ElementGrid(kEast, kRow), row.tileAfter);
    EXPECT_EQ(g.board(1).ColorGrid(kEast, kRow), 0x0E) << "an emptied tile keeps its colour";
    EXPECT_EQ(Read(g), row.counters);
    EXPECT_EQ(fresh.Sounds(), row.sounds);
    EXPECT_EQ(g.board(1).Message, row.message);
  }
}

TEST_F(PlayerTouch, StandingStillChangesNothing) {
  PutTile(game, 1, 30, 12, kGem, 0);  // not even the tile under the player is looked at
  EXPECT_EQ(PlayerTouches(30, 12), 0);
  EXPECT_EQ(game.state.gems, 0);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(PlayerTouch, HintsAreShownOncePerRunAcrossNewGames) {
  PutTile(game, 1, kEast, kRow, kGem, 0);
  PlayerTouches(kEast, kRow);
  EXPECT_EQ(Message(), "Gems give you health!");
  EXPECT_EQ(game.board(1).MessageTime, 20);
  EXPECT_TRUE(game.state.hints.gem);

  // A new game resets the gems but not the hint flags, which is the difference the rest of this
  // test relies on.
  NewGame(game);
  ASSERT_EQ(game.state.gems, 0);
  PutTile(game, 1, kEast, kRow, kGem, 0);
  PlayerTouches(kEast, kRow);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(game.state.gems, 1);
  EXPECT_EQ(Sounds(), std::vector<int>{'V'}) << "later pick-ups still sound";

  PutTile(game, 1, kEast, kRow, kFake, 0);
  PlayerTouches(kEast, kRow);
  // Each touch clears the message first. The first one shows the hint and the second finds it
  // already given, so the text is empty afterwards.
  PlayerTouches(kEast, kRow);
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(game.state.hints.fakeWall);
}

// The player walks onto a fake wall without being stopped, and learns what it is on the way.
TEST_F(PlayerTouch, SteppingOntoAFakeWallShowsItsHint) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Secret").SetTile(31, 12, kFake, 0x07);
  ASSERT_TRUE(PlayFixtureWorld(t, world));
  ASSERT_FALSE(game.state.hints.fakeWall);
  // A whole tick runs here instead of a bare touch, so the step is carried out and the wall ends
  // up stored under the player.
  TickWith(game, {kKeyRight});
  EXPECT_EQ(game.player().Xloc, 31);
  EXPECT_EQ(game.player().UnderID, kFake);
  EXPECT_EQ(game.current().Message, "A fake wall - secret passage!");
  EXPECT_TRUE(game.state.hints.fakeWall);
}

TEST_F(PlayerTouch, CountersStopAtTheLargestValue) {
  // 32765 plus 5 rounds of ammo and 32760 plus 10 points both make 32770, past the 32767 a signed
  // 16-bit value can hold. The counters must stop there instead of wrapping to a negative number.
  game.state.ammo = 32765;
  game.state.score = 32760;
  game.state.health = 32767;
  PutTile(game, 1, kEast, kRow, kAmmo, 0);
  PlayerTouches(kEast, kRow);
  PutTile(game, 1, kEast, kRow, kGem, 0);
  PlayerTouches(kEast, kRow);
  EXPECT_EQ(game.state.ammo, 32767);
  EXPECT_EQ(game.state.score, 32767);
  EXPECT_EQ(game.state.health, 32767);
}

TEST_F(PlayerTouch, EnergizerTellsEveryUnlockedObject) {
  PutCreature(game, 1, 2, kObject, 5, 5).Code = "#end\r:energize\r#end";
  Creature& locked = PutCreature(game, 1, 3, kObject, 6, 5);
  locked.Code = "#end\r:energize";
  // A P2 of 1 locks the object, so the message passes it by although it has the label.
  locked.P2 = 1;
  PutTile(game, 1, kEast, kRow, kEnergizer, 0);
  PlayerTouches(kEast, kRow);
  // The pointer is a zero-based index of the label's colon. "#end" and the carriage return fill 0
  // to 4, which puts the colon at 5.
  EXPECT_EQ(Slot(2).Pointer, 5);
  EXPECT_EQ(Slot(3).Pointer, 0);
  EXPECT_EQ(game.header.EnergizerTime, 50);
}

TEST_F(PlayerTouch, ObjectGetsTouchUnlessLocked) {
  Creature& object = PutCreature(game, 1, 2, kObject, kEast, kRow);
  object.Code = "@door\r:touch\r#end";
  EXPECT_EQ(PlayerTouches(kEast, kRow), -1);
  // "@door" and its carriage return take up 0 to 5, so the label starts at 6.
  EXPECT_EQ(object.Pointer, 6);

  // Going back to 0 makes the second check meaningful, as the pointer would otherwise still hold 6
  // from the first touch.
  object.Pointer = 0;
  object.P2 = 1;
  EXPECT_EQ(PlayerTouches(kEast, kRow), -1);
  EXPECT_EQ(object.Pointer, 0);
}

TEST_F(PlayerTouch, ScrollIsReadOnceAndDies) {
  Creature& scroll = PutCreature(game, 1, 2, kScroll, kEast, kRow);
  scroll.Code = "Hello";
  scroll.Pointer = 3;
  EXPECT_EQ(PlayerTouches(kEast, kRow), 0);
  EXPECT_EQ(scroll.Name, "Scroll");
  // The scroll is spent by this one touch, and the 0 above lets the player walk on to its tile.
  EXPECT_TRUE(scroll.Dead);
  ASSERT_FALSE(Sounds().empty());
  EXPECT_EQ(Sounds().front(), 'T');
}

TEST_F(PlayerTouch, HarmfulCreatureIsKilledAndHurtsThePlayer) {
  Creature& lion = PutCreature(game, 1, 2, kLion, kEast, kRow);
  lion.Harmful = true;
  EXPECT_EQ(PlayerTouches(kEast, kRow), 0);
  EXPECT_TRUE(lion.Dead);
  // The lion costs 10 of the 100 health. The same touch kills it, which is why the player's step
  // goes ahead.
  EXPECT_EQ(game.state.health, 90);

  Creature& bear = PutCreature(game, 1, 3, kBear, 30, 13);  // harmless here
  EXPECT_EQ(PlayerTouches(30, 13), -1);
  EXPECT_FALSE(bear.Dead);
  EXPECT_EQ(game.state.health, 90);
}

TEST_F(PlayerTouch, WalkingOffAnEdgeWithoutExitMeetsTheBorder) {
  // Column 60 is the last one in play, so a step east asks for column 61 in the border. The same
  // holds for column 0 in the west.
  Player().Xloc = 60;
  EXPECT_EQ(PlayerTouches(61, 12), -1);
  Player().Xloc = 1;
  EXPECT_EQ(PlayerTouches(0, 12), -1);
}

}  // namespace
}  // namespace tessaly::testing
