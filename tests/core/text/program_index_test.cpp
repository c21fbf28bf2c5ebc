// The index of the current board's programs (line starts, labels, names) answers as a plain
// reading of the programs does, through every change to them. Each case runs with the index
// and without it: a stale index would show as a different answer (and, in debug builds, as
// the index's own check failing).
#include "text/program_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "format/catalogue.h"
#include "play/file_commands.h"
#include "play/game_tick.h"
#include "play/world_writer.h"
#include "rules/weapons.h"
#include "script/messaging.h"
#include "script/world_commands.h"
#include "state/keyboard.h"
#include "state/program_writes.h"
#include "support/play_world.h"
#include "support/result_checks.h"
#include "support/script_fixture.h"
#include "support/test_paths.h"
#include "text/label_messages.h"
#include "text/label_search.h"

namespace tessaly::testing {
namespace {

// The program pointers of the current board's slots 2 to 6 after each send of a case.
using Pointers = std::vector<std::int32_t>;

void Note(Game& game, Pointers& seen) {
  for (int slot = 2; slot <= 6; ++slot)
    seen.push_back(game.creature(game.state.CurrentBoard, slot).Pointer);
}

// Sends `message` from the player (slot 1, which no object name matches) and notes.
void SendAndNote(Game& game, const std::string& message, Pointers& seen) {
  SendLabel(game, message, 1);
  Note(game, seen);
}

struct IndexCase {
  const char* name;
  std::function<Pointers(ScriptBoard&)> run;
  Pointers expected;
};

// Two label lines ":x" at offsets 3 and 11; the second send after a zap finds the other.
constexpr const char* kTwoLabels = "@a\r:x\r#end\r:x\r#end";

const IndexCase kBoardCases[] = {
    {"zaps move the next send on to the second label and past it, a restore brings both back",
     [](ScriptBoard& b) {
       Pointers seen;
       b.Object(2, 10, 10, kTwoLabels);
       for (int zaps = 0; zaps < 2; ++zaps) {
         SendAndNote(b.game, "#a:x", seen);
         b.Run(CommandZap, 2, "#zap x");
       }
       SendAndNote(b.game, "#a:x", seen);
       b.Run(CommandRestore, 2, "#restore x");
       b.slot(2).Pointer = 0;
       SendAndNote(b.game, "#a:x", seen);
       return seen;
     },
     {3, 0, 0, 0, 0, 11, 0, 0, 0, 0, 11, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
    {"a bind takes the name and the labels of its source",
     [](ScriptBoard& b) {
       Pointers seen;
       b.Object(2, 10, 10, "@me\r#bind b\r#end");
       b.Object(3, 12, 10, "@b\r#end\r:x\r#end");
       SendAndNote(b.game, "#b:x", seen);
       b.slot(3).Pointer = 0;
       b.Run(CommandBind, 2, "#bind b");
       SendAndNote(b.game, "#b:x", seen);
       SendAndNote(b.game, "#me:x", seen);
       return seen;
     },
     {0, 8, 0, 0, 0, 8, 8, 0, 0, 0, 8, 8, 0, 0, 0}},
    {"an @ line renames the object but not its program's opening",
     [](ScriptBoard& b) {
       Pointers seen;
       b.Object(2, 10, 10, "@first\r@second\r#end\r:x\r#end");
       b.t.Play();
       GameTick(b.game);
       SendAndNote(b.game, "#second:x", seen);
       SendAndNote(b.game, "#first:x", seen);
       EXPECT_EQ(b.slot(2).Name, "second");
       return seen;
     },
     {15, 0, 0, 0, 0, 20, 0, 0, 0, 0}},
    {"a creature put in a dead object's slot answers to nothing",
     [](ScriptBoard& b) {
       Pointers seen;
       b.Object(2, 10, 10, "@a\r#end\r:x\r#end");
       b.Object(3, 12, 10, "@a\r:x\r#end");
       SendAndNote(b.game, "#a:x", seen);
       b.slot(2).Dead = true;
       std::uint8_t colour = 0x0F;
       PlaceElement(b.game, kBullet, 20, 20, 0, colour, 0);
       EXPECT_EQ(b.slot(2).ID, kBullet) << "the lowest free slot";
       b.slot(3).Pointer = 0;
       SendAndNote(b.game, "#a:x", seen);
       return seen;
     },
     {8, 3, 0, 0, 0, 0, 3, 0, 0, 0}},
    {"a program written over between ticks is read again, in place or not",
     [](ScriptBoard& b) {
       Pointers seen;
       Creature& o = b.Object(2, 10, 10, "@a\r:x\r#end");
       b.t.Play();
       const auto writeOver = [&](const char* text) {
         ChangeProgram(b.game, 1, 2, [text](std::string& code) { code = text; });
         o.Pointer = 0;
         GameTick(b.game);
         o.Pointer = 0;
       };
       SendAndNote(b.game, "#a:x", seen);
       const char* buffer = o.Code.data();
       writeOver("@b\r#end\r:x");
       // Held inside the string itself, the new text keeps the buffer and the length.
       EXPECT_EQ(o.Code.data(), buffer);
       SendAndNote(b.game, "#b:x", seen);
       o.Pointer = 0;
       SendAndNote(b.game, "#a:x", seen);
       writeOver("@bb\r#end\r:x\r#end");
       SendAndNote(b.game, "#bb:x", seen);
       SendAndNote(b.game, "#a:x", seen);
       return seen;
     },
     {3, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 9, 0, 0, 0, 0}},
};

TEST(ProgramIndex, SendsAnswerAsAPlainReadingThroughEveryChange) {
  for (const IndexCase& c : kBoardCases) {
    SCOPED_TRACE(c.name);
    ScriptBoard indexed, plain;
    plain.game.programIndex.useIndex = false;
    const Pointers withIndex = c.run(indexed);
    EXPECT_EQ(withIndex, c.run(plain));
    EXPECT_EQ(withIndex, c.expected);
  }
}

// A world whose start board (2) and the board east of it (3) each hold an object named "a"
// whose program is as long as the other's, its label ":x" elsewhere: a load or a board
// change reuses the program buffers, and only the index's upkeep tells them apart.
FixtureWorld WorldOfTwoPrograms(const std::string& first, const std::string& second) {
  FixtureWorld world = WorldWithAnEastExit(60, 12);
  world.boards[1].AddCreatureOn(kObject, 0x0F, FixtureCreature::At(10, 10).WithCode(first));
  FixtureBoard& east = world.AddBoard("East");
  east.PlacePlayer(1, 12);
  east.AddCreatureOn(kObject, 0x0F, FixtureCreature::At(10, 10).WithCode(second));
  return world;
}

constexpr const char* kEarly = "@a\r:x\r#end\r#end";
constexpr const char* kLate = "@a\r#end\r:x\r#end";

Pointers PlayWorldCase(bool useIndex, const std::function<void(TestGame&, Pointers&)>& steps) {
  TestGame t;
  t.game->programIndex.useIndex = useIndex;
  Pointers seen;
  steps(t, seen);
  return seen;
}

struct WorldCase {
  const char* name;
  std::function<void(TestGame&, Pointers&)> steps;
  Pointers expected;  // slot 2's pointer after each send
};

void SendToA(Game& game, Pointers& seen) {
  Creature& a = game.creature(game.state.CurrentBoard, 2);
  a.Pointer = 0;
  SendLabel(game, "#a:x", 1);
  seen.push_back(a.Pointer);
}

const WorldCase kWorldCases[] = {
    {"a board change",
     [](TestGame& t, Pointers& seen) {
       ASSERT_TRUE(PlayFixtureWorld(t, WorldOfTwoPrograms(kEarly, kLate)));
       SendToA(*t.game, seen);
       TickWith(*t.game, {kKeyRight});
       TickWith(*t.game, {});
       ASSERT_EQ(t.game->state.CurrentBoard, 3);
       SendToA(*t.game, seen);
     },
     {3, 8}},
    {"a load of another world",
     [](TestGame& t, Pointers& seen) {
       ASSERT_TRUE(PlayFixtureWorld(t, WorldOfTwoPrograms(kEarly, kEarly)));
       SendToA(*t.game, seen);
       ASSERT_TRUE(PlayFixtureWorld(t, WorldOfTwoPrograms(kLate, kLate)));
       SendToA(*t.game, seen);
     },
     {3, 8}},
    {"a save, a zap and the restore",
     [](TestGame& t, Pointers& seen) {
       ASSERT_TRUE(PlayFixtureWorld(t, WorldOfTwoPrograms(kTwoLabels, kEarly)));
       const auto saved = ScratchDir() / "index.sav";
       ASSERT_TRUE(Succeeded(WriteSavedGame(*t.game, saved.string())));
       ScriptRun run(*t.game, 2);
       run.line = "#zap x";
       CommandZap(run);
       SendToA(*t.game, seen);
       ASSERT_TRUE(RestoreGame(*t.game, saved.string()));
       SendToA(*t.game, seen);
     },
     {11, 3}},
};

TEST(ProgramIndex, LoadsBoardChangesAndRestoresRenewIt) {
  for (const WorldCase& c : kWorldCases) {
    SCOPED_TRACE(c.name);
    const Pointers withIndex = PlayWorldCase(true, c.steps);
    EXPECT_EQ(withIndex, PlayWorldCase(false, c.steps));
    EXPECT_EQ(withIndex, c.expected);
  }
}

TEST(ProgramIndex, LinesAndLabelsOfAProgram) {
  ProgramIndex index;
  const std::string code = "@a\r:x\r\r'y\r#end\r";
  MakeProgramIndex(code, index);
  EXPECT_EQ(index.lineStarts, (std::vector<std::int32_t>{0, 3, 6, 7, 10, 15}));
  EXPECT_EQ(index.labelLines, (std::vector<std::int32_t>{3, 7}));
  for (std::int32_t pointer = -1; pointer <= static_cast<std::int32_t>(code.size()); ++pointer) {
    SCOPED_TRACE(pointer);
    const auto plain = ViewProgramLine(code, pointer);
    const auto indexed = ViewIndexedLine(code, &index, pointer);
    ASSERT_EQ(plain.has_value(), indexed.has_value());
    if (!plain) continue;
    EXPECT_EQ(plain->text, indexed->text);
    EXPECT_EQ(plain->atLineStart, indexed->atLineStart);
  }
  for (const char* label : {":x", ":X", "'y", ":y", "'x", ":", "@a", "#end"})
    EXPECT_EQ(FindIndexedLabel(index, code, label), FindLabelLine(code, label)) << label;
}

// Random programs of a dozen objects that send to each other's names and labels, zap,
// restore, bind, rename, shoot (bullets take the free slots and die) and step, played with
// the index and without it: the whole board must be the same after every tick.
std::string RandomLine(std::mt19937& draw) {
  const auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  const std::string name = "n" + std::to_string(pick(4));
  const std::string label = "l" + std::to_string(pick(3));
  switch (pick(16)) {
    case 0:
      return ":" + label;
    case 1:
      return "'" + label;
    case 2:
      return "#send " + name + ":" + label;
    case 3:
      return "#" + name + ":" + label;
    case 4:
      return "#all:" + label;
    case 5:
      return "#zap " + label;
    case 6:
      return "#restore " + label;
    case 7:
      return "#bind " + name;
    case 8:
      return "@" + name;
    case 9:
      return "#" + label;
    case 10:
      return "#shoot rnd";
    case 11:
      return "/rnd";
    case 12:
      return "#if blocked n " + label;
    case 13:
      return "#give score 1";
    case 14:
      return "#restart";
    default:
      return "#if any bullet send " + name + ":" + label;
  }
}

std::string RandomProgram(std::mt19937& draw) {
  std::string code = "@n" + std::to_string(draw() % 4);
  const int lines = 4 + static_cast<int>(draw() % 12);
  for (int i = 0; i < lines; ++i) code += "\r" + RandomLine(draw);
  return code;
}

void FurnishRandomBoard(ScriptBoard& b, unsigned seed) {
  std::mt19937 draw(seed);
  for (int slot = 2; slot <= 13; ++slot)
    b.Object(slot, 4 + 4 * slot, 5 + static_cast<int>(draw() % 15), RandomProgram(draw));
  b.t.Play();
}

// Everything the programs can reach: the board and its creatures, the counters, keys and
// flags, the end of the game, the scroll window and both pictures.
void ExpectSameGame(const Game& a, const Game& b) {
  EXPECT_EQ(a.creatures[0], b.creatures[0]);
  EXPECT_EQ(a.boards[0], b.boards[0]);
  const GameState &x = a.state, &y = b.state;
  EXPECT_EQ(std::tie(x.health, x.ammo, x.gems, x.score, x.torches, x.Keys, x.WorldFlags, x.GameOver,
                     x.ScrollOpen, x.CurrentBoard),
            std::tie(y.health, y.ammo, y.gems, y.score, y.torches, y.Keys, y.WorldFlags, y.GameOver,
                     y.ScrollOpen, y.CurrentBoard));
  EXPECT_EQ(a.scroll.ScrollStoredText, b.scroll.ScrollStoredText);
  EXPECT_TRUE(a.screen.FrameAll == b.screen.FrameAll);
  EXPECT_TRUE(a.screen.FrameBlinkOff == b.screen.FrameBlinkOff);
}

TEST(ProgramIndex, RandomProgramsPlayTheSameWithAndWithoutIt) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    ScriptBoard indexed, plain;
    plain.game.programIndex.useIndex = false;
    FurnishRandomBoard(indexed, seed);
    FurnishRandomBoard(plain, seed);
    for (int tick = 1; tick <= 150; ++tick) {
      GameTick(indexed.game);
      GameTick(plain.game);
      SCOPED_TRACE(tick);
      ExpectSameGame(indexed.game, plain.game);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tessaly::testing
