// Conditions and take's else-word running the rest of their line inside a whole run.
#include <gtest/gtest.h>

#include "script/interpreter.h"
#include "script/script_fixture.h"

namespace tessaly::testing {
namespace {

// The object in slot 2 at (10, 12); the player at (10, 5), in its column.
struct ObjectInColumn {
  ObjectInColumn() : game(b.game) {
    b.MovePlayer(10, 5);
    b.Object(2, 10, 12);
  }
  // Runs the program from its start for one turn.
  void Run(const std::string& text) {
    Creature& self = b.slot(2);
    self.Code = Program(text);
    self.Pointer = 0;
    self.NewXloc = self.Xloc;
    self.NewYloc = self.Yloc;
    RunObjectScript(game, 2);
  }
  std::string Rest() {
    const Creature& self = b.slot(2);
    return self.Code.substr(static_cast<std::size_t>(self.Pointer));
  }
  const std::string& MessageLine() { return game.board(1).Message; }

  ScriptBoard b;
  Game& game;
};

TEST(Continuation, ChainedConditionsRunTheCommandOnlyWhenAllHold) {
  ObjectInColumn o;
  o.Run("#if alligned if contact give ammo 1\n#if alligned if alligned give gems 1\n#end");
  EXPECT_EQ(o.game.state.ammo, 0);
  EXPECT_EQ(o.game.state.gems, 1);
  EXPECT_EQ(o.Rest(), "#end");
}

TEST(Continuation, AHoldingConditionOnTheTenthLineStillRunsItsCommand) {
  ObjectInColumn o;
  std::string text;
  for (int i = 0; i < 9; ++i) text += "#cycle 1\n";
  o.Run(text + "#if alligned give score 5\n#give score 100");
  EXPECT_EQ(o.game.state.score, 5);
  EXPECT_EQ(o.Rest(), "#give score 100");
}

TEST(Continuation, AFalseConditionPassesOnToTheNextLine) {
  ObjectInColumn o;
  o.Run("#if not alligned /n\nStill here");
  EXPECT_EQ(o.b.slot(2).NewYloc, 12);
  EXPECT_EQ(o.MessageLine(), "Still here");

  o.b.MovePlayer(11, 5);
  o.Run("#if not alligned /n\nStill here");
  EXPECT_EQ(o.b.slot(2).NewYloc, 11) << "the continuation made the step";
}

TEST(Continuation, ThenIsPassedOverAlsoAtTheEndOfTheLine) {
  ObjectInColumn o;
  o.Run("#if alligned then give ammo 2\n#if alligned then\ngive gems 3\n#end");
  EXPECT_EQ(o.game.state.ammo, 2);
  EXPECT_EQ(o.game.state.gems, 3) << "the next line is the continuation";
}

TEST(Continuation, TakeRunsItsElseWordWhenThereIsNotEnough) {
  ObjectInColumn o;
  o.game.state.torches = 1;
  o.Run("#take torches 2 go n\n#end");
  EXPECT_EQ(o.game.state.torches, 1);
  EXPECT_EQ(o.b.slot(2).NewYloc, 11);

  o.game.state.torches = 2;
  o.Run("#take torches 2 go n\n#end");
  EXPECT_EQ(o.game.state.torches, 0);
  EXPECT_EQ(o.b.slot(2).NewYloc, 12);
  EXPECT_EQ(o.Rest(), "#end");
}

// Lines whose remainder also stands at the start of the line: the continuation goes on where
// the remainder really starts, so none runs its own line again.
TEST(Continuation, NoLineRunsItselfAgain) {
  const struct {
    const char* text;
    int ammo, gems;
    const char* message;
  } cases[] = {
      {"#if\n#give gems 1", 1, 1, ""},
      {"#take gems 1 take ammo 1\n#give gems 1", 0, 1, ""},
      {"#take gems 5 #take ammo 1\n#give gems 1", 0, 1, ""},
      {"#take gems 5 take gems 1 give ammo 3\n#end", 4, 0, ""},
      {"#take score 10 s\n#end", 1, 0, "ERR: Bad command S"},
      {"#if alligned alligned\n#end", 1, 0, "ERR: Bad command ALLIGNED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ObjectInColumn fresh;
    fresh.game.state.ammo = 1;
    fresh.Run(c.text);
    EXPECT_EQ(fresh.game.state.ammo, c.ammo);
    EXPECT_EQ(fresh.game.state.gems, c.gems);
    EXPECT_EQ(fresh.MessageLine(), c.message);
  }
}

TEST(Continuation, ABoundProgramStartsInTheSameRun) {
  ObjectInColumn o;
  o.b.Object(3, 20, 20, Program("@guard\n#give gems 2\n#end"));
  o.Run("#bind Guard\n#give gems 50");
  EXPECT_EQ(o.game.state.gems, 2);
  EXPECT_EQ(o.b.slot(2).Code, o.b.slot(3).Code);
}

}  // namespace
}  // namespace tessaly::testing
