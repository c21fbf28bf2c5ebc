// What creatures do on their turn, with the game's seeded random source.
#include <set>
#include <vector>

#include "core/rules/touch_fixture.h"
#include "display/board_view.h"
#include "play/game_tick.h"
#include "rules/behavior.h"
#include "state/keyboard.h"
#include "support/play_world.h"

namespace tessaly::testing {
namespace {

// The record a behaviour leaves, worked on a copy so that the slot stays as it was.
Creature After(Game& game, int id, Creature record) {
  ElementBehavior(game, id, record);
  return record;
}

// Works on a copy too, so a caller can repeat the choice thousands of times from the same starting
// position.
Creature AfterSeekOrWander(Game& game, int intelligence, Creature record) {
  SeekOrWander(game, intelligence, record);
  return record;
}

// Act hands back a changed copy and leaves the slot alone, while PlayerTurn changes slot 1 itself.
// Either way the rest of the game is really changed: bullets, tile colours, ammo and sounds stay
// behind after the call.
class Behaviours : public ElementsTest {
 protected:
  // A test that needs state to build up from turn to turn has to store the result itself, as in
  // Slot(2) = Act(2).
  Creature Act(int slot) { return After(game, Slot(slot).ID, Slot(slot)); }
  // Lets slot 1 act as the tick does, on the slot itself.
  Creature& PlayerTurn() {
    ElementBehavior(game, kPlayer, Player());
    return Player();
  }
  // A held key stays down through later turns until KeyState is cleared, so keys add up within a
  // test.
  void Hold(int key) { game.keyboard.KeyState[key] = true; }
  // Clears every bullet that shooting left on the board; returns how many there were.
  int TakeBullets() {
    int bullets = 0;
    // Slot 1 is the player, so the search begins at 2.
    for (int s = 2; s <= kSlotCount; ++s) {
      Creature& c = Slot(s);
      if (c.Dead || c.ID != kBullet) continue;
      ++bullets;
      // Tile, creature index and slot have to be cleared together. Otherwise the grid would still
      // show a bullet, or the index would still lead to an emptied slot.
      PutTile(game, 1, c.Xloc, c.Yloc, kEmpty, 0);
      game.CreatureAt(1).Set(c.Xloc, c.Yloc, 0);
      c = Creature{};
    }
    return bullets;
  }
};

// Both creatures would otherwise change: the held key would ask for column 31, and the duplicator
// would count P1 up.
TEST_F(Behaviours, NothingActsWhileAScrollIsOpen) {
  game.state.ScrollOpen = true;
  Hold(kKeyRight);
  EXPECT_EQ(After(game, kPlayer, Player()), Player());
  PutCreature(game, 1, 2, kDuplicator, 5, 5);
  EXPECT_EQ(Act(2), Slot(2));
}

// The player starts each case at (30, 12). When a horizontal and a vertical arrow are held
// together the horizontal one wins: down with right gives (31, 12), up with left gives (29, 12),
// and there is no diagonal step.
TEST_F(Behaviours, ArrowsStepInTheirOrder) {
  const struct {
    std::vector<int> keys;
    int x, y;
  } cases[] = {
      {{kKeyLeft}, 29, 12}, {{kKeyRight}, 31, 12},           {{kKeyUp}, 30, 11},
      {{kKeyDown}, 30, 13}, {{kKeyDown, kKeyRight}, 31, 12}, {{kKeyUp, kKeyLeft}, 29, 12},
      {{}, 30, 12},
  };
  for (const auto& c : cases) {
    // Hold only adds keys, so those of the case before must be let go first.
    game.keyboard.KeyState = {};
    for (int key : c.keys) Hold(key);
    const Creature after = After(game, kPlayer, Player());
    EXPECT_EQ(after.NewXloc, c.x);
    EXPECT_EQ(after.NewYloc, c.y);
  }
}

TEST_F(Behaviours, ShiftShootsInsteadOfStepping) {
  game.state.ammo = 3;
  Hold(kKeyRightShift);
  PlayerTurn();
  EXPECT_EQ(game.state.ammo, 3) << "Shift alone neither moves nor fires";
  EXPECT_EQ(Player().NewXloc, 30);

  // Shift is still held from above, so this is Shift with Up: ammo drops from 3 to 2 and the
  // bullet appears at (30, 11), while the player stays on row 12.
  Hold(kKeyUp);
  PlayerTurn();
  EXPECT_EQ(game.state.ammo, 2);
  EXPECT_EQ(Player().NewYloc, 12);
  EXPECT_EQ(TileAt(30, 11), kBullet);
  // The bullet takes slot 2, the first free one after the player.
  EXPECT_EQ(Slot(2).Walkdirection, kNorth);
  EXPECT_EQ(Slot(2).P1, 0) << "fired by the player";
}

TEST_F(Behaviours, NoSteeringOffPlayOrWhenDead) {
  Hold(kKeyRight);
  game.state.Mode = kModeTitle;
  EXPECT_EQ(PlayerTurn().NewXloc, 30);
  // Play mode is put back so that the second check rests on health alone; the right arrow is still
  // held.
  game.state.Mode = kModePlaying;
  game.state.health = 0;
  EXPECT_EQ(PlayerTurn().NewXloc, 30);
}

TEST_F(Behaviours, EntryPauseEndsAwayFromTheEntryTile) {
  game.state.Running = false;
  PlayerTurn();
  EXPECT_FALSE(game.state.Running) << "still on the entry tile";
  // The pause ends by position, not by a key: no key is held here, and moving the record off its
  // tile is enough.
  Player().Xloc = 31;
  game.state.Mode = kModeTitle;  // in every mode
  PlayerTurn();
  EXPECT_TRUE(game.state.Running);
}

TEST_F(Behaviours, PauseKeyPauseEndsOnlyByAnArrow) {
  // Off the entry tile an ordinary pause would end by itself, as in the test before. So it is
  // pausedByPlayer that keeps this one going.
  Player().Xloc = 31;
  game.state.Running = false;
  game.state.pausedByPlayer = true;
  PlayerTurn();
  EXPECT_FALSE(game.state.Running);

  // The same turn that ends the pause also clears pausedByPlayer and takes the step, from row 12
  // to 13.
  Hold(kKeyDown);
  PlayerTurn();
  EXPECT_TRUE(game.state.Running);
  EXPECT_FALSE(game.state.pausedByPlayer);
  EXPECT_EQ(Player().NewYloc, 13) << "the step goes ahead";
}

// Adds board 3 with a player of its own at (30, 12). That is none of the arrival tiles used below,
// so a changed position shows that the exit was taken.
class Exits : public Behaviours {
 protected:
  Exits() {
    LoadBlankBoard(game, 3);
    PutCreature(game, 3, 1, kPlayer, 30, 12);
  }
};

// Taking an exit only prepares the change: PendingBoard is set, the current player asks for no
// step, and the player record on the other board gets the arrival tile. East from (60, 7) arrives
// at (1, 7), so the row is kept; north and south keep the column.
TEST_F(Exits, EachEdgeLeadsToItsBoard) {
  const struct {
    const char* name;
    int key, x, y;
    // A pointer to member lets each row name the exit field that it sets and clears.
    std::int16_t Board::*exit;
    int newX, newY, arriveX, arriveY;
  } edges[] = {
      {"east", kKeyRight, 60, 7, &Board::ExitEast, 60, 7, 1, 7},
      {"west", kKeyLeft, 1, 7, &Board::ExitWest, 1, 7, 60, 7},
      {"south", kKeyDown, 9, 25, &Board::ExitSouth, 9, 25, 9, 1},
      {"north", kKeyUp, 9, 1, &Board::ExitNorth, 9, 1, 9, 25},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE(e.name);
    game.keyboard.KeyState = {};
    game.state.PendingBoard = 0;
    game.current().*e.exit = 3;
    // Position and target are set together, so that no unfinished step is left over from the case
    // before.
    Player().Xloc = Player().NewXloc = static_cast<std::uint8_t>(e.x);
    Player().Yloc = Player().NewYloc = static_cast<std::uint8_t>(e.y);
    Hold(e.key);
    PlayerTurn();
    EXPECT_EQ(game.state.PendingBoard, 3);
    EXPECT_EQ(Player().NewXloc, e.newX);
    EXPECT_EQ(Player().NewYloc, e.newY);
    EXPECT_EQ(game.creature(3, 1).Xloc, e.arriveX);
    EXPECT_EQ(game.creature(3, 1).Yloc, e.arriveY);
    // NewXloc must keep the old column, 30, when Xloc changes. Setting both would lose the place
    // where the old player tile still stands.
    EXPECT_EQ(game.creature(3, 1).NewXloc, 30) << "the old tile there is restored from this";
    // Leaves one open exit at a time, so that a case cannot pass by way of another edge's exit.
    game.current().*e.exit = 0;
  }
}

// With no usable exit the behaviour still asks for column 61, one past the last. The refusal comes
// afterwards from TouchTile, which answers -1.
TEST_F(Exits, NoExitLeavesTheStepForTheBorderToRefuse) {
  // 0 and 1 are no exit; board 4 is not in the world; 101 is no board.
  for (const int exit : {0, 1, 4, 101}) {
    SCOPED_TRACE(exit);
    game.current().ExitEast = static_cast<std::int16_t>(exit);
    Player().Xloc = Player().NewXloc = 60;
    Hold(kKeyRight);
    PlayerTurn();
    EXPECT_EQ(game.state.PendingBoard, 0);
    EXPECT_EQ(Player().NewXloc, 61);
    EXPECT_EQ(game.creature(3, 1).Xloc, 30);
    EXPECT_EQ(TouchTile(game, 1, 1), -1);
  }
}

// Only an empty or fake tile, or that board's own player, lets the player arrive by an
// edge; anything else there closes the exit and neither board changes.
TEST_F(Exits, AnOccupiedArrivalTileRefusesTheStep) {
  enum Standing { kTileOnly, kCreatureThere, kItsPlayer, kItsPlayerOnAPassage };
  const struct {
    const char* name;
    Standing what;
    int element;
    bool enters;
  } cases[] = {
      {"empty", kTileOnly, kEmpty, true},
      {"fake wall", kTileOnly, kFake, true},
      {"its own player", kItsPlayer, 0, true},
      {"its player on a passage", kItsPlayerOnAPassage, 0, true},
      {"wall", kTileOnly, kNormal, false},
      {"gem", kTileOnly, kGem, false},
      {"lion", kCreatureThere, kLion, false},
      {"object", kCreatureThere, kObject, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a world and a game of its own, since a player who enters changes both boards.
    // The player starts at (60, 7) and would arrive at (1, 7).
    FixtureWorld world = WorldWithAnEastExit(60, 7);
    FixtureBoard& to = world.AddBoard("To");
    if (c.what == kTileOnly) to.SetTile(1, 7, c.element, 0x0E);
    if (c.what == kCreatureThere) to.AddCreatureOn(c.element, 0x0E, FixtureCreature::At(1, 7));
    if (c.what == kItsPlayer || c.what == kItsPlayerOnAPassage) to.PlacePlayer(1, 7);
    if (c.what == kItsPlayerOnAPassage) {
      to.player().WithUnder(kPassage, 0x1F);
      // The passage under the player has a creature record too, so two records share tile (1, 7).
      // The arrival must still count that tile as the player's own.
      to.AddCreature(FixtureCreature::At(1, 7).WithParameters(0, 0, 1));
    }
    TestGame fresh;
    ASSERT_TRUE(PlayFixtureWorld(fresh, world));
    Game& g = *fresh.game;
    // Copies taken before the tick let the refused cases compare whole boards and creature lists,
    // not just single tiles.
    const Board fromBefore = g.board(2);
    const Board toBefore = g.board(3);
    const auto toCreatures = g.creatures[2];
    KeyDown(g, kKeyRight);
    // A whole tick also carries out the board change, so CurrentBoard is checked here and not just
    // PendingBoard.
    GameTick(g);
    if (c.enters) {
      EXPECT_EQ(g.state.CurrentBoard, 3);
      EXPECT_EQ(g.player().Xloc, 1);
      // What lay on the arrival tile must end up under the player, as with kFake for the fake
      // wall. Where the player already stood on a passage, that passage must not be lost.
      EXPECT_EQ(g.player().UnderID, c.what == kItsPlayerOnAPassage ? kPassage : c.element);
      continue;
    }
    EXPECT_EQ(g.state.CurrentBoard, 2);
    EXPECT_EQ(g.state.PendingBoard, 0);
    EXPECT_EQ(g.player().Xloc, 60);
    EXPECT_EQ(g.player().Yloc, 7);
    EXPECT_TRUE(g.board(2).ElementGrid == fromBefore.ElementGrid);
    EXPECT_TRUE(g.board(3) == toBefore);
    EXPECT_TRUE(g.creatures[2] == toCreatures);
  }
}

// The colour runs from 9 to 15 and then back to 9, and a value outside that range starts at 9. The
// whole byte counts, not just its foreground: 0x1C gives 9, although its low half, 12, would give
// 13.
TEST_F(Behaviours, ScrollAndStarColoursCycle) {
  const struct {
    std::uint8_t before, after;
  } cases[] = {{0x00, 9}, {0x09, 10}, {0x0E, 15}, {0x0F, 9}, {0x1C, 9}, {0xFF, 9}};
  for (const auto& c : cases) {
    PutCreature(game, 1, 2, kScroll, 5, 5);
    game.board(1).ColorGrid(5, 5) = c.before;
    Act(2);
    EXPECT_EQ(ColourAt(5, 5), c.after) << static_cast<int>(c.before);
  }
  Creature& star = PutCreature(game, 1, 3, kStar, 8, 8);
  star.Walkdirection = kWest;
  game.board(1).ColorGrid(8, 8) = 12;
  const Creature after = Act(3);
  EXPECT_EQ(ColourAt(8, 8), 13);
  EXPECT_EQ(after.NewXloc, 7);
  EXPECT_EQ(after.NewYloc, 8);
}

// P1 counts from 0 up to 5 and wraps, so twelve turns make two rounds and two sounds.
TEST_F(Behaviours, DuplicatorSoundsOnceInSixTurnsAndCopiesNothing) {
  PutCreature(game, 1, 2, kDuplicator, 5, 5);
  std::vector<int> phases;
  FreshTick();
  for (int turn = 0; turn < 12; ++turn) {
    // Lets each turn count as a tick of its own for sound.
    game.sound.SoundThisTick = false;
    Slot(2) = Act(2);
    phases.push_back(Slot(2).P1);
  }
  EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(Sounds(), (std::vector<int>{96, 96}));
  EXPECT_EQ(TakeBullets(), 0);
  // The duplicator holds slot 2, so 3 being free shows that no creature was added.
  EXPECT_EQ(FirstFreeSlot(game), 3);
}

// Pointer serves as the frame number here and wraps after 3. Each result is stored back, or every
// turn would start from 0 again.
TEST_F(Behaviours, TransporterFramesRunZeroToThree) {
  PutCreature(game, 1, 2, kTransporter, 5, 5);
  std::vector<int> frames;
  for (int turn = 0; turn < 5; ++turn) {
    Slot(2) = Act(2);
    frames.push_back(Slot(2).Pointer);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(Behaviours, BulletFliesOneTile) {
  Creature& bullet = PutCreature(game, 1, 2, kBullet, 5, 5);
  bullet.Walkdirection = kSouth;
  const Creature after = Act(2);
  EXPECT_EQ(after.NewXloc, 5);
  EXPECT_EQ(after.NewYloc, 6);
}

TEST_F(Behaviours, SpinningGunFiresEveryTurnInAllDirections) {
  // A fixed seed makes the directions repeatable; 100 turns are enough for all four to turn up.
  game.random.Seed(7);
  PutCreature(game, 1, 2, kSpinningGun, 10, 10);
  std::set<int> directions;
  for (int turn = 0; turn < 100; ++turn) {
    Slot(2) = Act(2);
    // The gun is in slot 2, so its shot lands in the next free slot. This must be read before
    // TakeBullets empties it.
    for (int s = 3; s <= 4; ++s) {
      if (!Slot(s).Dead) directions.insert(Slot(s).Walkdirection);
    }
    ASSERT_EQ(TakeBullets(), 1) << "turn " << turn;
  }
  EXPECT_EQ(directions, (std::set<int>{kNorth, kSouth, kEast, kWest}));
}

// A monster standing on the player's own tile stays put when it seeks and steps when it
// wanders, so the count of still turns is the count of seeking turns.
int SeekingTurns(Game& game, int intelligence, int turns) {
  // This record is never put in a slot or on the board; only its position matters to the choice.
  Creature monster;
  monster.ID = kLion;
  monster.Xloc = monster.NewXloc = game.player().Xloc;
  monster.Yloc = monster.NewYloc = game.player().Yloc;
  int seeking = 0;
  for (int turn = 0; turn < turns; ++turn) {
    const Creature after = AfterSeekOrWander(game, intelligence, monster);
    if (after.NewXloc == monster.Xloc && after.NewYloc == monster.Yloc) ++seeking;
  }
  return seeking;
}

// For 0 to 8 the chance to seek is 1 in (9 - intelligence): 9000 / 9 = 1000 turns at 0, 8000 / 4 =
// 2000 at 5, and every turn at 8. At 9 it still seeks every turn, and from 10 on it never does.
// The margins are more than six standard deviations wide, so another seed should pass as well.
TEST_F(Behaviours, SeekingGrowsWithIntelligence) {
  game.random.Seed(11);
  EXPECT_NEAR(SeekingTurns(game, 0, 9000), 1000, 200);
  EXPECT_NEAR(SeekingTurns(game, 5, 8000), 2000, 300);
  EXPECT_EQ(SeekingTurns(game, 8, 2000), 2000);
  EXPECT_EQ(SeekingTurns(game, 9, 2000), 2000);
  EXPECT_EQ(SeekingTurns(game, 10, 2000), 0);
  EXPECT_EQ(SeekingTurns(game, 255, 2000), 0);
}

TEST_F(Behaviours, SeekingClosesInOnOneAxis) {
  game.random.Seed(3);
  Creature monster;
  monster.Xloc = monster.NewXloc = 20;  // the player is at (30, 12)
  monster.Yloc = monster.NewYloc = 12;
  std::set<std::pair<int, int>> steps;
  for (int turn = 0; turn < 200; ++turn) {
    // Intelligence 8 always seeks, so wandering steps cannot get into the set.
    const Creature after = AfterSeekOrWander(game, 8, monster);
    steps.insert({after.NewXloc - 20, after.NewYloc - 12});
  }
  // On the player's row the vertical choice stays; the horizontal one closes in.
  EXPECT_EQ(steps, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}}));
}

// Intelligence 200 never seeks, which leaves pure wandering: always exactly one tile along one
// axis, never a diagonal and never standing still.
TEST_F(Behaviours, WanderingGoesEveryWay) {
  game.random.Seed(5);
  Creature monster;
  monster.Xloc = monster.NewXloc = 20;
  monster.Yloc = monster.NewYloc = 5;
  std::set<std::pair<int, int>> steps;
  for (int turn = 0; turn < 400; ++turn) {
    const Creature after = AfterSeekOrWander(game, 200, monster);
    steps.insert({after.NewXloc - 20, after.NewYloc - 5});
  }
  EXPECT_EQ(steps, (std::set<std::pair<int, int>>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
}

// The tiger stands in the player's column, so "seek" always aims south at the player.
int TigerShots(Game& game, int p2, int turns) {
  Creature& tiger = PutCreature(game, 1, 2, kTiger, 30, 5);
  tiger.P1 = 0;
  tiger.P2 = static_cast<std::uint8_t>(p2);
  int shots = 0;
  for (int turn = 0; turn < turns; ++turn) {
    // The returned record is dropped, so the tiger stays at (30, 5) however it chose to move, and
    // only its shots remain.
    After(game, kTiger, tiger);
    for (int s = 3; s <= kSlotCount; ++s) {
      Creature& c = game.creature(1, s);
      if (c.Dead) continue;
      ++shots;
      EXPECT_EQ(c.Walkdirection, kSouth);
      EXPECT_EQ(c.P1, 1) << "fired by a creature";
      // Each bullet is cleared at once. Left in place it would be counted again next turn and
      // would stand in the way of the next shot.
      PutTile(game, 1, c.Xloc, c.Yloc, kEmpty, 0);
      game.CreatureAt(1).Set(c.Xloc, c.Yloc, 0);
      c = Creature{};
    }
  }
  return shots;
}

// P2 sets the firing chance as intelligence sets seeking: 1 in (9 - P2) up to 8, so 4500 / 9 = 500
// shots at 0 and 2000 / 4 = 500 at 5. At 8 and 9 it fires every turn, from 10 on never.
TEST_F(Behaviours, TigerFiringChanceFollowsP2) {
  game.random.Seed(13);
  EXPECT_NEAR(TigerShots(game, 0, 4500), 500, 120);
  EXPECT_NEAR(TigerShots(game, 5, 2000), 500, 100);
  EXPECT_EQ(TigerShots(game, 8, 300), 300);
  EXPECT_EQ(TigerShots(game, 9, 300), 300);
  // 127 and 128 lie on either side of the signed byte limit, so a P2 read as signed would show up
  // here.
  for (int p2 : {10, 50, 127, 128, 255}) {
    EXPECT_EQ(TigerShots(game, p2, 300), 0) << p2;
  }
}

class ObjectWalking : public Behaviours {
 protected:
  Creature& Walker(int x, int y, int direction, const char* code) {
    Creature& o = PutCreature(game, 1, 2, kObject, x, y);
    o.Walkdirection = static_cast<std::uint8_t>(direction);
    o.Code = code;
    // Starting at 1 tells the outcomes apart: a label on the first line gives 0, and no jump
    // leaves 1.
    o.Pointer = 1;
    return o;
  }
};

// A fake wall does not block an object, and kIdle asks for no step at all.
TEST_F(ObjectWalking, StepsWhileTheWayIsFree) {
  Walker(10, 10, kEast, "");
  PutTile(game, 1, 11, 10, kFake, 0);
  Creature after = Act(2);
  EXPECT_EQ(after.NewXloc, 11);
  Walker(10, 10, kIdle, "");
  after = Act(2);
  EXPECT_EQ(after.NewXloc, 10);
  EXPECT_EQ(after.NewYloc, 10);
}

// Pointer becomes the zero-based position of the label's colon. In the first case "#walk e" fills
// 0 to 6 and the line end is 7, so the colon is at 8. Upper and lower case match alike, but a
// label counts only at the start of a line. Without one the object just stays where it is.
TEST_F(ObjectWalking, BlockedObjectsJumpToThud) {
  const struct {
    const char* name;
    const char* code;
    int pointer;
  } cases[] = {
      {"label", "#walk e\r:THUD\r#walk w", 8},
      {"first line", ":thud\r#end", 0},
      {"no label", "#walk e\r#end", 1},
      {"only inside a line", "#walk e\rsay :thud", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Walker(10, 10, kEast, c.code);
    PutTile(game, 1, 11, 10, kBoulder, 0);
    const Creature after = Act(2);
    EXPECT_EQ(after.Pointer, c.pointer);
    EXPECT_EQ(after.NewXloc, 10);
  }
}

// Column 61 is outside the play area and blocks like a wall, so Pointer goes from 1 to the label
// at 0.
TEST_F(ObjectWalking, TheEdgeOfThePlayAreaIsAThud) {
  Walker(60, 10, kEast, ":thud");
  const Creature after = Act(2);
  EXPECT_EQ(after.Pointer, 0);
  EXPECT_EQ(after.NewXloc, 60);
}

}  // namespace
}  // namespace tessaly::testing
