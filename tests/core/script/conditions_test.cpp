// The "if" command: each condition, the reading of its words, and where the rest of the line
// goes on.
#include "script/conditions.h"

#include <gtest/gtest.h>

#include "support/script_fixture.h"

namespace tessaly::testing {
namespace {

constexpr int kStart = 100;  // the object's pointer when its "#if" line is read

enum Setup {
  kNothing,
  kInPlayersColumn,  // object at (10, 12), player at (10, 5)
  kBesideThePlayer,  // player just north of the object
  kRedGemOnBlue,     // a red gem on a blue background somewhere on the board
  kGreenGem,
  kBoulderNorth,
  kBoulderSouth,
  kFakeNorth,
  kFlagOpen,  // flag slot 3 holds "open"
  kNoEmptyTile,
  kLineAtTheFirstTile,
  kLineAtTheLastTile,
};

struct ConditionCase {
  const char* line;
  Setup setup;
  const char* remainder;  // nullptr: the condition does not hold
};

void Prepare(ScriptBoard& b, Setup setup) {
  b.Object(2, 11, 12);
  b.MovePlayer(40, 20);
  switch (setup) {
    case kNothing:
      break;
    case kInPlayersColumn:
      b.MovePlayer(11, 5);
      break;
    case kBesideThePlayer:
      b.MovePlayer(11, 11);
      break;
    case kRedGemOnBlue:
      PutTile(b.game, 1, 50, 3, kGem, 0x1C);
      break;
    case kGreenGem:
      PutTile(b.game, 1, 50, 3, kGem, 0x0A);
      break;
    case kBoulderNorth:
      PutTile(b.game, 1, 11, 11, kBoulder, 0x07);
      break;
    case kBoulderSouth:
      PutTile(b.game, 1, 11, 13, kBoulder, 0x07);
      break;
    case kFakeNorth:
      PutTile(b.game, 1, 11, 11, kFake, 0x07);
      break;
    case kFlagOpen:
      b.game.state.WorldFlags[3] = "open";
      break;
    case kNoEmptyTile:
      for (int x = 1; x <= kPlayWidth; ++x)
        for (int y = 1; y <= kPlayHeight; ++y)
          if (b.Element(x, y) == kEmpty) PutTile(b.game, 1, x, y, kSolid, 0x0E);
      break;
    case kLineAtTheFirstTile:
      PutTile(b.game, 1, 1, 1, kLine, 0x0F);
      break;
    case kLineAtTheLastTile:
      PutTile(b.game, 1, kPlayWidth, kPlayHeight, kLine, 0x0F);
      break;
  }
}

void Check(const ConditionCase& c, bool continuation = false) {
  SCOPED_TRACE(c.line);
  ScriptBoard b;
  Prepare(b, c.setup);
  Creature& self = b.slot(2);
  self.Pointer = kStart;
  ScriptRun run = b.RunOf(2, c.line);
  if (continuation) {
    // A continuation: the interpreter put the "#" in front of what the program holds.
    run.line = std::string("#") + c.line;
    run.hashAdded = true;
  }
  CommandIf(run);
  const std::string_view asRead = c.line;
  if (c.remainder == nullptr) {
    EXPECT_FALSE(self.ThenPending);
    EXPECT_EQ(self.Pointer, kStart);
    EXPECT_TRUE(b.game.script.AdvanceLine);
    return;
  }
  EXPECT_TRUE(self.ThenPending);
  EXPECT_FALSE(b.game.script.AdvanceLine);
  ASSERT_GT(self.Pointer, kStart) << "a continuation never runs its own line again";
  EXPECT_EQ(asRead.substr(static_cast<std::size_t>(self.Pointer - kStart)), c.remainder);
}

TEST(If, EachConditionHoldsOnlyWhenItShould) {
  const ConditionCase cases[] = {
      {"#if alligned shoot seek", kInPlayersColumn, "shoot seek"},
      {"#if alligned shoot seek", kNothing, nullptr},
      {"#if ALLIGNED shoot seek", kInPlayersColumn, "shoot seek"},
      {"#if not alligned go n", kNothing, "go n"},
      {"#if not alligned go n", kInPlayersColumn, nullptr},
      {"#if any red gem go n", kRedGemOnBlue, "go n"},
      {"#if any red gem go n", kGreenGem, nullptr},
      {"#if any gem go n", kGreenGem, "go n"},
      {"#if any gem go n", kNothing, nullptr},
      {"#if any Gem go n", kGreenGem, nullptr},  // element words are case-sensitive
      {"#if not any gem go n", kNothing, "go n"},
      {"#if not any gem go n", kGreenGem, nullptr},
      {"#if not any xyz go n", kNothing, nullptr},  // no such element: neither form holds
      {"#if any xyz go n", kNothing, nullptr},
      {"#if blocked n go s", kBoulderNorth, "go s"},
      {"#if blocked n go s", kNothing, nullptr},
      {"#if blocked n go s", kFakeNorth, nullptr},
      {"#if blocked n go s", kBesideThePlayer, "go s"},
      {"#if not blocked n go s", kNothing, "go s"},
      {"#if not blocked n go s", kBoulderNorth, nullptr},
      {"#if blocked i go s", kBoulderNorth, nullptr},
      {"#if not blocked i go s", kNothing, nullptr},
      {"#if blocked cw n go s", kBoulderNorth, nullptr},  // one word only: "cw" is idle
      {"#if contact shoot seek", kBesideThePlayer, "shoot seek"},
      {"#if contact shoot seek", kInPlayersColumn, nullptr},
      {"#if not contact go n", kNothing, "go n"},
      {"#if op go n", kFlagOpen, "go n"},  // flags match by prefix
      {"#if OPEN go n", kFlagOpen, "go n"},
      {"#if opened go n", kFlagOpen, nullptr},
      {"#if open go n", kNothing, nullptr},
      {"#if not open go n", kFlagOpen, nullptr},
      {"#if not Closed go n", kFlagOpen, "go n"},
      {"#if not not go n", kNothing, nullptr},
  };
  for (const auto& c : cases) Check(c);
}

TEST(If, ThenIsTakenByContactAndBySomeBlockedDirectionsOnly) {
  const ConditionCase cases[] = {
      {"#if contact then shoot seek", kBesideThePlayer, "shoot seek"},
      {"#if contact THEN shoot seek", kBesideThePlayer, "shoot seek"},
      {"#if blocked s then go n", kBoulderSouth, "go n"},
      {"#if blocked n then go s", kBoulderNorth, "then go s"},  // the interpreter skips it
      {"#if not blocked s then go n", kNothing, "go n"},
      {"#if not blocked n then go s", kNothing, "then go s"},
      {"#if alligned then go n", kInPlayersColumn, "then go n"},
      {"#if alligned then", kInPlayersColumn, "then"},
  };
  for (const auto& c : cases) Check(c);
}

TEST(If, WordsAtTheEndOfTheLineAndDoubleBlanks) {
  const ConditionCase cases[] = {
      // The empty first word matches flag slot 0 even when it is free.
      {"#if  alligned go n", kNothing, "alligned go n"},
      // A last word with no blank after it reads as empty.
      {"#if foo", kNothing, "oo"},
      {"#if alligned", kNothing, "lligned"},
      // Conditions whose words use up the whole line have nothing to run.
      {"#if", kNothing, nullptr},
      {"#if ", kNothing, nullptr},
      {"#if alligned ", kInPlayersColumn, nullptr},
      {"#if contact then ", kBesideThePlayer, nullptr},
      {"#if not ", kNothing, nullptr},
      {"#if any gem ", kGreenGem, nullptr},
  };
  for (const auto& c : cases) Check(c);
}

TEST(If, AContinuationFindsItsRemainderInTheLineAsTheProgramHoldsIt) {
  const ConditionCase cases[] = {
      {"if contact shoot seek", kBesideThePlayer, "shoot seek"},
      {"if alligned if alligned go n", kInPlayersColumn, "if alligned go n"},
      // The remainder also stands earlier in the line; it goes on where it really starts.
      {"if alligned alligned", kInPlayersColumn, "alligned"},
      {"if", kNothing, nullptr},
  };
  for (const auto& c : cases) Check(c, true);
}

// "any" takes element 0 as an element like any other, and looks at the play area only: the
// ring of line tiles round it is no part of the board.
TEST(If, AnyFindsEmptyTilesAndNotTheRingOfLines) {
  const ConditionCase cases[] = {
      {"#if any empty go n", kNothing, "go n"},
      {"#if not any empty go n", kNothing, nullptr},
      {"#if any empty go n", kNoEmptyTile, nullptr},
      {"#if not any empty go n", kNoEmptyTile, "go n"},
      {"#if any line go n", kNothing, nullptr},
      {"#if not any line go n", kNothing, "go n"},
      {"#if any line go n", kLineAtTheFirstTile, "go n"},
      {"#if any line go n", kLineAtTheLastTile, "go n"},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace tessaly::testing
