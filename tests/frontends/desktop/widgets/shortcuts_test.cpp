/*
 * Checks the window's shortcuts: the key text each listed menu action carries, and what pressing
 * the keys on the game screen does. Each test builds its own ShellFixture, whose platform takes
 * queued dialog answers and records the dialogs asked for. Keys go in through QTest, and a pass or
 * a tick then lets the game act on them before the result is checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QTest>

#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

TEST(Shortcuts, AreControlOrFunctionKeysShownOnTheirItems) {
  ShellFixture f;
  const std::pair<const char*, const char*> table[] = {
      {"mnuWorldLoad", "Ctrl+O"}, {"mnuFileSaveGame", "Ctrl+S"},   {"mnuFileRestoreGame", "Ctrl+R"},
      {"mnuWorldQuit", "Ctrl+Q"}, {"mnuOptionsFullScreen", "F11"}, {"mnuScreenshot", "F12"},
  };
  for (const auto& [name, keys] : table)
    EXPECT_EQ(f.window->action(name)->shortcut().toString(), keys) << name;
}

TEST(Shortcuts, RunTheirCommandsAndNeverReachTheGame) {
  ShellFixture f;
  f.Play();
  MainWindow& w = *f.window;
  ASSERT_TRUE(f.BringToFront());
  // Queued before Ctrl+S, so that the save dialog finds an answer waiting when the pass below
  // opens it.
  f.platform.dialogAnswers.push_back("");
  QTest::keyClick(&w.screen(), Qt::Key_S, Qt::ControlModifier);
  f.Passes(1);
  EXPECT_EQ(f.platform.dialogFilters.size(), 1u) << "Ctrl+S opened no save dialog";
  QTest::keyClick(&w.screen(), Qt::Key_F11);
  EXPECT_TRUE(w.isFullScreen());
  EXPECT_TRUE(w.action("mnuOptionsFullScreen")->isChecked());
  // The same key leads back out, and both presses are checked with no pass between.
  QTest::keyClick(&w.screen(), Qt::Key_F11);
  EXPECT_FALSE(w.isFullScreen());
  QTest::keyClick(&w.screen(), Qt::Key_Q, Qt::ControlModifier);
  f.Passes(1);
  EXPECT_EQ(f.exits, 1);
  EXPECT_EQ(w.game().state.Mode, kModePlaying) << "the Q of Ctrl+Q reached the game";
}

// Save Game is greyed outside play whether or not the File menu was opened since.
TEST(Shortcuts, SaveGameFollowsTheGameWithoutTheMenuOpening) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  f.Passes(1);
  EXPECT_FALSE(f.window->action("mnuFileSaveGame")->isEnabled());
  // P starts play; one tick later the action must be enabled though no menu was opened.
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(1);
  EXPECT_TRUE(f.window->action("mnuFileSaveGame")->isEnabled());
}

}  // namespace
}  // namespace tessaly
