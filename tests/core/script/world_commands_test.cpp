// The commands through which an object changes itself, the board, the counters and the game.
#include "script/world_commands.h"

#include <gtest/gtest.h>

#include "play/main_loop.h"
#include "script/interpreter.h"
#include "support/script_fixture.h"

namespace tessaly::testing {
namespace {

// Runs commands on a small board and checks the tiles, creature records, counters, flags and music
// queue they leave. Where a table pairs a line with its result, each row gets a new board, so no
// change carries over. Slot 1 is the player and slot 2 the object whose command runs; a tile, its
// CreatureAt entry and the record in that slot have to agree afterwards. Run calls one command
// directly, while RunObjectScript, TickWith and RunPass drive whole programs where later lines or
// movement matter.
TEST(Become, PlacesTheElementOrWhatTheObjectStoodOn) {
  const struct {
    const char* line;
    int underId, underColour, tileColour;
    int element, colour;  // expected on the object's tile; element 36: nothing happened
  } cases[] = {
      {"#become red gem", 0, 0, 0x0F, kGem, 12},
      {"#become gem", 0, 0, 0x3E, kGem, 0x3E},  // the colour byte of its own tile
      {"#become . red . gem", 0, 0, 0x0F, kGem, 12},
      {"#become red gem", kFake, 0x72, 0x0F, kFake, 0x72},  // no gem is placed
      {"#become xyz", 0, 0, 0x0F, kObject, 0x0F},
      {"#become", 0, 0, 0x0F, kObject, 0x0F},
      {"#become  gem", 0, 0, 0x0F, kObject, 0x0F},  // the double blank ends the words
      {"#become red", 0, 0, 0x0F, kObject, 0x0F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    Creature& o = b.Object(2, 10, 10);
    o.UnderID = static_cast<std::uint8_t>(c.underId);
    o.UnderColor = static_cast<std::uint8_t>(c.underColour);
    b.game.board(1).ColorGrid(10, 10) = static_cast<std::uint8_t>(c.tileColour);
    const ScriptRun run = b.Run(CommandBecome, 2, c.line);
    // No row turns the object into another object, so kObject on the tile means nothing happened;
    // it must then stay alive and ask for no redraw.
    const bool changed = c.element != kObject;
    EXPECT_EQ(b.Element(10, 10), c.element);
    EXPECT_EQ(b.Colour(10, 10), c.colour);
    EXPECT_EQ(o.Dead, changed);
    EXPECT_EQ(run.redrawOwnTile, changed);
  }
}

TEST(Become, ACreatureKindGetsARecordOfItsOwn) {
  ScriptBoard b;
  b.Object(2, 10, 10);
  b.Run(CommandBecome, 2, "#become lion");
  EXPECT_EQ(b.Element(10, 10), kLion);
  const int lion = b.game.CreatureAt(1).Get(10, 10);
  ASSERT_NE(lion, 0);
  EXPECT_NE(lion, 2);
  EXPECT_EQ(b.slot(lion).ID, kLion);
  EXPECT_FALSE(b.slot(lion).Dead);
}

// Every slot taken: the object's own slot is the only one its new creature can have.
TEST(Become, OnAFullBoardTheNewCreatureTakesTheObjectsSlot) {
  ScriptBoard b;
  b.Object(2, 10, 5, "#become lion\r#give gems 1");
  // s % 50 gives the column and s / 50 the row, so no two fillers share a tile: slot 99 lands on
  // (51, 16) and slot 100 on (2, 17). Row 5 stays free for the lion.
  for (int s = 3; s <= kSlotCount; ++s) PutCreature(b.game, 1, s, kObject, 2 + s % 50, 15 + s / 50);
  b.game.board(1).CreatureCount = kSlotCount;
  const int gems = b.game.state.gems;
  TickWith(b.game, {});

  const Creature& lion = b.slot(2);
  EXPECT_FALSE(lion.Dead);
  EXPECT_EQ(lion.ID, kLion);
  EXPECT_TRUE(lion.Code.empty());
  // The lion may already have stepped in this tick, so the lookup goes by the coordinates in its
  // record and not by (10, 5).
  EXPECT_EQ(b.game.CreatureAt(1).Get(lion.Xloc, lion.Yloc), 2);
  EXPECT_EQ(b.Element(lion.Xloc, lion.Yloc), kLion);
  EXPECT_EQ(b.game.state.gems, gems) << "the object's program ended with it";

  // The lion stands where the object stood, on empty floor, and leaves that behind.
  for (int tick = 0; tick < 50 && lion.Xloc == 10 && lion.Yloc == 5; ++tick) TickWith(b.game, {});
  ASSERT_FALSE(lion.Xloc == 10 && lion.Yloc == 5) << "the lion acts";
  EXPECT_EQ(b.Element(10, 5), kEmpty);
}

// The name must match the first line up to its break, ignoring case, so "guardian" does not fit
// "@Guard". On success the program is taken over and the pointer goes to 0, because the old offset
// 5 belonged to the old text. On failure both stay, and the object waits at its bind line.
TEST(Bind, TakesOverTheProgramOfTheObjectNamedOnItsFirstLine) {
  const struct {
    const char* line;
    bool bound;
  } cases[] = {
      {"#bind guard", true},     {"#bind GUARD", true},
      {"#bind guardian", false},  // only "@guard" and a line break open that program
      {"#bind nobody", false},   {"#bind", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    Creature& self = b.Object(2, 10, 10, "#end\r#bind");
    self.Pointer = 5;
    b.Object(3, 12, 10, "@Guard\r:loop\r/n\r#loop");
    const ScriptRun run = b.Run(CommandBind, 2, c.line);
    EXPECT_EQ(self.Code, c.bound ? "@Guard\r:loop\r/n\r#loop" : "#end\r#bind");
    EXPECT_EQ(self.Pointer, c.bound ? 0 : 5);
    EXPECT_FALSE(b.game.script.AdvanceLine) << "bound or waiting, the pointer stays put";
  }
}

TEST(Bind, OnlySlotsUpToTheCreatureCountAreSources) {
  ScriptBoard b;
  b.Object(2, 10, 10, "#bind guard");
  b.Object(3, 12, 10, "@guard\r#end");
  // The guard still lies in slot 3, but a count of 2 ends the search before it.
  b.game.board(1).CreatureCount = 2;
  b.Run(CommandBind, 2, "#bind guard");
  EXPECT_EQ(b.slot(2).Code, "#bind guard");
}

// A board with gems, boulders and a lion for the change command.
struct ChangeBoard {
  // The object at (1, 1) and a boulder at (60, 25) sit in opposite corners of the play area, which
  // catches a scan that stops a row or column short. A colour byte holds the background in its
  // high four bits and the foreground in its low four, so 0x1C is foreground 12 on background 1.
  ChangeBoard() {
    b.Object(2, 1, 1);
    PutTile(b.game, 1, 5, 5, kGem, 0x1C);  // red on blue
    PutTile(b.game, 1, 6, 5, kGem, 0x0A);  // green
    PutTile(b.game, 1, 7, 5, kBoulder, 0x07);
    PutTile(b.game, 1, 60, 25, kBoulder, 0x07);
    Creature& lion = PutCreature(b.game, 1, 3, kLion, 8, 5);
    lion.Color = 0x0C;
    b.game.board(1).ColorGrid(8, 5) = 0x0C;
    b.game.board(1).CreatureCount = 3;
  }
  ScriptBoard b;
};

// In the first row 0x1C becomes 0x19: the low half goes from 12 to 9 and the high half stays 1. A
// colour before the first element narrows the match, and a colour with no second element recolours
// what is there.
TEST(Change, ChangesEveryMatchingTile) {
  const struct {
    const char* line;
    int x, y;
    int element, colour;
  } cases[] = {
      {"#change red gem blue gem", 5, 5, kGem, 0x19},  // the background stays
      {"#change red gem blue gem", 6, 5, kGem, 0x0A},  // green gems are not red
      {"#change gem red", 6, 5, kGem, 0x0C},           // a recolouring
      {"#change gem red", 5, 5, kGem, 0x1C},
      {"#change gem boulder", 6, 5, kBoulder, 0x0A},  // the old colour stays
      {"#change boulder empty", 7, 5, kEmpty, 0x07},
      {"#change boulder empty", 60, 25, kEmpty, 0x07},
      {"#change gem", 5, 5, kGem, 0x1C},          // into nothing: no change
      {"#change xyz gem", 7, 5, kBoulder, 0x07},  // no first element
      {"#change  boulder empty", 7, 5, kBoulder, 0x07},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ChangeBoard fresh;
    fresh.b.Run(CommandChange, 2, c.line);
    EXPECT_EQ(fresh.b.Element(c.x, c.y), c.element) << c.x << "," << c.y;
    EXPECT_EQ(fresh.b.Colour(c.x, c.y), c.colour) << c.x << "," << c.y;
  }
}

TEST(Change, KillsTheCreaturesItReplacesItselfIncluded) {
  ChangeBoard board;
  ScriptBoard& b = board.b;
  b.Run(CommandChange, 2, "#change lion gem");
  EXPECT_EQ(b.Element(8, 5), kGem);
  EXPECT_TRUE(b.slot(3).Dead);
  EXPECT_EQ(b.game.CreatureAt(1).Get(8, 5), 0);

  // Here the running object is itself a match, so the command has to finish its work although its
  // own creature dies on the way.
  b.Run(CommandChange, 2, "#change object red gem");
  EXPECT_TRUE(b.slot(2).Dead);
  EXPECT_EQ(b.Element(1, 1), kGem);
  EXPECT_EQ(b.Colour(1, 1), 12);
}

// A recolouring changes only the colour of the tiles: the lion keeps its record, and the
// object that recolours its own kind runs on.
TEST(Change, ARecolouringKeepsTheCreaturesStandingOnItsTiles) {
  ChangeBoard board;
  ScriptBoard& b = board.b;
  b.slot(2).Code = "#change object yellow\r#change lion yellow\r#give gems 1\r#end";
  // This is a copy, not a reference, so the whole record can be compared with its earlier state
  // after the program has run.
  const Creature lion = b.slot(3);
  const int gems = b.game.state.gems;
  RunObjectScript(b.game, 2);

  EXPECT_EQ(b.slot(3), lion);
  const struct { int slot, x, y, element; } stands[] = {{2, 1, 1, kObject}, {3, 8, 5, kLion}};
  for (const auto& s : stands) {
    SCOPED_TRACE(s.slot);
    EXPECT_FALSE(b.slot(s.slot).Dead);
    EXPECT_EQ(b.game.CreatureAt(1).Get(s.x, s.y), s.slot);
    EXPECT_EQ(b.Element(s.x, s.y), s.element);
    EXPECT_EQ(b.Colour(s.x, s.y) & 0x0F, 14);
  }
  EXPECT_EQ(b.game.state.gems, gems + 1) << "the program goes on after recolouring itself";
}

// Every slot taken: a lion tile without a creature of its own finds no slot for its bear,
// the next lion's death frees its slot for the bear on its own tile, and after that no
// slot is left again. Tiles are changed column by column.
TEST(Change, OnAFullBoardCreaturesTakeOnlyTheSlotsTheChangeFrees) {
  ScriptBoard b;
  b.Object(2, 1, 1);
  // Slot 40 is left out of the fillers and goes to the lion at (11, 5), the only lion here with a
  // record and so the only one whose death frees a slot.
  for (int s = 3; s <= kSlotCount; ++s)
    if (s != 40) PutCreature(b.game, 1, s, kObject, 2 + s % 50, 15 + s / 50);
  b.game.board(1).CreatureCount = kSlotCount;
  PutTile(b.game, 1, 10, 5, kLion, 0x0C);  // no creature stands here
  PutCreature(b.game, 1, 40, kLion, 11, 5);
  PutTile(b.game, 1, 12, 5, kLion, 0x0C);
  PutTile(b.game, 1, 12, 6, kLion, 0x0C);
  b.Run(CommandChange, 2, "#change lion bear");

  // With no slot free the tile has to remain a lion, or it would become a bear with no record
  // behind it.
  EXPECT_EQ(b.Element(10, 5), kLion);
  EXPECT_EQ(b.Element(11, 5), kBear);
  // The old lion must be taken off before its bear is made; in the other order no slot would be
  // free and this tile would stay a lion like (10, 5).
  EXPECT_EQ(b.game.CreatureAt(1).Get(11, 5), 40);
  EXPECT_FALSE(b.slot(40).Dead);
  EXPECT_EQ(b.slot(40).ID, kBear);
  EXPECT_EQ(b.slot(40).UnderID, kEmpty) << "the bear in the lion's slot stands on the floor";
  EXPECT_EQ(b.Element(12, 5), kLion);
  EXPECT_EQ(b.Element(12, 6), kLion);
  for (int s = 1; s <= kSlotCount; ++s) EXPECT_FALSE(b.slot(s).Dead) << "slot " << s;
}

// Tile, record and the CreatureAt link between them must all be untouched, since slot 1 has to
// remain the player.
TEST(Change, LeavesThePlayerAlone) {
  ChangeBoard board;
  ScriptBoard& b = board.b;
  b.Run(CommandChange, 2, "#change player gem");
  EXPECT_EQ(b.Element(30, 12), kPlayer);
  EXPECT_FALSE(b.player().Dead);
  EXPECT_EQ(b.game.CreatureAt(1).Get(30, 12), 1);
}

// P1 takes the number modulo 256: 258 leaves 2, and -1 becomes 255. A missing or unreadable number
// counts as 0, and the starting value of 7 proves that this 0 was written.
TEST(Char, SetsTheLowByteAndIsNotCounted) {
  const struct {
    const char* line;
    int p1;
  } cases[] = {{"#char 2", 2}, {"#char 258", 2}, {"#char -1", 255}, {"#char", 0}, {"#char x", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, 10, 10).P1 = 7;
    // RunOf builds the run without calling the command, which leaves room to set counter first.
    // The command then lowers it from 4 to 3, which is how it offsets being counted.
    ScriptRun run = b.RunOf(2, c.line);
    run.counter = 4;
    CommandChar(run);
    EXPECT_EQ(b.slot(2).P1, c.p1);
    EXPECT_EQ(run.counter, 3);
    EXPECT_TRUE(run.redrawOwnTile);
  }
}

// Set does not look for an equal name, so setting door twice takes slots 1 and 2, and one clear
// frees only slot 1. Clear compares case exactly although FlagIsSet does not. The next set fills
// the freed slot even though slot 2 behind it is in use.
TEST(Flags, SetStoresInTheFirstFreeSlotAndClearFreesOneExactMatch) {
  ScriptBoard b;
  auto& flags = b.game.state.WorldFlags;
  flags[0] = "key";
  b.Run(CommandSet, 2, "#set door");
  b.Run(CommandSet, 2, "#set door");
  EXPECT_EQ(flags[1], "door");
  EXPECT_EQ(flags[2], "door");

  b.Run(CommandClear, 2, "#clear Door");
  EXPECT_EQ(flags[1], "door") << "clear is case-sensitive";
  b.Run(CommandClear, 2, "#clear door");
  EXPECT_EQ(flags[1], "");
  EXPECT_EQ(flags[2], "door");

  b.Run(CommandSet, 2, "#set Open Sesame");
  EXPECT_EQ(flags[1], "Open Sesame") << "the first free slot, case and inner blanks kept";
}

// The 26 letters are cut to the first 20, a to t, before they are stored. Clear shortens its
// argument the same way; the full 26 letters would never match the stored flag.
TEST(Flags, AreKeptAsASavedGameKeepsThem) {
  ScriptBoard b;
  auto& flags = b.game.state.WorldFlags;
  b.Run(CommandSet, 2, "#set abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(flags[0], "abcdefghijklmnopqrst");
  b.Run(CommandSet, 2, "#set  padded ");
  EXPECT_EQ(flags[1], "padded");
  b.Run(CommandClear, 2, "#clear abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(flags[0], "");
}

TEST(Flags, SetDoesNothingWhenEverySlotIsTaken) {
  ScriptBoard b;
  auto& flags = b.game.state.WorldFlags;
  // Each slot gets a different text, so the second loop would notice a flag that was overwritten
  // or moved to make room.
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = "f" + std::to_string(i);
  b.Run(CommandSet, 2, "#set door");
  for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i], "f" + std::to_string(i));
}

// One row for give and take: before is loaded into the counter the line is about, and after is
// what must be there once the line has run.
struct CounterCase {
  const char* line;
  int before;
  int after;
};

// The last word is the amount, and an unreadable one counts as 0: "5 x" adds nothing, and "5 7"
// adds only 7, giving 10. A lone dot is passed over, while a double blank ends the words before
// the amount is reached.
TEST(Give, AddsTheLastNumberToTheNamedCounter) {
  const CounterCase cases[] = {
      {"#give ammo 5", 3, 8},    {"#give ammo", 3, 3},
      {"#give ammo x", 3, 3},    {"#give ammo 5 x", 3, 3},  // the last word wins
      {"#give ammo 5 7", 3, 10}, {"#give ammo . 5", 3, 8},
      {"#give 5 ammo", 3, 3},    {"#give AMMO 5", 3, 3},           // counter names are lower case
      {"#give ammo -4", 3, -1},  {"#give ammo 32767", 1, -32768},  // 16-bit wrap-around
      {"#give ammo  5", 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.game.state.ammo = static_cast<std::int16_t>(c.before);
    b.Run(CommandGive, 2, c.line);
    EXPECT_EQ(b.game.state.ammo, c.after);
  }
}

TEST(Give, ReachesEveryCounter) {
  ScriptBoard b;
  GameState& st = b.game.state;
  // The counters start from 0 here, so each must equal the amount given; the amounts differ, so a
  // mixed-up counter would show.
  st = GameState{};
  for (const char* line :
       {"#give ammo 1", "#give gems 2", "#give health 3", "#give score 4", "#give torches 5"})
    b.Run(CommandGive, 2, line);
  EXPECT_EQ(st.ammo, 1);
  EXPECT_EQ(st.gems, 2);
  EXPECT_EQ(st.health, 3);
  EXPECT_EQ(st.score, 4);
  EXPECT_EQ(st.torches, 5);
}

// Take reads the amount right after the name, where give uses the last word. It subtracts only if
// the counter is at least that large: 1 torch cannot pay 2 and stays, while 3 is at least -2, and
// 3 - -2 makes 5.
TEST(Take, SubtractsOnlyWhatThereIs) {
  const CounterCase cases[] = {
      {"#take torches 2", 1, 1},   {"#take torches 2", 2, 0},
      {"#take torches", 0, 0},  // an amount of 0 is always there
      {"#take torches x", 3, 3},   {"#take torches -2", 3, 5},
      {"#take torches 1 5", 3, 2},  // the word after the amount is the else-word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.game.state.torches = static_cast<std::int16_t>(c.before);
    const ScriptRun run = b.Run(CommandTake, 2, c.line);
    EXPECT_EQ(b.game.state.torches, c.after);
    EXPECT_FALSE(b.slot(2).ThenPending);
    EXPECT_TRUE(b.game.script.AdvanceLine);
  }
}

TEST(GiveAndTake, AnEmptiedHealthEndsTheGameAtOnce) {
  for (const char* line : {"#take health 100", "#give health -100"}) {
    SCOPED_TRACE(line);
    ScriptBoard b;
    b.game.state.health = 100;
    // No tick is run, so GameOver has to come from the command itself, whichever of the two brings
    // health to 0.
    b.Run(line[1] == 't' ? CommandTake : CommandGive, 2, line);
    EXPECT_EQ(b.game.state.health, 0);
    EXPECT_TRUE(b.game.state.GameOver);
  }
}

// As signed numbers -10 is less than 5, so the first take is refused; read as unsigned 16 bits it
// would be 65526 and go through. -10 is at least -20, and -10 - -20 gives 10.
TEST(Take, ComparesSigned) {
  ScriptBoard b;
  b.game.state.score = -10;
  b.Run(CommandTake, 2, "#take score 5");
  EXPECT_EQ(b.game.state.score, -10);
  b.Run(CommandTake, 2, "#take score -20");
  EXPECT_EQ(b.game.state.score, 10);
}

// Both fields get the number, so the new cycle applies at once and does not wait for the old
// countdown. A missing number is 0, 2.5 is read as 2, and a negative one is stored as it is.
TEST(Cycle, SetsTheCycleAndTheCountdown) {
  const struct {
    const char* line;
    int cycle;
  } cases[] = {{"#cycle 3", 3}, {"#cycle", 0}, {"#cycle -5", -5}, {"#cycle 2.5", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, 10, 10);
    b.Run(CommandCycle, 2, c.line);
    EXPECT_EQ(b.slot(2).Cycle, c.cycle);
    EXPECT_EQ(b.slot(2).Cyclesleft, c.cycle);
  }
}

TEST(Cycle, TheLowestCycleActsOnEveryTick) {
  for (const char* line : {"#cycle 0", "#cycle -32768"}) {
    SCOPED_TRACE(line);
    ScriptBoard b;
    b.Object(2, 10, 10).Walkdirection = kEast;
    b.Run(CommandCycle, 2, line);
    for (int tick = 0; tick < 3; ++tick) TickWith(b.game, {});
    // One step on each of three ticks leads from column 10 to 13. With -32768 this also shows that
    // the countdown does not wrap round to a long positive wait.
    EXPECT_EQ(b.slot(2).Xloc, 13);
  }
}

TEST(SmallCommands, DieEndgameLockUnlockAndPlay) {
  ScriptBoard b;
  b.Object(2, 10, 10);
  const ScriptRun died = b.Run(CommandDie, 2, "#die");
  EXPECT_TRUE(b.slot(2).Dead);
  EXPECT_TRUE(died.redrawOwnTile);

  b.Run(CommandLock, 2, "#lock");
  EXPECT_EQ(b.slot(2).P2, 1);
  b.Run(CommandUnlock, 2, "#unlock");
  EXPECT_EQ(b.slot(2).P2, 0);

  b.game.music.MusicString = "x";
  b.Run(CommandPlay, 2, "#play cdeg");
  // The tune gets a break in front and a blank and a break behind, and what already waits stays
  // ahead of it.
  EXPECT_EQ(b.game.music.MusicString, "x\rcdeg \r");

  b.Run(CommandEndgame, 2, "#endgame");
  EXPECT_EQ(b.game.state.health, 0);
  EXPECT_TRUE(b.game.state.GameOver);
}

// The limit is checked before adding: a queue of exactly kPlayQueueLimit still takes the tune, and
// one character more refuses it. "#play c" adds four characters: a break, c, a blank and a break.
TEST(Play, AddsNothingWhileMoreThanTheLimitWaits) {
  for (const std::size_t queued : {kPlayQueueLimit, kPlayQueueLimit + 1}) {
    SCOPED_TRACE(queued);
    ScriptBoard b;
    std::string& music = b.game.music.MusicString;
    music.assign(queued, 'x');
    b.Run(CommandPlay, 2, "#play c");
    EXPECT_EQ(music.size(), queued > kPlayQueueLimit ? queued : queued + 4);
  }
}

// A music box queues its tune many times a tick, far faster than the tune sounds: the
// queue stays within the limit and the tune plays on.
TEST(Play, AMusicBoxQueuesNoMoreThanTheLimit) {
  ScriptBoard b;
  b.Object(2, 10, 10, ":l\r#play q cdefgab\r#l");
  // A phrase is still accepted when the queue stands exactly at the limit, so the queue can grow
  // to the limit plus one phrase, here 12 characters.
  const std::size_t phrase = std::string("\rq cdefgab \r").size();
  for (int pass = 0; pass < 6000; ++pass) RunPass(b.game);
  EXPECT_LE(b.game.music.MusicString.size(), kPlayQueueLimit + phrase);

  b.t.platform.positionsPlayed.clear();
  for (int pass = 0; pass < 100; ++pass) RunPass(b.game);
  EXPECT_FALSE(b.t.Sounds().empty()) << "the tune plays on";
}

// Direction words are worked out first, so "cw north" means east and the boulder lands on (11,
// 10). Without a usable colour word the object's under-element byte counts, which is 0 here, and
// the tile keeps the 0x0F it had.
TEST(Put, PlacesBesideTheObjectWithinTheBoard) {
  const struct {
    const char* line;
    int x, y;             // the object
    int tx, ty;           // where to look
    int element, colour;  // expected there
  } cases[] = {
      {"#put s gem", 10, 24, 10, 25, kGem, 0x0F},
      {"#put s gem", 10, 25, 10, 26, kLine, 0x00},  // nothing below the bottom row
      {"#put n red gem", 10, 10, 10, 9, kGem, 12},
      {"#put n gem", 10, 1, 10, 0, kLine, 0x00},
      {"#put e gem", 60, 10, 61, 10, kLine, 0x00},
      {"#put w gem", 1, 10, 0, 10, kLine, 0x00},
      {"#put cw north boulder", 10, 10, 11, 10, kBoulder, 0x0F},  // direction words first
      {"#put cw n boulder", 10, 10, 11, 10, kEmpty, 0x0F},        // "n" is also part of a name
      {"#put gem", 10, 10, 10, 9, kEmpty, 0x0F},                  // no direction
      {"#put n", 10, 10, 10, 9, kEmpty, 0x0F},                    // no element
      {"#put i gem", 10, 10, 10, 9, kEmpty, 0x0F},                // "i" is no direction word
      {"#put red n gem", 10, 10, 10, 9, kGem, 0x0F},  // a colour before the direction is no colour
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, c.x, c.y);
    // Border tiles are left alone, because overwriting them would destroy the very kLine that the
    // refused rows look for.
    if (InPlayArea(c.tx, c.ty)) PutTile(b.game, 1, c.tx, c.ty, kEmpty, 0x0F);
    const ScriptRun run = b.Run(CommandPut, 2, c.line);
    EXPECT_EQ(b.Element(c.tx, c.ty), c.element);
    EXPECT_EQ(b.Colour(c.tx, c.ty), c.colour);
    EXPECT_TRUE(run.redrawOwnTile);
  }
}

TEST(Put, WithoutAColourWordUsesTheUnderElementByte) {
  ScriptBoard b;
  b.Object(2, 10, 10).UnderID = kFake;
  b.Run(CommandPut, 2, "#put n normal");
  EXPECT_EQ(b.Element(10, 9), kNormal);
  EXPECT_EQ(b.Colour(10, 9), kFake);
}

// What stands beside the object decides what a put or a thrown star may do there: the
// player is never covered, another creature is taken off first (the new element lies on
// what it stood on), and a tile of the same element is only recoloured.
TEST(PutAndThrowstar, NeverCoverThePlayerAndTakeOffTheCreatureReplaced) {
  // What is set up on (10, 9), just north of the object: the player, a lion standing on kFake, or
  // a second object with a program of its own.
  enum class Beside { Player, Lion, Object };
  const struct {
    const char* line;
    Beside beside;
    int element;  // on the tile afterwards
  } cases[] = {
      {"#put n gem", Beside::Player, kPlayer},    {"#put n empty", Beside::Player, kPlayer},
      {"#put n object", Beside::Player, kPlayer}, {"#throwstar n", Beside::Player, kPlayer},
      {"#put n gem", Beside::Lion, kGem},         {"#put n empty", Beside::Lion, kEmpty},
      {"#put n bear", Beside::Lion, kBear},       {"#throwstar n", Beside::Lion, kStar},
      {"#put n object", Beside::Object, kObject},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, 10, 10);
    if (c.beside == Beside::Player) b.MovePlayer(10, 9);
    if (c.beside == Beside::Lion) {
      Creature& lion = PutCreature(b.game, 1, 3, kLion, 10, 9);
      lion.UnderID = kFake;
      lion.UnderColor = 0x0E;
    }
    if (c.beside == Beside::Object) b.Object(3, 10, 9, "@guard\r#end");
    if (c.line[1] == 'p') {
      b.Run(CommandPut, 2, c.line);
    } else {
      b.Run(CommandThrowstar, 2, c.line);
    }
    EXPECT_EQ(b.Element(10, 9), c.element);
    const int standing = b.game.CreatureAt(1).Get(10, 9);
    switch (c.beside) {
      case Beside::Player:
        EXPECT_EQ(standing, 1);
        EXPECT_EQ(b.player().ID, kPlayer);
        // A refused command must not leave a stray record behind either, so nothing but the player
        // and the acting object may be alive.
        for (int s = 3; s <= kSlotCount; ++s) EXPECT_TRUE(b.slot(s).Dead) << "slot " << s;
        break;
      case Beside::Lion:
        // The lion's slot may have passed to the new bear or star, so a living slot 3 is allowed;
        // a living record that is still a lion is not.
        for (int s = 1; s <= kSlotCount; ++s)
          EXPECT_FALSE(!b.slot(s).Dead && b.slot(s).ID == kLion) << "slot " << s;
        // Gems and empty tiles have no record to check. A bear or star has one, and it must take
        // over what lay beneath the lion, not the lion itself.
        if (standing != 0) {
          EXPECT_EQ(b.slot(standing).ID, c.element);
          EXPECT_EQ(b.slot(standing).UnderID, kFake) << "on what the lion stood on";
          EXPECT_EQ(b.slot(standing).UnderColor, 0x0E);
        }
        break;
      case Beside::Object:
        // Putting an object on an object only recolours it, so slot 3 keeps its record and its
        // program.
        EXPECT_EQ(standing, 3);
        EXPECT_EQ(b.slot(3).Code, "@guard\r#end");
        break;
    }
  }
}

// "i" gives no direction, so nothing is placed and nothing sounds, yet stop is set just as it is
// after a real shot.
TEST(Shoot, FiresASoundingBulletAndAlwaysEndsTheTurn) {
  ScriptBoard b;
  b.Object(2, 10, 10);
  const ScriptRun idle = b.Run(CommandShoot, 2, "#shoot i");
  EXPECT_TRUE(idle.stop);
  EXPECT_EQ(b.Element(10, 9), kEmpty);
  EXPECT_TRUE(b.t.Sounds().empty());

  const ScriptRun fired = b.Run(CommandShoot, 2, "#shoot n");
  EXPECT_TRUE(fired.stop);
  EXPECT_EQ(b.Element(10, 9), kBullet);
  const int bullet = b.game.CreatureAt(1).Get(10, 9);
  ASSERT_NE(bullet, 0);
  EXPECT_EQ(b.slot(bullet).P1, 1) << "not the player's bullet";
  EXPECT_EQ(b.game.state.ammo, 0);
  EXPECT_EQ(b.t.Sounds(), std::vector<int>{'k'});
}

// The star may take a tile that is not empty: the kNormal it covers is kept in UnderID. Unlike a
// shot it makes no sound, but it too ends the turn even when no direction is given.
TEST(Throwstar, ReplacesWhateverIsBesideTheObject) {
  ScriptBoard b;
  b.Object(2, 10, 10);
  PutTile(b.game, 1, 10, 9, kNormal, 0x0E);
  const ScriptRun run = b.Run(CommandThrowstar, 2, "#throwstar n");
  EXPECT_TRUE(run.stop);
  EXPECT_EQ(b.Element(10, 9), kStar);
  const int star = b.game.CreatureAt(1).Get(10, 9);
  ASSERT_NE(star, 0);
  EXPECT_EQ(b.slot(star).Walkdirection, kNorth);
  EXPECT_EQ(b.slot(star).UnderID, kNormal);
  EXPECT_TRUE(b.t.Sounds().empty());

  const ScriptRun none = b.Run(CommandThrowstar, 2, "#throwstar");
  EXPECT_TRUE(none.stop);
  EXPECT_EQ(b.Element(10, 11), kEmpty);
}

// The border is not part of a saved game: a star thrown onto it would be lost.
TEST(Throwstar, AtTheBoardsEdgeOnlyTheDirectionsIntoThePlayAreaThrow) {
  // x and y name the tile the star would land on, one step from the object at (1, 1); a 0 in
  // either is the border.
  struct Case {
    const char* line;
    int x, y;
    bool thrown;
  };
  const Case cases[] = {
      {"#throwstar w", 0, 1, false},
      {"#throwstar n", 1, 0, false},
      {"#throwstar e", 2, 1, true},
      {"#throwstar s", 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptBoard b;
    b.Object(2, 1, 1);
    const ScriptRun run = b.Run(CommandThrowstar, 2, c.line);
    EXPECT_TRUE(run.stop);
    EXPECT_EQ(b.Element(c.x, c.y), c.thrown ? kStar : kLine);
    EXPECT_EQ(b.game.CreatureAt(1).Get(c.x, c.y) != 0, c.thrown);
    // Twenty ticks give a thrown star time to move and act, so damage to the player's record that
    // comes only after the throw is noticed too.
    for (int tick = 0; tick < 20; ++tick) TickWith(b.game, {});
    EXPECT_FALSE(b.slot(1).Dead) << "play goes on";
  }
}

}  // namespace
}  // namespace tessaly::testing
