// Whole runs through the interpreter with the commands that continue, kill or do not
// count: the rest of a line run after a condition, "then", lines left waiting mid-line.
#include <gtest/gtest.h>

#include <string>

#include "format/catalogue.h"
#include "script/interpreter.h"
#include "state/program_writes.h"
#include "support/board_setup.h"
#include "support/program_text.h"

namespace tessaly::testing {
namespace {

// Each test loads a program, calls Run() once per turn and reads the outcome from the object, the
// message line and the text still ahead of the pointer. A step shows up as a changed NewYloc.
class Continuation : public ::testing::Test {
 protected:
  // The object stands at (30, 5), in the player's column above it; the player is at (30, 12).
  Continuation() : game(*t.game) {
    t.Play();
    PutCreature(game, 1, 2, kObject, 30, 5, 3);
    game.board(1).CreatureCount = 2;
  }
  Creature& Object() { return game.creature(1, 2); }
  void Load(const std::string& text) {
    ChangeProgram(game, 1, 2, [&text](std::string& code) { code = Program(text); });
    Object().Pointer = 0;
  }
  void Run() { RunObjectScript(game, 2); }
  // A pointer past the end of the program, or a negative one, makes substr throw, so call this
  // only where the pointer must stand inside the text.
  std::string Left() { return Object().Code.substr(static_cast<std::size_t>(Object().Pointer)); }
  const std::string& MessageLine() { return game.board(1).Message; }

  TestGame t;
  Game& game;
};

TEST_F(Continuation, ThenIsPassedOverEvenAtTheEndOfTheLine) {
  const struct {
    const char* program;
  } cases[] = {
      {"#if alligned then go s\n#end"},
      {"#if alligned then\ngo s\n#end"},  // the next line is the continuation
      {"#if alligned go s\n#end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    Load(c.program);
    // The case before has left 6 here, and without the reset a "go s" that never ran would still
    // pass.
    Object().NewYloc = 5;
    Run();
    EXPECT_EQ(Object().NewYloc, 6);
    EXPECT_EQ(Left(), "#end");
    EXPECT_TRUE(MessageLine().empty()) << MessageLine();
  }
}

TEST_F(Continuation, ALineLeftWaitingInsideItselfRunsAsACommandNextTurn) {
  PutTile(game, 1, 30, 4, kSolid, 0x0E);
  // The condition holds but the wall refuses the step, so the pointer waits at offset 13, behind
  // "#if alligned ", where the text has no "#" of its own.
  Load("#if alligned go n\n#end");
  Run();
  Run();
  EXPECT_TRUE(MessageLine().empty()) << "\"go n\" must not be shown as text";
  EXPECT_EQ(Left(), "go n\r#end");
  PutTile(game, 1, 30, 4, kEmpty, 0);
  Run();
  EXPECT_EQ(Object().NewYloc, 4);
  EXPECT_EQ(Left(), "#end");

  // "end" keeps its place just as a refused step does, so the second run again starts inside the
  // line.
  Load("#set f\n#if f end\nnot shown");
  Run();
  Run();
  EXPECT_TRUE(MessageLine().empty()) << MessageLine();
  EXPECT_EQ(Left(), "end\rnot shown");
}

TEST_F(Continuation, ATrueConditionOnTheTenthLineStillRunsItsRest) {
  std::string text;
  // Nine counted lines make the "#if" the tenth. A run that stopped there would leave "go s"
  // undone.
  for (int i = 0; i < 9; ++i) text += "#cycle 3\n";
  Load(text + "#if alligned go s\n#end");
  Run();
  EXPECT_EQ(Object().NewYloc, 6);
}

TEST_F(Continuation, CharIsNotCounted) {
  std::string text;
  // If these lines counted, the run would stop after the tenth with P1 at 74; the twelfth sets 65
  // + 11 = 76.
  for (int i = 0; i < 12; ++i) text += "#char " + std::to_string(65 + i) + "\n";
  Load(text + "#end");
  Run();
  EXPECT_EQ(Object().P1, 76);
  EXPECT_EQ(Left(), "#end");
}

TEST_F(Continuation, ARunEndsWhenItsObjectIsReplacedInItsOwnSlot) {
  Load("#change object bear\n#give gems 5\n#end");
  Run();
  EXPECT_EQ(game.creature(1, 2).ID, kBear) << "the bear took the object's slot";
  EXPECT_EQ(game.state.gems, 0) << "the bear must not run the rest of the program";
  EXPECT_EQ(game.creature(1, 2).Pointer, 0) << "nor have the object's pointer moved on";
}

TEST_F(Continuation, AConditionThatWouldRunItsOwnLineAgainEnds) {
  for (const char* program : {"#set x\n#if x #if x\n#end", "#set x\n#if x if x\n#end"}) {
    SCOPED_TRACE(program);
    Load(program);
    // A condition that kept restarting its line would show as a test that never returns, not as a
    // failed expectation.
    Run();  // must come back
    Run();
    EXPECT_NE(Object().Pointer, 0);
  }
}

}  // namespace
}  // namespace tessaly::testing
