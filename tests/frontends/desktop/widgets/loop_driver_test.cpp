/*
 * Checks when the window does its work: menu commands, opened files and dropped files are handled
 * in passes of the loop, which a timer starts. ShellFixture's platform stands in for dialogs and
 * message boxes, recording the filters and boxes it is asked for and giving prepared answers.
 * Tests call Passes to run the loop by hand, so they can look at the state both before and after
 * the pass that carries out a command.
 */
#include "desktop/loop_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "desktop/desktop_open.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

TEST(LoopDriver, MenuCommandsWaitForTheEventStepOfAPass) {
  ShellFixture f;
  f.window->action("mnuWorldLoad")->trigger();
  EXPECT_TRUE(f.platform.dialogFilters.empty());
  // The queued command alone keeps the timer going, as no world is loaded yet.
  EXPECT_TRUE(f.window->driver().TimerActive());
  f.Passes(1);
  EXPECT_EQ(f.platform.dialogFilters, std::vector<std::string>{std::string(kWorldOrSourceFilter)});
  EXPECT_EQ(f.window->game().loop.Speed, 5);
  // Nothing loaded and nothing queued: the timer rests.
  EXPECT_FALSE(f.window->driver().TimerActive());
}

// The title's W opens the same dialog as the menu, sources included; in play W is the game's.
TEST(LoopDriver, TheTitlesWOpensWorldsAndSources) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  f.Passes(1);
  QTest::keyClick(&f.window->screen(), Qt::Key_W);
  f.Passes(2);
  EXPECT_EQ(f.platform.dialogFilters, std::vector<std::string>{std::string(kWorldOrSourceFilter)});
}

// The interval follows Speed, 50 at speed 5 and 90 at speed 9, and a changed speed shows once the
// next pass has run.
TEST(LoopDriver, ATimerRunsThePassesAtTheSleepOfThePass) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  f.Passes(1);
  EXPECT_TRUE(f.window->driver().TimerActive());
  EXPECT_EQ(f.window->driver().Interval(), 50);
  f.window->game().loop.Speed = 9;
  f.Passes(1);
  EXPECT_EQ(f.window->driver().Interval(), 90);
}

// A modal box opened by a pass runs Qt's event loop: its timer events start no pass, and
// the commands queued meanwhile run in the next one.
TEST(LoopDriver, NoPassStartsInsideAnother) {
  ShellFixture f;
  bool insidePass = false;
  int ran = 0;
  // Runs while the error box is up, inside the pass that opened it. The nested RunOnePass must
  // return without touching the queue, so ran stays 0.
  f.platform.insideBox = [&] {
    insidePass = f.window->driver().InPass();
    f.window->driver().Queue([&] { ++ran; });
    f.window->driver().RunOnePass();
    EXPECT_EQ(ran, 0);
  };
  f.Open(f.folder / "missing.qor");
  ASSERT_EQ(f.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(f.platform.messageBoxes[0].title, "File Error");
  EXPECT_TRUE(insidePass);
  // The outer pass has ended and still has not run the command; it waits for the next one.
  EXPECT_EQ(ran, 0);
  f.Passes(1);
  EXPECT_EQ(ran, 1);
}

// A FIFO named on the command line would hang a reader that waits for its writer.
TEST(DesktopOpen, AFifoGetsTheFileErrorBoxInsteadOfAHang) {
  ShellFixture f;
  const auto fifo = f.folder / "world.qor";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  f.Open(fifo);
  ASSERT_EQ(f.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(f.platform.messageBoxes[0].title, "File Error");
  EXPECT_EQ(f.window->game().state.Mode, kModeNoWorld);
}

// The .SAV name, capitals included, leads straight into play on board 2, where the .QOR world in
// the next test stops at its title on board 1.
TEST(DesktopOpen, ASavedGameIsRestoredAndPlayedAtOnce) {
  ShellFixture f;
  const auto world = f.WriteWorld("game.SAV");
  f.Open(world);
  EXPECT_EQ(f.window->game().state.Mode, kModePlaying);
  EXPECT_EQ(f.window->game().state.CurrentBoard, 2);
  EXPECT_FALSE(f.window->action("mnuAbout")->isEnabled());
}

TEST(DesktopOpen, AWorldNamedOnTheCommandLineShowsItsTitleBoard) {
  ShellFixture f;
  f.Open(f.WriteWorld("World.QOR"));
  EXPECT_EQ(f.window->game().state.Mode, kModeTitle);
  EXPECT_EQ(f.window->game().state.CurrentBoard, 1);
  EXPECT_TRUE(f.platform.messageBoxes.empty());
}

TEST(DesktopOpen, ADroppedFileOpensInTheNextPass) {
  ShellFixture f;
  // The drag and drop events only point to this data, so it has to outlive both.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(f.WriteWorld().string()))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.window.get(), &drop);
  // The drop itself loads nothing; the mode changes only with the pass below.
  EXPECT_EQ(f.window->game().state.Mode, kModeNoWorld);
  f.Passes(1);
  EXPECT_EQ(f.window->game().state.Mode, kModeTitle);
}

TEST(FileMenu, SavesAndRestoresAGame) {
  ShellFixture f;
  f.Play();
  Game& g = f.window->game();
  g.state.gems = 7;
  const auto saved = f.folder / "game.sav";
  f.platform.dialogAnswers = {saved.string()};
  f.window->action("mnuFileSaveGame")->trigger();
  f.Passes(1);
  ASSERT_TRUE(std::filesystem::exists(saved));

  // Cleared so that the 7 checked below can only have come from the file.
  g.state.gems = 0;
  // The answer is set afresh for the restore dialog, naming the file just saved.
  f.platform.dialogAnswers = {saved.string()};
  f.window->action("mnuFileRestoreGame")->trigger();
  f.Passes(1);
  EXPECT_EQ(g.state.Mode, kModePlaying);
  EXPECT_EQ(g.state.gems, 7);
  EXPECT_EQ(f.platform.dialogFilters.back(), "Saved Games (*.SAV)|*.sav");
}

}  // namespace
}  // namespace tessaly
