#include "desktop/cheat_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"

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

// Enter hands the box's text to the commands, plays the console's sound and closes the
// console, whether the command was known or not.
TEST(CheatConsole, EnterCarriesOutTheTextAndEndsTheSuspension) {
  struct Case {
    const char* text;
    int added;
  };
  ConsoleFixture f;
  for (const Case c : {Case{"ammo", 5}, Case{"ammunition", 0}}) {
    SCOPED_TRACE(c.text);
    f.console().Open();
    const int before = f.game().state.ammo;
    f.platform.positionsPlayed.clear();
    // One effect per tick, and no tick runs while the console is open.
    f.game().sound.SoundThisTick = false;
    f.Type(c.text);
    EXPECT_EQ(f.game().state.ammo, before + c.added);
    EXPECT_EQ(f.Sounds(), std::vector<int>{'l'});
    EXPECT_FALSE(f.console().isVisible());
    EXPECT_TRUE(f.game().state.GameActive);
  }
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

}  // namespace
}  // namespace tessaly
