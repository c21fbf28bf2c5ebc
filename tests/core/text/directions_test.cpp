// Direction expressions and the small turns on direction codes.
#include "text/directions.h"

#include <gtest/gtest.h>

#include <set>

#include "format/catalogue.h"
#include "support/board_setup.h"

namespace tessaly::testing {
namespace {

// Slot 2 is the creature whose position and walk direction the expressions are read against. Rows
// count downwards, so a creature at y = 5 is above the player at y = 12 and seeks south.
class DirectionExpressions : public ::testing::Test {
 protected:
  // The player is at (30, 12); the creature in slot 2 stands at (x, y).
  DirectionExpressions() : game(*t.game) { PutCreature(game, 1, 2, kObject, 20, 5); }
  int Parse(std::string_view text) { return ParseDirection(game, 2, text); }
  void Place(int x, int y) {
    game.creature(1, 2).Xloc = static_cast<std::uint8_t>(x);
    game.creature(1, 2).Yloc = static_cast<std::uint8_t>(y);
  }

  TestGame t;
  // Must stay declared after t: members are built in declaration order, and this reference is
  // taken from t.
  Game& game;
};

// Words are read left to right and a later direction replaces an earlier one, so "n s" is south;
// an unknown word such as "nn" gives idle. A turning word acts on what follows it: "cw cw n" goes
// north, east, south. With nothing after it, it turns the direction so far, so "n cw" is east. The
// characters / ? # $ end the reading, which leaves "opp$n" with nothing to turn.
TEST_F(DirectionExpressions, FixedExpressions) {
  const struct {
    const char* text;
    int code;
  } cases[] = {
      {"", kIdle},       {"x y z", kIdle},      {"  n  ", kNorth},   {"n", kNorth},
      {"north", kNorth}, {"NORTH", kNorth},     {"s", kSouth},       {"east", kEast},
      {"w", kWest},      {"n s", kSouth},       {"i", kIdle},        {"n idle", kIdle},
      {"n/s", kNorth},   {"e?n", kEast},        {"w#go", kWest},     {"opp$n", kIdle},
      {"opp n", kSouth}, {"opp opp n", kNorth}, {"cw cw n", kSouth}, {"cw n", kEast},
      {"n cw", kEast},   {"cw ccw e", kEast},   {"ccw w", kSouth},   {"rndp", kIdle},
      {"opp i", kIdle},  {"cw", kIdle},         {"n  s", kSouth},    {"nn", kIdle},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.text), c.code) << '"' << c.text << '"';
  }
}

TEST_F(DirectionExpressions, FlowFollowsTheWalkDirection) {
  EXPECT_EQ(Parse("flow"), kIdle);
  game.creature(1, 2).Walkdirection = kWest;
  EXPECT_EQ(Parse("flow"), kWest);
  EXPECT_EQ(Parse("opp flow"), kEast);
}

TEST_F(DirectionExpressions, SeekClosesInOrFleesTheEnergizedPlayer) {
  Place(30, 5);  // in the player's column, above it
  // Repeated because seek draws at random even here; in the player's column the result must be
  // south whatever the draw.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Parse("seek"), kSouth);
  Place(30, 20);
  EXPECT_EQ(Parse("seek"), kNorth);
  game.header.EnergizerTime = 1;
  EXPECT_EQ(Parse("seek"), kSouth);
  // Below the player, seek gives north, the energizer turns that into south, and the trailing
  // "opp" turns it back to north.
  EXPECT_EQ(Parse("seek opp"), kNorth) << "the flight is applied before later words";
}

// On the player's row there is no vertical distance to close, so a vertical draw changes nothing:
// alone it leaves idle, after "w" it leaves west. A hundred tries make missing either outcome
// practically impossible.
TEST_F(DirectionExpressions, SeekOnThePlayersRowMovesOnlyOnHorizontalDraws) {
  Place(20, 12);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(Parse("seek"));
  EXPECT_EQ(seen, (std::set<int>{kIdle, kEast}));
  seen.clear();
  for (int i = 0; i < 100; ++i) seen.insert(Parse("w seek"));
  EXPECT_EQ(seen, (std::set<int>{kWest, kEast})) << "a vertical draw keeps the earlier word";
}

// "rndp" picks one of the two directions at right angles to its word, so "rndp n" gives east or
// west.
TEST_F(DirectionExpressions, RandomWordsChooseBetweenTheirTwo) {
  const struct {
    const char* text;
    std::set<int> codes;
  } cases[] = {
      {"rndns", {kNorth, kSouth}}, {"rndne", {kNorth, kEast}},   {"rndew", {kEast, kWest}},
      {"rndp n", {kEast, kWest}},  {"rndp e", {kNorth, kSouth}},
  };
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Parse(c.text));
    EXPECT_EQ(seen, c.codes) << c.text;
  }
}

TEST_F(DirectionExpressions, EveryRandomWordDrawsOnce) {
  // Two games with the same seed stay in step only when each word draws exactly once.
  TestGame other;
  PutCreature(*other.game, 1, 2, kObject, 20, 5);
  game.random.Seed(99);
  other.game->random.Seed(99);
  // Two random words here, matched by two Uniform calls on the other game. An extra or missing
  // draw would shift every later random result in a game.
  ParseDirection(game, 2, "rndns rndp i");  // rndp draws even for an idle result
  other.game->random.Uniform();
  other.game->random.Uniform();
  // Takes one value from each generator, so the two are still in step for the seek check below.
  EXPECT_EQ(game.random.Uniform(), other.game->random.Uniform());

  Place(30, 5);  // "seek" draws even where the column alone decides
  ParseDirection(game, 2, "seek");
  other.game->random.Uniform();
  EXPECT_EQ(game.random.Uniform(), other.game->random.Uniform());
}

TEST_F(DirectionExpressions, RandomWordsMapTheirDrawsOverAFixedSeed) {
  // Each word's draw r gives its first direction for r = 0 and its second for r = 1.
  const struct {
    const char* text;
    int zero, one;
  } cases[] = {
      {"rndne", kNorth, kEast}, {"rndns", kNorth, kSouth}, {"rndew", kEast, kWest},
      {"rndp n", kEast, kWest}, {"s rndp", kEast, kWest},  {"rndp w", kNorth, kSouth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    game.random.Seed(2024);
    // A second generator with the same seed foretells each draw. It is separate from the game's
    // own, so the order in which the two arguments below are evaluated does not matter.
    Random draws(2024);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(Parse(c.text), draws.Below(2) == 0 ? c.zero : c.one);
  }
  // Seek off the player's row and column: vertical on r = 0, horizontal on r = 1.
  Place(20, 5);
  // From (20, 5) the player at (30, 12) lies below and to the right, hence south for a vertical
  // draw and east for a horizontal one.
  game.random.Seed(7);
  Random draws(7);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(Parse("seek"), draws.Below(2) == 0 ? kSouth : kEast);
}

// Opposites pair 1 with 2 and 3 with 4; clockwise runs 1, 3, 2, 4 and back to 1, and the counter
// table is its reverse. Codes outside 1 to 4 give 0, including -1, so they must not be used as a
// plain table index.
TEST(DirectionTurns, Tables) {
  const int opposite[] = {0, 2, 1, 4, 3, 0};
  const int clockwise[] = {0, 3, 4, 2, 1, 0};
  const int counter[] = {0, 4, 3, 1, 2, 0};
  for (int code = 0; code <= 5; ++code) {
    EXPECT_EQ(OppositeDirection(code), opposite[code]) << code;
    EXPECT_EQ(ClockwiseDirection(code), clockwise[code]) << code;
    EXPECT_EQ(CounterClockwiseDirection(code), counter[code]) << code;
  }
  EXPECT_EQ(OppositeDirection(-1), 0);
}

// Only the signs count, not the sizes: (2, -5) is east although the vertical distance is larger.
TEST(StepDirection, HorizontalWins) {
  EXPECT_EQ(StepDirection(-1, 1), kWest);
  EXPECT_EQ(StepDirection(2, -5), kEast);
  EXPECT_EQ(StepDirection(0, -3), kNorth);
  EXPECT_EQ(StepDirection(0, 1), kSouth);
  EXPECT_EQ(StepDirection(0, 0), kIdle);
}

}  // namespace
}  // namespace tessaly::testing
