// Running object programs: the run loop, its count, the step tokens, text and the flow
// commands.
#include "script/interpreter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "format/catalogue.h"
#include "script/script_run.h"
#include "state/program_writes.h"
#include "support/board_setup.h"
#include "support/program_text.h"
#include "text/labels.h"

namespace tessaly::testing {
namespace {

// Puts line breaks between the copies but none after the last, so the caller adds one before any
// further line. Repeat("", 12) is therefore eleven breaks, not twelve.
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? "\n" : "") + line;
  return text;
}

// Drives one object in slot 2 through RunObjectScript, one call for each turn. Most tests check
// exact pointer values: offsets into the program, in which a line takes its length plus one for
// the break.
class Interpreter : public ::testing::Test {
 protected:
  // The object stands at (10, 10), the player at (30, 12).
  Interpreter() : game(*t.game) {
    t.Play();
    PutCreature(game, 1, 2, kObject, 10, 10, 3);
    game.board(1).CreatureCount = 2;
  }
  Creature& Object() { return game.creature(1, 2); }
  // Does not touch Pointer itself. A test that loads a second program after a run has to set it
  // back to 0, or the new text would be read from the old offset.
  void Load(const std::string& text) {
    ChangeProgram(game, 1, 2, [&text](std::string& code) { code = Program(text); });
  }
  void Run() { RunObjectScript(game, 2); }
  // The break put in front of the program lets the first line match too, and shifts the text by
  // one, so the index of the break found equals the offset of the line in Code. Only whole lines
  // match: "#go" does not find "#go n". A missing line fails the expectation but still returns a
  // value.
  std::int32_t OffsetOf(const std::string& line) {
    const auto at = ("\r" + Object().Code + "\r").find("\r" + line + "\r");
    EXPECT_NE(at, std::string::npos) << line;
    return static_cast<std::int32_t>(at);
  }
  void Wall(int x, int y) { PutTile(game, 1, x, y, kSolid, 0x0E); }
  const std::string& MessageLine() { return game.board(1).Message; }

  TestGame t;
  Game& game;
};

TEST_F(Interpreter, TenCountedLinesPerRun) {
  Load(Repeat("#cycle 1", 12) + "\n#end");
  Run();
  // "#cycle 1" and its break take 9 characters, so ten lines end at offset 90.
  EXPECT_EQ(Object().Pointer, 10 * 9);
  Run();
  EXPECT_EQ(Object().Pointer, OffsetOf("#end")) << "the next run does the last two and ends";
}

TEST_F(Interpreter, EmptyTextLinesCountButLabelsCommentsNamesAndTextDoNot) {
  // Ten commands among lines that do not count: all ten run in one run.
  Load(":start\n'note\n@Keeper\nHello\n" + Repeat("#cycle 1\nmore text\n:x", 10) + "\n#end");
  Run();
  EXPECT_EQ(Object().Code.substr(static_cast<std::size_t>(Object().Pointer)), "more text\r:x\r#end")
      << "stopped after the tenth command";
  EXPECT_EQ(Object().Name, "Keeper");

  // Eleven empty lines stand before "#end", one more than a run can count.
  Load(Repeat("", 12) + "#end");
  Object().Pointer = 0;
  Run();
  EXPECT_EQ(Object().Pointer, 10) << "ten empty lines fill the count";
}

TEST_F(Interpreter, RestartCountsTwice) {
  Load("A\n#restart");
  Run();
  // Five passes at two counts each make ten. With one count for "#restart" there would be ten
  // letters.
  EXPECT_EQ(game.scroll.ScrollStoredText, "A\rA\rA\rA\rA");
  EXPECT_EQ(Object().Pointer, 0);
}

TEST_F(Interpreter, AStepIntoAWallIsTriedAgainNextTurn) {
  Load("/n/e\n#end");
  Wall(10, 9);
  Run();
  // The whole token is kept for the next turn, so the pointer stays in front of "/n" and "/e" is
  // not reached.
  EXPECT_EQ(Object().Pointer, 0);
  EXPECT_EQ(Object().Cyclesleft, 0);
  EXPECT_EQ(Object().NewYloc, 10);
  EXPECT_EQ(Object().NewXloc, 10);

  PutTile(game, 1, 10, 9, kEmpty, 0);
  // Any value other than 0 would do: it shows that only the refused step clears Cyclesleft.
  Object().Cyclesleft = 3;
  Run();
  EXPECT_EQ(Object().NewYloc, 9);
  EXPECT_EQ(Object().Pointer, 2) << "on the next token of the line";
  EXPECT_EQ(Object().Cyclesleft, 3);
}

TEST_F(Interpreter, AStepOfNoDirectionWaitsOneTurn) {
  Load("/i/n");
  Run();
  EXPECT_EQ(Object().Pointer, 2);
  EXPECT_EQ(Object().NewYloc, 10);
}

TEST_F(Interpreter, ATryStepPassesOnWhateverHappens) {
  Load("?n?n/e\n#end");
  Wall(10, 9);
  Run();
  EXPECT_EQ(Object().Pointer, 2);
  EXPECT_EQ(Object().NewYloc, 9) << "a refused try leaves the requested tile";
  // Put back by hand, so that the next run does not start from the tile asked for by the refused
  // try.
  Object().NewYloc = 10;
  Run();
  EXPECT_EQ(Object().Pointer, 4) << "the second try on the next turn";
  Object().NewYloc = 10;
  Run();
  EXPECT_EQ(Object().NewXloc, 11);
  // The pointer rests on the line break behind the last token, not yet on "#end" at 7.
  EXPECT_EQ(Object().Pointer, 6);
}

TEST_F(Interpreter, GoRepeatsUntilTheWayIsFree) {
  Load("#go n\n#go\n#end");
  Wall(10, 9);
  for (int turn = 0; turn < 3; ++turn) {
    Run();
    // A refused "#go" leaves the pointer at the start of its line, unlike the "?" tokens, which
    // are used up.
    EXPECT_EQ(Object().Pointer, 0);
    EXPECT_EQ(Object().NewYloc, 10);
  }
  PutTile(game, 1, 10, 9, kEmpty, 0);
  Run();
  EXPECT_EQ(Object().NewYloc, 9);
  EXPECT_EQ(Object().Pointer, OffsetOf("#go"));
  Run();
  EXPECT_EQ(Object().Pointer, OffsetOf("#end")) << "#go alone goes nowhere and passes on";
}

TEST_F(Interpreter, WalkSetsTheDirectionAndTheTurnGoesOn) {
  // One run does all four lines: "Hi" shows that the first "#walk" did not end the turn, and the
  // second one wipes out the east direction.
  Load("#walk e\nHi\n#walk\n#end");
  Run();
  EXPECT_EQ(Object().Walkdirection, 0) << "#walk alone walks nowhere";
  EXPECT_EQ(MessageLine(), "Hi");
  Load("#walk opp e\n#end");
  Object().Pointer = 0;
  Run();
  EXPECT_EQ(Object().Walkdirection, kWest);
}

TEST_F(Interpreter, EndStaysUntilALabelJump) {
  Load("#end\n:touch\nHi");
  Run();
  Run();
  EXPECT_EQ(Object().Pointer, 0);
  EXPECT_TRUE(MessageLine().empty());
  JumpToLabel(game, 1, 2, ":touch");
  Run();
  EXPECT_EQ(MessageLine(), "Hi");
}

TEST_F(Interpreter, IdleEndsTheTurnAndPassesOn) {
  Load("#idle\nHi");
  Run();
  EXPECT_EQ(Object().Pointer, 6);
  EXPECT_TRUE(MessageLine().empty());
}

TEST_F(Interpreter, AnUnknownWordJumpsToTheObjectsOwnLabel) {
  // "skipped" must be missing from the text, which shows that the jump passed over the lines
  // between.
  Load("A\n#foo\nskipped\n:foo\nB\n#end");
  Run();
  // The jump lands on the line break before the label: an empty line joins the text.
  EXPECT_EQ(game.scroll.ScrollStoredText, "A\r\rB");
  EXPECT_EQ(Object().Pointer, OffsetOf("#end"));
}

TEST_F(Interpreter, AJumpToALabelOnTheFirstLineReadsItFirst) {
  Load(":top\nA\n#top");
  Run();
  // Each jump reads ":top", then the empty line after it, until ten lines have counted.
  EXPECT_EQ(game.scroll.ScrollStoredText, "A\r\rA\r\rA\r\rA\r\rA\r");
  // The first line has no break before it, so the jump goes to -1. Reading ":top" from there moves
  // the pointer on by 5 to 4, the break after the label, which reads as an empty line. Five "#top"
  // and five such lines make ten, and the run stops in front of "A".
  EXPECT_EQ(Object().Pointer, 5);
}

TEST_F(Interpreter, AnUnknownWordWithoutALabelIsABadCommand) {
  for (const char* line : {"#foo", "#foo bar", "#Foo"}) {
    SCOPED_TRACE(line);
    Load(std::string(line) + "\n#end");
    Object().Pointer = 0;
    // Each case expects the same message, so one left by the case before would hide a failure.
    game.board(1).Message.clear();
    Run();
    // The message holds just the first word, in capitals, whatever the case in the program.
    EXPECT_EQ(MessageLine(), "ERR: Bad command FOO");
    EXPECT_EQ(game.board(1).MessageTime, 10);
    EXPECT_EQ(Object().Pointer, OffsetOf("#end"));
  }
}

TEST_F(Interpreter, AHashAloneDoesNothingButCounts) {
  Load(Repeat("#", 11) + "\n#end");
  Run();
  // Each "#" and its break take 2 characters; the eleventh is left for the next run.
  EXPECT_EQ(Object().Pointer, 20);
  EXPECT_TRUE(MessageLine().empty());
}

TEST_F(Interpreter, OneTextLineGoesToTheMessageLineSeveralToTheWindow) {
  Load("$Hello\n#end");
  Run();
  EXPECT_EQ(MessageLine(), "$Hello") << "the line unchanged";
  EXPECT_EQ(game.board(1).MessageTime, 20);
  EXPECT_FALSE(game.state.ScrollOpen);

  // The two empty lines before "Hello" are dropped, the one between the words is kept, and the
  // name line gives the window its title.
  Load("@Greeter\n\n\nHello\n\nWorld\n#end");
  Object().Pointer = 0;
  Run();
  ASSERT_TRUE(game.state.ScrollOpen);
  EXPECT_EQ(game.scroll.ScrollStoredText, "Hello\r\rWorld") << "leading empty lines add nothing";
  EXPECT_EQ(game.scroll.ScrollTitle, "Greeter");
  EXPECT_EQ(game.scroll.ScrollOwner, 2);
}

TEST_F(Interpreter, PointersOutsideTheProgram) {
  Load("Hi");
  Object().Pointer = 1000;
  Run();
  EXPECT_EQ(Object().Pointer, 1000);
  EXPECT_TRUE(MessageLine().empty());
  Object().Pointer = -1;
  Run();
  EXPECT_EQ(MessageLine(), "Hi") << "a negative pointer reads from the start";
  // Counted from -1: two letters and a break lead to 2, where a start at 0 would lead to 3.
  EXPECT_EQ(Object().Pointer, 2);
  Object().Code.clear();
  Object().Pointer = 0;
  Run();
  EXPECT_EQ(Object().Pointer, 0);
}

// Offsets count from the start of the line in the program, without the "#" the interpreter added.
// The line starts at 5 and is 9 long, so offsets 1 to 9 can start a continuation and the pointer
// becomes 5 plus the offset; for 0 and 10 nothing may change.
TEST_F(Interpreter, AContinuationStartsInsideTheLineAsTheProgramHoldsIt) {
  Load("#end\nif x go n");
  const struct {
    const char* line;
    bool hashAdded;
    std::size_t offset;
    bool started;
    std::int32_t pointer;
  } cases[] = {
      {"if x go n", true, 5, true, 10},
      {"if x go n", true, 9, true, 14},   // an empty rest, at the line break
      {"if x go n", true, 0, false, 5},   // the same text again: it would never end
      {"if x go n", true, 10, false, 5},  // past the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    ScriptRun run(game, 2);
    run.line = c.hashAdded ? "#" + std::string(c.line) : c.line;
    run.hashAdded = c.hashAdded;
    // Measured without the added "#", so it is one less than the size of run.line.
    run.lineLength = static_cast<std::int32_t>(std::string(c.line).size());
    Object().Pointer = 5;
    // This flag and the next start as a refused call must leave them, so a case cannot pass on
    // what the one before it set.
    Object().ThenPending = false;
    game.script.AdvanceLine = true;
    StartContinuation(run, c.offset);
    EXPECT_EQ(Object().ThenPending, c.started);
    EXPECT_EQ(game.script.AdvanceLine, !c.started);
    EXPECT_EQ(Object().Pointer, c.pointer);
  }
}

TEST_F(Interpreter, RandomProgramsStayInsideTheirText) {
  // Lines of every kind, joined at random: each run must come back, and the pointer must
  // stay where a line can be read from (or just past the end).
  const char* const kinds[] = {
      "#go n",   "#go",       "/e",         "?w/s",     "/i",     "#walk cw flow", "#try s",
      "#idle",   "#end",      "#restart",   "#foo",     "#bar x", ":foo",          ":bar",
      "'zapped", "@Name",     "text",       "",         "$title", "!foo;go",       "#",
      "# x",     "#send foo", "#if x go n", "#foo:bar", "then",   "#then"};
  // The fixed seed and the plain remainders give the same 200 programs on every run and platform,
  // so a failure can be repeated.
  std::mt19937 pick(12345);
  for (int program = 0; program < 200; ++program) {
    std::string text;
    const int lines = 1 + static_cast<int>(pick() % 12);
    for (int i = 0; i < lines; ++i) {
      text += i ? "\n" : "";
      text += kinds[pick() % std::size(kinds)];
    }
    SCOPED_TRACE(text);
    Load(text);
    Object().Pointer = 0;
    for (int turn = 0; turn < 8; ++turn) {
      // Takes back the step asked for in the turn before, since nothing here moves the object.
      Object().NewXloc = Object().Xloc;
      Object().NewYloc = Object().Yloc;
      Run();
      // Several lines of text open the window, and no key is played here that would close it.
      game.state.ScrollOpen = false;
      // -1 is allowed because a jump to a label on the first line lands there.
      ASSERT_GE(Object().Pointer, -1);
      // A last line without a break still moves the pointer by its length plus one: "text" alone
      // ends at 5, one past its size.
      ASSERT_LE(Object().Pointer, static_cast<std::int32_t>(Object().Code.size()) + 1);
    }
  }
}

}  // namespace
}  // namespace tessaly::testing
