/*
 * Checks the autopause menu item of the main window: that its check mark carries over from one
 * window to the next, and that the driver's timer stops while the option is on and the window is
 * not active. Passes are run by hand through the fixture, so a triggered command is given one to
 * take effect. Both tests begin with the option off.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTest>

#include "desktop/main_window.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"
#include "support/run_program.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

// sendEvent runs the window's handlers before it returns, so the driver can be checked on the next
// line.
void TellActivation(MainWindow& window) {
  QEvent change(QEvent::ActivationChange);
  QApplication::sendEvent(&window, &change);
}

TEST(PauseWhenInactive, TheItemWorksAndItsCheckMarkOutlivesTheProgram) {
  const std::string kDefaults = "Sound=True\r\nRaisePriority=False\r\n";
  ShellFixture f;
  QAction* item = f.window->action("mnuOptionsAutopause");
  EXPECT_TRUE(item->isEnabled());
  EXPECT_FALSE(item->isChecked());
  item->trigger();
  f.Passes(1);
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(f.window->game().options.pauseWhenInactive);
  f.window->close();
  // The configuration file keeps only its own two lines.
  EXPECT_EQ(f.ConfigOnDisk(), kDefaults);
  EXPECT_NE(testing::ReadFile(f.folder / "Tessaly.ini").find("PauseWhenInactive=true"),
            std::string::npos);

  // A second window over the same folder stands for the next run of the program.
  f.MakeWindow();
  EXPECT_TRUE(f.window->action("mnuOptionsAutopause")->isChecked());
  EXPECT_TRUE(f.window->game().options.pauseWhenInactive);
  f.window->action("mnuOptionsAutopause")->trigger();
  f.Passes(1);
  f.MakeWindow();
  EXPECT_FALSE(f.window->action("mnuOptionsAutopause")->isChecked());
}

TEST(PauseWhenInactive, TheGameStandsStillOnlyWhileTheWindowIsNotInFront) {
  ShellFixture f;
  f.Play();
  MainWindow& w = *f.window;
  f.Passes(1);
  ASSERT_TRUE(w.driver().TimerActive());
  // Off, the game runs on behind other windows.
  ASSERT_FALSE(w.isActiveWindow());
  TellActivation(w);
  EXPECT_TRUE(w.driver().TimerActive());

  // The window is already inactive here, so switching the option on has to hold the driver without
  // another activation event.
  w.action("mnuOptionsAutopause")->trigger();
  f.Passes(1);
  EXPECT_TRUE(w.driver().Held());
  EXPECT_FALSE(w.driver().TimerActive());
  // A command still gets its pass, and the loop rests again after it.
  w.action("mnuOptionsSound")->trigger();
  EXPECT_TRUE(w.driver().TimerActive());
  f.Passes(1);
  EXPECT_FALSE(w.driver().TimerActive());

  ASSERT_TRUE(f.BringToFront());
  TellActivation(w);
  EXPECT_FALSE(w.driver().Held());
  EXPECT_TRUE(w.driver().TimerActive());
}

}  // namespace
}  // namespace tessaly
