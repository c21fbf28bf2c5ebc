#include "shell/cheat_commands.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "shell/cheat_window.h"
#include "shell_fixture.h"
#include "world/catalogue.h"
#include "world/game.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

// A world in play, with the console opened by the keypad 0 key.
struct ConsoleFixture : ShellFixture {
  ConsoleFixture() {
    Play();
    QTest::keyPress(&window->screen(), Qt::Key_0, Qt::KeypadModifier);
    Ticks(1);
    QTest::keyRelease(&window->screen(), Qt::Key_0, Qt::KeypadModifier);
  }
  Game& game() { return window->game(); }
  CheatWindow& console() { return *window->cheatWindow(); }
  void Type(const QString& text, Qt::Key ending = Qt::Key_Return) {
    QTest::keyClicks(console().Text1, text);
    QTest::keyClick(console().Text1, ending);
  }
};

TEST(CheatConsole, KeypadZeroOpensItEmptyAndSuspendsTheGame) {
  ConsoleFixture f;
  ASSERT_NE(f.window->cheatWindow(), nullptr);
  EXPECT_TRUE(f.console().isVisible());
  EXPECT_EQ(f.console().windowTitle(), "Cheat");
  EXPECT_TRUE(f.console().Text1->text().isEmpty());
  EXPECT_FALSE(f.game().state.GameActive);
  const int x = f.game().player().Xloc;
  QTest::keyPress(&f.window->screen(), Qt::Key_Right);
  f.Passes(6);
  QTest::keyRelease(&f.window->screen(), Qt::Key_Right);
  EXPECT_EQ(f.game().player().Xloc, x);
}

TEST(CheatConsole, CountersGrowByTheirAmountsInAnyLetterCase) {
  struct Case {
    const char* command;
    std::int16_t GameState::*counter;
    int added;
  };
  const Case cases[] = {
      {"ammo", &GameState::ammo, 5},       {"Gems", &GameState::gems, 5},
      {"TORCHES", &GameState::torches, 3}, {"health", &GameState::health, 50},
      {"healthy", &GameState::health, 0},  {"", &GameState::health, 0},
  };
  ConsoleFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    f.console().Open();
    const int before = f.game().state.*c.counter;
    f.platform.positionsPlayed.clear();
    // One effect per tick, and no tick runs while the console is open.
    f.game().sound.SoundThisTick = false;
    f.Type(c.command);
    EXPECT_EQ(f.game().state.*c.counter, before + c.added);
    // Every command, known or not, ends with its sound and closes the console.
    EXPECT_EQ(f.Sounds(), std::vector<int>{'l'});
    EXPECT_FALSE(f.console().isVisible());
    EXPECT_TRUE(f.game().state.GameActive);
  }
}

TEST(CheatConsole, CountersStopAtTheLargest16BitValue) {
  ConsoleFixture f;
  f.game().state.ammo = 32765;
  f.Type("AMMO");
  EXPECT_EQ(f.game().state.ammo, 32767);
}

TEST(CheatConsole, EscapeAndTheCloseBoxEndTheSuspensionWithoutACommand) {
  ConsoleFixture f;
  const int ammo = f.game().state.ammo;
  f.Type("AMMO", Qt::Key_Escape);
  EXPECT_EQ(f.game().state.ammo, ammo);
  EXPECT_FALSE(f.console().isVisible());
  EXPECT_TRUE(f.game().state.GameActive);

  f.console().Open();
  f.game().state.GameActive = false;
  QTest::keyClicks(f.console().Text1, "AMMO");
  f.console().close();
  EXPECT_TRUE(f.game().state.GameActive);
  f.console().Open();
  EXPECT_TRUE(f.console().Text1->text().isEmpty());
}

TEST(CheatConsole, KeysGivesAllButTheBlackKey) {
  ConsoleFixture f;
  f.Type("keys");
  EXPECT_FALSE(f.game().state.Keys[0]);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(f.game().state.Keys[k]) << k;
}

// The four neighbours of the player are emptied, colours kept, the border never.
TEST(CheatZap, EmptiesTheNeighboursInsideThePlayAreaOnly) {
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{30, 12}, Case{1, 1}, Case{60, 25}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ConsoleFixture f;
    Game& g = f.game();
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
  ConsoleFixture f;
  Game& g = f.game();
  g.player().Xloc = 0;
  g.player().Yloc = 0;
  const Board before = g.current();
  RunCheat(g, "ZAP\rmore");
  EXPECT_TRUE(g.current() == before);
}

}  // namespace
}  // namespace tessaly
