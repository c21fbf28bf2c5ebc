// The send, zap and restore commands.
#include "script/messaging.h"

#include <gtest/gtest.h>

#include "support/script_fixture.h"
#include "text/label_messages.h"
#include "text/label_search.h"
#include "text/labels.h"

namespace tessaly::testing {
namespace {

// Runs small scripted objects and checks the Pointer a message leaves in each receiver, which is
// an offset into its Code. Commands go through the fixture's Run, while SendLabel, JumpToLabel and
// FindLabelLine are also called directly, so that every way of looking up a label can be held to
// the same answer. AdvanceLine is false when the send has settled the sender's own place. Zap and
// restore edit Code itself, so their effect shows in later jumps.
TEST(Send, ToItsOwnLabelMovesThePointerOrWaits) {
  ScriptBoard b;
  Creature& self = b.Object(2, 10, 10, "#send open\r#end\r:open\r#die");
  b.Run(CommandSend, 2, "#send open");
  // Counted from 0, "#send open" and its break fill 0 to 10 and "#end" and its break 11 to 15, so
  // the label line begins at 16.
  EXPECT_EQ(self.Pointer, 16);
  EXPECT_FALSE(b.game.script.AdvanceLine);

  self.Pointer = 0;
  b.Run(CommandSend, 2, "#send shut");
  EXPECT_EQ(self.Pointer, 0) << "a missing label keeps the object on its send line";
  EXPECT_FALSE(b.game.script.AdvanceLine);
}

TEST(Send, WithANameDeliversWhatTheShortFormDelivers) {
  for (bool longForm : {true, false}) {
    SCOPED_TRACE(longForm ? "#send guard:alarm" : "#guard:alarm");
    ScriptBoard b;
    b.Object(2, 10, 10, "#send guard:alarm");
    b.Object(3, 12, 10, "@guard\r#end\r:alarm");
    b.Object(4, 14, 10, "@Guardian\r#end\r:alarm");
    b.Object(5, 16, 10, "@door\r#end\r:alarm");
    if (longForm) {
      b.Run(CommandSend, 2, "#send guard:alarm");
    } else {
      SendLabel(b.game, "#guard:alarm", 2);
    }
    // The name matches as a prefix and in either case, so "guard" also reaches "@Guardian", whose
    // longer first line puts its label at 15 instead of 12.
    EXPECT_EQ(b.slot(3).Pointer, 12);
    EXPECT_EQ(b.slot(4).Pointer, 15);
    EXPECT_EQ(b.slot(5).Pointer, 0);
    EXPECT_TRUE(b.game.script.AdvanceLine) << "the sender goes on to its next line";
  }
}

TEST(Send, SelfDeliveryByNameOnlyWhenTheNameLineHasRun) {
  ScriptBoard b;
  Creature& self = b.Object(2, 10, 10, "@door\r#door:open\r:open");
  b.Run(CommandSend, 2, "#send door:open");
  EXPECT_EQ(self.Pointer, 0) << "neither addressed by its own first line nor named yet";

  // Once the Name field is filled, the object can be addressed by it, again in either case.
  self.Name = "Door";
  b.Run(CommandSend, 2, "#send door:open");
  EXPECT_EQ(self.Pointer, 17);
  EXPECT_FALSE(b.game.script.AdvanceLine);
}

// Messages find label lines in place; they must find the line a jump to the label finds.
TEST(Send, AMessageFindsTheLineAJumpToItsLabelFinds) {
  const struct {
    const char* code;
    const char* label;
  } cases[] = {
      {"#end\r:apple\r:a", ":a"},
      {":touch\r#end", ":TOUCH"},
      {"#end\r:ToUcH", ":touch"},
      {"'touch\r#end\r:touch", ":touch"},
      {"say :touch\r#end", ":touch"},
      {"#end\n:touch", ":touch"},
      {"#end\r", ":"},
      {"", ":touch"},
      {"#end\r:touch;now", ":touch;"},
      {"#send a:b\r:b", ":b"},
      {"Apple\r#end\rapple", "aPPLE"},
      {"#end\rsay apple\rapple", "apple"},
      {"#end", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ScriptBoard b;
    // 77 lies beyond the end of these programs, so a pointer still at 77 shows that no label was
    // found and nothing was written.
    b.Object(2, 10, 10, c.code).Pointer = 77;
    JumpToLabel(b.game, 1, 2, c.label);
    const std::size_t found = FindLabelLine(c.code, c.label);
    EXPECT_EQ(b.slot(2).Pointer, found == std::string_view::npos ? 77 : static_cast<int>(found));
    if (c.label[0] != ':') continue;

    b.Object(3, 12, 10, c.code).Pointer = 77;
    SendLabel(b.game, std::string("#all") + c.label, 1);
    EXPECT_EQ(b.slot(3).Pointer, b.slot(2).Pointer);
    EXPECT_EQ(b.slot(3).Currentinst, b.slot(2).Currentinst);
  }
}

// A zap takes only the first live label that fits, but a restore brings back every zapped copy:
// two zaps and one restore leave both ":touch" lines working.
TEST(ZapAndRestore, SwitchLabelsOffAndOnInTheObjectsOwnProgram) {
  const struct {
    const char* name;
    std::vector<const char*> lines;
    const char* code;  // after the commands
  } cases[] = {
      {"zap", {"#zap touch"}, "#end\r'touch\r:touch\r:other"},
      {"zap twice", {"#zap touch", "#zap touch"}, "#end\r'touch\r'touch\r:other"},
      {"zap twice, restore once",
       {"#zap touch", "#zap touch", "#restore touch"},
       "#end\r:touch\r:touch\r:other"},
      {"zap a missing label", {"#zap nowhere"}, "#end\r:touch\r:touch\r:other"},
      {"zap by prefix", {"#zap oth"}, "#end\r:touch\r:touch\r'other"},
      {"restore with nothing zapped", {"#restore touch"}, "#end\r:touch\r:touch\r:other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptBoard b;
    Creature& self = b.Object(2, 10, 10, "#end\r:touch\r:touch\r:other");
    for (const char* line : c.lines) {
      self.Pointer = 0;
      b.Run(line[1] == 'z' ? CommandZap : CommandRestore, 2, line);
      EXPECT_EQ(self.Pointer, 0) << "the pointer stays where it was";
      EXPECT_TRUE(b.game.script.AdvanceLine);
    }
    EXPECT_EQ(self.Code, c.code);
  }
}

TEST(ZapAndRestore, AZappedLabelLetsMessagesFindTheNextOne) {
  ScriptBoard b;
  Creature& self = b.Object(2, 10, 10, "#end\r:touch\r#give ammo 1\r:touch\r#give gems 1");
  b.Run(CommandZap, 2, "#zap touch");
  JumpToLabel(b.game, 1, 2, ":touch");
  // With the label at 5 zapped, the jump passes on to the one at 25, behind "#give ammo 1" and its
  // break at 12 to 24.
  EXPECT_EQ(self.Pointer, 25);
  b.Run(CommandRestore, 2, "#restore touch");
  JumpToLabel(b.game, 1, 2, ":touch");
  EXPECT_EQ(self.Pointer, 5);
}

TEST(ZapAndRestore, RestoreStopsWhenOnlyTextMentionsTheZappedLabel) {
  ScriptBoard b;
  Creature& self = b.Object(2, 10, 10, "say 'touch\r'touch\r#end");
  b.Run(CommandRestore, 2, "#restore touch");
  // The mention after "say" does not open a line, so it stays as it is and must not keep the
  // search for zapped labels going.
  EXPECT_EQ(self.Code, "say 'touch\r:touch\r#end");
}

}  // namespace
}  // namespace tessaly::testing
