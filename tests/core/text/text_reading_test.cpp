// The reading primitives of program text.
#include "text/text_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

TEST(ReadNumber, ReadsTheWayAValueOfTextConversionDoes) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"12abc", 12},
      {"1 2", 12},
      {"-3", -3},
      {"- 3", -3},
      {"+7", 7},
      {"abc", 0},
      {"", 0},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"0.5", 0},
      {"1.5", 2},
      {"2.51", 3},
      {".75", 1},
      {"1.2.3", 1},
      {"&H1F", 31},
      {"&h1f", 31},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H7FFF", 32767},
      {"&H10000", 32767},
      {"&HFFFFFFFF", -1},
      {"&O17", 15},
      {"&O177777", -1},
      {"&H", 0},
      {"&HG", 0},
      {"&12", 0},
      {"1E2", 100},
      {"1e2", 100},
      {"1D2", 100},
      {"1E-2", 0},
      {"25E-1", 2},
      {"1E+2", 100},
      {"1E", 1},
      {"E2", 0},
      {"1E99999", 32767},
      {"-1E99999", -32768},
      {"1E-99999", 0},
      {"40000", 32767},
      {"-40000", -32768},
      {"32767.5", 32767},
      {"-32768.5", -32768},
      {"99999999999999999999999", 32767},
      {"0.00000000000000000000001", 0},
      {"\t5", 0},
      {"5\t", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadNumber(c.text), c.value);
  }
}

TEST(CommandLine, WordAndRest) {
  const struct {
    const char* line;
    const char* word;
    const char* rest;
  } cases[] = {
      {"#cycle 3", "cycle", "3"},    {"#GIVE ammo 5", "give", "ammo 5"},
      {"#cycle", "cycle", "#cycle"}, {"#", "", "#"},
      {"# cycle 3", "", "cycle 3"},  {"#put n  gem", "put", "n  gem"},
      {"#end ", "end", ""},          {"#\xC4\xE4X 1", "\xC4\xE4x", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CommandWord(c.line), c.word);
    EXPECT_EQ(CommandRest(c.line), c.rest);
  }
}

TEST(LetterCase, OnlyAsciiLettersChange) {
  EXPECT_EQ(LowerAscii("AbZ@[`{"), "abz@[`{");
  EXPECT_EQ(UpperAscii("aBz@[`{"), "ABZ@[`{");
  EXPECT_EQ(LowerAscii("\xC0\xE0\xFF"), "\xC0\xE0\xFF");
  EXPECT_EQ(UpperAscii("\xC0\xE0\xFF"), "\xC0\xE0\xFF");
}

std::vector<std::string> WordsOf(const char* text, bool appendBlank = true) {
  WordReader reader(text, appendBlank);
  std::vector<std::string> words;
  for (std::string w = reader.Next(); !w.empty(); w = reader.Next()) words.push_back(w);
  return words;
}

TEST(WordReader, ListEndsAtTheFirstEmptyWord) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(WordsOf("red gem"), (Words{"red", "gem"}));
  EXPECT_EQ(WordsOf("red  gem"), (Words{"red"}));
  EXPECT_EQ(WordsOf(" gem"), Words{});
  EXPECT_EQ(WordsOf(""), Words{});
  EXPECT_EQ(WordsOf("a\tb c"), (Words{"a\tb", "c"}));
  EXPECT_EQ(WordsOf("gem "), (Words{"gem"}));
  // Without the appended blank the last word is read as empty.
  EXPECT_EQ(WordsOf("alligned go n", false), (Words{"alligned", "go"}));
}

TEST(WordReader, RemainingFollowsTheWordsUsedUp) {
  WordReader reader("blocked n then go s", false);
  EXPECT_EQ(reader.Next(), "blocked");
  EXPECT_EQ(reader.Next(), "n");
  EXPECT_EQ(reader.Remaining(), "then go s");
  EXPECT_EQ(reader.Consumed(), 10u);

  // An empty word uses up the blank it stood before, and the list stays ended.
  WordReader doubled(" alligned go", false);
  EXPECT_EQ(doubled.Next(), "");
  EXPECT_EQ(doubled.Remaining(), "alligned go");
  EXPECT_EQ(doubled.Next(), "");
  EXPECT_EQ(doubled.Remaining(), "alligned go");

  WordReader last("foo", false);
  EXPECT_EQ(last.Next(), "");
  EXPECT_EQ(last.Remaining(), "foo");
}

TEST(NameLists, LookUpBySubstringPosition) {
  const struct {
    const char* word;
    int element, colour, counter;
  } cases[] = {
      {"bullet", 18, -1, -1},
      {"water", 19, -1, -1},  // after the short "bullet" entry
      {"segment", 45, -1, -1},
      {"wall", 29, -1, -1},
      {"slider", 25, -1, -1},
      {"e", 0, 9, 1},  // inside "empty", "blue" and "gems"
      {"blue", -1, 9, -1},
      {"white", -1, 15, -1},
      {"le", 18, 14, -1},  // inside "bullet";  // colour position 37: 13.5 rounds to the even 14
      {"red", -1, 12, -1},
      {"RED", -1, -1, -1},
      {"Gem", -1, -1, -1},
      {"gems", -1, -1, 1},
      {"torches", -1, -1, 4},
      {"es", 20, -1,
       -1},  // inside "forest"; for counters inside "torches": rounds to 5, past the counters
      {"ammo", 5, -1, 0},
      {"", 0, 9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(LookUpElement(c.word), c.element);
    EXPECT_EQ(LookUpColour(c.word), c.colour);
    EXPECT_EQ(LookUpCounter(c.word), c.counter);
  }
}

TEST(NameLists, DirectionWordsAreFoundInLowerCase) {
  for (const char* word : {"n", "NORTH", "seek", "rndew", "ccw", "", "ee"}) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(IsDirectionWord(word));
  }
  for (const char* word : {"flow", "i", "idle", "gem", "northward"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(IsDirectionWord(word));
  }
}

}  // namespace
}  // namespace tessaly
