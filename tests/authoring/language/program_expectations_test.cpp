// What a program line reads at a place, as the interpreter reads its words.
#include <gtest/gtest.h>

#include "language/program_expectations.h"

namespace tessaly::language {
namespace {

struct Case {
  std::string_view line;  // the place is the end of the line
  // A set of bits, compared whole: a kind too many fails as much as a missing one.
  unsigned what;
  // "#walk " gives 6, its own length, as no letter of the next word is typed yet; "#wa" gives 1,
  // where wa starts.
  std::size_t wordStart;
};

// What is read where a command may stand: behind #, behind a finished condition with or without
// then, and behind the amount of #take.
constexpr unsigned kMessage = kCommands | kOwnLabels | kObjectNames;

TEST(ProgramExpectations, EachPlaceReadsItsKindOfWord) {
  const Case cases[] = {
      {"#", kMessage, 1},
      {"#wa", kMessage, 1},
      {"#walk ", kDirections, 6},
      {"#walk opp ", kDirections, 10},
      {"#go n", kDirections, 4},
      {"#put n ", kColours | kElements, 7},
      {"#put cw ", kDirections, 8},
      {"#become red ", kColours | kElements, 12},
      {"#give ", kCounters, 6},
      {"#give gems ", kNothing, 11},
      {"#take gems 5 ", kMessage, 13},
      {"#take gems 5 walk ", kDirections, 18},
      {"#if ", kConditions | kFlags, 4},
      {"#if not ", kConditions | kFlags, 8},
      {"#set ", kFlags, 5},
      {"#clear ", kFlags, 7},
      {"#set door ", kNothing, 10},
      {"#if blocked ", kDirections, 12},
      {"#if any ", kColours | kElements, 8},
      {"#if any red ", kElements, 12},
      {"#if any gem ", kMessage, 12},
      {"#if blocked n ", kMessage, 14},
      {"#if blocked n then ", kMessage, 19},
      {"#if contact shoot ", kDirections, 18},
      {"#if myflag go ", kDirections, 14},
      {"#try n ", kMessage, 7},
      {"#send ", kOwnLabels | kObjectNames, 6},
      {"#zap ", kOwnLabels, 5},
      {"#bind ", kBindNames, 6},
      {"/", kDirections, 1},
      {"/n?", kDirections, 3},
      {"/n#wa", kMessage, 3},
      {"!", kOwnLabels, 1},
      {"!ta", kOwnLabels, 1},
      {"!talk;", kNothing, 0},
      {"Hello", kNothing, 0},
      {":label", kNothing, 0},
      {"#cycle ", kNothing, 7},
  };
  for (const Case& c : cases) {
    const Expectation e = ExpectedAt(c.line, c.line.size());
    EXPECT_EQ(e.what, c.what) << c.line;
    // Where nothing is expected the word start isn't compared, so the numbers in the kNothing rows
    // have no effect.
    if (c.what != kNothing) {
      EXPECT_EQ(e.wordStart, c.wordStart) << c.line;
    }
  }
}

TEST(ProgramExpectations, AfterANameAndColonTheNamedObjectsLabels) {
  // The word starts behind the colon, at 12 in "#send guard:ta", and the name is given apart from
  // it, so that the labels can be looked up in the right object.
  for (const std::string_view line : {"#guard:ta", "#send guard:ta", "#if contact guard:ta"}) {
    const Expectation e = ExpectedAt(line, line.size());
    EXPECT_EQ(e.what, kNamedLabels) << line;
    EXPECT_EQ(e.name, "guard") << line;
    EXPECT_EQ(line.substr(e.wordStart), "ta") << line;
  }
}

TEST(ProgramExpectations, APlaceInsideALineReadsWhatStandsThere) {
  // The cursor after "#wa" of "#walk n": the command word, not the direction after it.
  EXPECT_EQ(ExpectedAt("#walk n", 3).what, kMessage);
  // Byte 7 is the end of the line, behind the n, so the direction is the word being typed.
  EXPECT_EQ(ExpectedAt("#walk n", 7).what, kDirections);
}

}  // namespace
}  // namespace tessaly::language
