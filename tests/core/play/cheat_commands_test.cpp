// The cheat commands as the console and the headless runner carry them out.
#include "play/cheat_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "display/status_line.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::TestGame;

using Counter = std::int16_t GameState::*;
constexpr Counter kCounters[] = {&GameState::ammo, &GameState::gems, &GameState::torches,
                                 &GameState::health};

// A game in play whose counters all differ, so that a wrong counter shows.
struct CheatGame : TestGame {
  CheatGame() {
    Play();
    game->state.ammo = 10;
    game->state.gems = 20;
    game->state.torches = 30;
    game->state.health = 40;
  }
};

// Each command adds to its own counter and to no other; the text is taken in any letter
// case and cut before a carriage return, and nothing else is a command.
TEST(CheatCommands, EachCounterGrowsByItsAmountAndNoOtherChanges) {
  struct Case {
    const char* text;
    Counter counter;
    int added;
  };
  const Case cases[] = {
      {"ammo", &GameState::ammo, 5},
      {"Gems", &GameState::gems, 5},
      {"TORCHES", &GameState::torches, 3},
      {"health", &GameState::health, 50},
      {"AMMO\rjunk", &GameState::ammo, 5},
      {"healthy", nullptr, 0},
      {" ammo", nullptr, 0},
      {"", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CheatGame t;
    GameState& st = t.game->state;
    const GameState before = st;
    RunCheat(*t.game, c.text);
    for (const Counter counter : kCounters)
      EXPECT_EQ(st.*counter, before.*counter + (counter == c.counter ? c.added : 0));
    EXPECT_EQ(st.Keys, before.Keys);
  }
}

TEST(CheatCommands, CountersStopAtTheLargest16BitValue) {
  for (const Counter counter : kCounters) {
    CheatGame t;
    t.game->state.*counter = 32765;
    for (const char* text : {"AMMO", "GEMS", "TORCHES", "HEALTH"}) RunCheat(*t.game, text);
    EXPECT_EQ(t.game->state.*counter, 32767);
  }
}

// The black key, Keys[0], is neither given nor taken.
TEST(CheatCommands, KeysGivesAllButTheBlackKey) {
  for (const bool black : {false, true}) {
    CheatGame t;
    GameState& st = t.game->state;
    st.Keys[0] = black;
    RunCheat(*t.game, "keys");
    EXPECT_EQ(st.Keys[0], black);
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(st.Keys[k]) << k;
  }
}

// What a command gives is on the status line at once, without waiting for the next tick.
TEST(CheatCommands, TheStatusLineShowsWhatWasGiven) {
  for (const char* text : {"AMMO", "GEMS", "TORCHES", "HEALTH", "KEYS"}) {
    SCOPED_TRACE(text);
    CheatGame t;
    Game& game = *t.game;
    DrawStatusLine(game);
    RunCheat(game, text);
    const auto shown = std::make_unique<Screen>(game.screen);
    DrawStatusLine(game);
    EXPECT_TRUE(game.screen.FrameAll == shown->FrameAll);
  }
}

TEST(CheatCommands, EnterPlaysTheConsolesSoundKnownCommandOrNot) {
  for (const char* text : {"gems", "nonsense"}) {
    SCOPED_TRACE(text);
    CheatGame t;
    t.platform.positionsPlayed.clear();
    EnterCheat(*t.game, text);
    EXPECT_EQ(t.Sounds(), std::vector<int>{'l'});
  }
  CheatGame t;
  EnterCheat(*t.game, "gems");
  EXPECT_EQ(t.game->state.gems, 25);
}

// The four neighbours of the player are emptied, colours kept, the border never.
TEST(CheatZap, EmptiesTheNeighboursInsideThePlayAreaOnly) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{30, 12}, Case{1, 1}, Case{60, 25}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    CheatGame t;
    Game& g = *t.game;
    Board& board = g.current();
    for (int y = 0; y <= 26; ++y)
      for (int x = 0; x <= 61; ++x)
        if (InPlayArea(x, y)) {
          board.ElementGrid(x, y) = kNormal;
          board.ColorGrid(x, y) = 14;
        }
    g.player().Xloc = static_cast<std::uint8_t>(c.x);
    g.player().Yloc = static_cast<std::uint8_t>(c.y);
    const Board before = board;
    RunCheat(g, "zap");
    for (int y = 0; y <= 26; ++y)
      for (int x = 0; x <= 61; ++x) {
        const bool neighbour = std::abs(x - c.x) + std::abs(y - c.y) == 1 && InPlayArea(x, y);
        EXPECT_EQ(board.ElementGrid(x, y),
                  neighbour ? std::uint8_t{kEmpty} : before.ElementGrid(x, y))
            << x << "," << y;
        EXPECT_EQ(board.ColorGrid(x, y), before.ColorGrid(x, y));
      }
  }
}

TEST(CheatZap, DoesNothingWithoutAPlayerOnThePlayArea) {
  CheatGame t;
  Game& g = *t.game;
  g.player().Xloc = 0;
  g.player().Yloc = 0;
  const Board before = g.current();
  RunCheat(g, "ZAP\rmore");
  EXPECT_TRUE(g.current() == before);
}

}  // namespace
}  // namespace tessaly
