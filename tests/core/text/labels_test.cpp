// Finding label lines, and delivering name:label messages to objects.
#include "text/labels.h"
#include "script/messaging.h"

#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "support/board_setup.h"
#include "text/label_messages.h"

namespace tessaly::testing {
namespace {

// The pointer becomes the zero-based offset of the matching line's first character. In
// "#end\r:apple\r:a" the first line takes 4 characters and its carriage return 1, so ":a" matches
// ":apple" at 5, before the exact label further on.
TEST(JumpToLabel, FindsTheFirstLineStartingWithTheLabel) {
  const struct {
    const char* name;
    const char* code;
    const char* label;
    int pointer;  // -1: unchanged
  } cases[] = {
      {"prefix of a longer label", "#end\r:apple\r:a", ":a", 5},
      {"first line", ":touch\r#end", ":touch", 0},
      {"letter case", "#end\r:ToUcH", ":TOUCH", 5},
      {"zapped label is passed over", "'touch\r#end\r:touch", ":touch", 12},
      {"zapped form finds the zapped line", "'touch\r:touch", "'touch", 0},
      {"not inside a line", "say :touch\r#end", ":touch", -1},
      {"missing", "#end", ":touch", -1},
      {"empty program", "", ":touch", -1},
      {"line feeds are no line breaks", "#end\n:touch", ":touch", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    Creature& object = PutCreature(*t.game, 1, 2, kObject, 5, 5);
    object.Code = c.code;
    // A value none of the cases can produce, so an unchanged pointer is told apart from a jump to
    // offset 0.
    object.Pointer = 77;
    JumpToLabel(*t.game, 1, 2, c.label);
    EXPECT_EQ(object.Pointer, c.pointer < 0 ? 77 : c.pointer);
  }
}

// Four objects in slots 2 to 5 with overlapping names and labels. No label stands at offset 0, so
// a pointer still at 0 means nothing was delivered.
class SendLabelTest : public ::testing::Test {
 protected:
  SendLabelTest() : game(*t.game) {
    game.board(1).CreatureCount = 6;
    Object(2, "@guard\r#end\r:alarm\r:reset");
    Object(3, "@guardian\r#end\r:alarm\r:reset");
    Object(4, "@door\r#end\r:open\r:reset");
    Object(5, "#end\r:reset\r:alarm");  // no name
  }
  Creature& Object(int slot, const char* code) {
    Creature& o = PutCreature(game, 1, slot, kObject, 5 + slot, 5);
    o.Code = code;
    return o;
  }
  int PointerOf(int slot) { return game.creature(1, slot).Pointer; }

  TestGame t;
  Game& game;
};

// "GUARD" reaches both guard and guardian. ":alarm" starts at 7 + 5 = 12 in the first and at 10 +
// 5 = 15 in the second, whose name line is three characters longer.
TEST_F(SendLabelTest, NamesMatchAsPrefixesInAnyCase) {
  SendLabel(game, "#GUARD:alarm", 0);
  EXPECT_EQ(PointerOf(2), 12);
  EXPECT_EQ(PointerOf(3), 15);
  EXPECT_EQ(PointerOf(4), 0);
  EXPECT_EQ(PointerOf(5), 0);
}

// The text keeps one character before the name, a space here and # in the short form, so both are
// read alike.
TEST_F(SendLabelTest, SendCommandTextDeliversTheSame) {
  // "#send guard:alarm" without its first five characters.
  SendLabel(game, " guard:alarm", 0);
  EXPECT_EQ(PointerOf(2), 12);
  EXPECT_EQ(PointerOf(3), 15);
}

TEST_F(SendLabelTest, AllReachesEveryUnlockedObjectButTheSender) {
  // A P2 of 1 locks the object against messages from others.
  game.creature(1, 3).P2 = 1;
  SendLabel(game, "#all:reset", 4);
  EXPECT_EQ(PointerOf(2), 19);
  EXPECT_EQ(PointerOf(3), 0) << "locked";
  EXPECT_EQ(PointerOf(4), 0) << "the sender";
  EXPECT_EQ(PointerOf(5), 5);
}

TEST_F(SendLabelTest, OnlySlotsUpToTheCreatureCountAreLookedAt) {
  // Slot 7 lies just past the count of 6, so its matching label must not be found.
  Object(7, "#end\r:reset");
  SendLabel(game, "#all:reset", 0);
  EXPECT_EQ(PointerOf(7), 0);
  EXPECT_EQ(PointerOf(1), 0) << "the player never receives";
}

// Unlike "#all", which leaves the sender out, a message to its own name does reach it. A jump that
// succeeds clears AdvanceLine.
TEST_F(SendLabelTest, TheSenderByItsOwnNameJumpsAtOnce) {
  game.creature(1, 4).Name = "door";
  game.script.AdvanceLine = true;
  SendLabel(game, "#door:open", 4);
  EXPECT_EQ(PointerOf(4), 11);
  EXPECT_FALSE(game.script.AdvanceLine);

  game.script.AdvanceLine = true;
  SendLabel(game, "#door:nowhere", 4);
  EXPECT_TRUE(game.script.AdvanceLine) << "a missing label leaves the run as it was";
}

// "#guard" matches two objects by name but carries no label; the empty text and the lone "#" check
// that very short input is simply ignored.
TEST_F(SendLabelTest, TextsWithoutAColonInTheMessageAreNotDelivered) {
  for (const char* text : {"#a b:c", "#guard", "", "#"}) {
    SCOPED_TRACE(text);
    SendLabel(game, text, 0);
    for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(PointerOf(slot), 0);
  }
}

}  // namespace
}  // namespace tessaly::testing
