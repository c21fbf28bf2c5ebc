#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "desktop/debug_window.h"
#include "desktop/notice_label.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* a : actions) captions << (a->isSeparator() ? "-" : a->text());
  return captions;
}

TEST(MainWindowMenus, StartWithTheirCaptionsOrderAndStates) {
  ShellFixture f;
  MainWindow& w = *f.window;
  EXPECT_EQ(w.windowTitle(), "Tessaly");
  EXPECT_EQ(Captions(w.menuBar()->actions()),
            (QStringList{"File", "Options", "Debug", "About", "Screenshot", "Editor"}));
  EXPECT_EQ(Captions(w.fileMenu()->actions()),
            (QStringList{"Load World", "-", "Save Game", "Restore Game", "Recent Worlds",
                         "Replays…", "States…", "-", "Quit"}));
  EXPECT_EQ(Captions(qobject_cast<QMenu*>(w.action("mnuOptionsSound")->parent())->actions()),
            (QStringList{"Sound", "Pause when window is inactive", "-", "Increase App Priority",
                         "Keys…", "-", "Full Screen", "Scale"}));

  EXPECT_TRUE(w.action("mnuOptionsSound")->isChecked());
  EXPECT_TRUE(w.action("mnuOptionsAutopause")->isEnabled());
  EXPECT_FALSE(w.action("mnuOptionsAutopause")->isChecked());
  EXPECT_FALSE(w.action("mnuOptionsPriority")->isChecked());
  EXPECT_FALSE(w.action("mnuDebug")->isVisible());
  // Kept visible, so saved games can be made at all.
  EXPECT_TRUE(w.action("mnuFileSaveGame")->isVisible());
  EXPECT_TRUE(w.action("mnuAbout")->isEnabled());
  EXPECT_TRUE(w.screen().TitlePictureShown());
}

TEST(MainWindowMenus, OpeningFileEnablesSaveGameOnlyDuringPlayWithNoWindowOpen) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  QMenu* file = f.window->fileMenu();
  QAction* save = f.window->action("mnuFileSaveGame");
  auto openAndClose = [file] {
    file->popup(QPoint(0, 0));
    file->hide();
  };
  openAndClose();
  EXPECT_FALSE(save->isEnabled());
  f.window->game().state.Mode = kModePlaying;
  openAndClose();
  EXPECT_TRUE(save->isEnabled());
  f.window->game().state.ScrollOpen = true;
  openAndClose();
  EXPECT_FALSE(save->isEnabled()) << "not while a scroll window is open";
  f.window->game().state.ScrollOpen = false;
  f.window->game().state.Mode = kModeTitle;
  openAndClose();
  EXPECT_FALSE(save->isEnabled());
}

TEST(MainWindowMenus, ALoadDisablesAboutAndHidesTheTitlePicture) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  EXPECT_FALSE(f.window->action("mnuAbout")->isEnabled());
  EXPECT_FALSE(f.window->screen().TitlePictureShown());
  EXPECT_EQ(f.window->game().state.Mode, kModeTitle);
}

TEST(MainWindowMenus, TheTenthTickWithXDownRevealsDebug) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  QTest::keyPress(&f.window->screen(), Qt::Key_X);
  f.Ticks(9);
  EXPECT_FALSE(f.window->action("mnuDebug")->isVisible());
  f.Ticks(1);
  EXPECT_TRUE(f.window->action("mnuDebug")->isVisible());
}

TEST(MainWindowMenus, SoundOffPlaysTheSilenceAndSoundOnPlaysNothing) {
  ShellFixture f;
  QAction* sound = f.window->action("mnuOptionsSound");
  f.platform.positionsPlayed.clear();
  sound->trigger();
  // Nothing happens before the event step of a pass.
  EXPECT_TRUE(sound->isChecked());
  f.Passes(1);
  EXPECT_FALSE(sound->isChecked());
  EXPECT_FALSE(f.window->game().options.Sound);
  EXPECT_EQ(f.Sounds(), std::vector<int>{'p'});
  sound->trigger();
  f.Passes(1);
  EXPECT_TRUE(sound->isChecked());
  EXPECT_EQ(f.Sounds(), std::vector<int>{'p'});
}

TEST(MainWindowMenus, PriorityTogglesItsCheckMark) {
  ShellFixture f;
  QAction* priority = f.window->action("mnuOptionsPriority");
  priority->trigger();
  f.Passes(1);
  EXPECT_TRUE(priority->isChecked());
  EXPECT_TRUE(f.window->game().options.RaisePriority);
  priority->trigger();
  f.Passes(1);
  EXPECT_FALSE(priority->isChecked());
}

TEST(MainWindowMenus, ScreenshotWritesTheBitmapToTheUserFolderAndSaysWhere) {
  ShellFixture f;
  f.Open(f.WriteWorld());
  const QImage before = f.window->screen().ScreenImage().copy();
  f.window->action("mnuScreenshot")->trigger();
  f.Passes(1);
  EXPECT_EQ(std::filesystem::file_size(f.folder / "temp.bmp"), 281878u);
  const NoticeLabel& notice = f.window->notice();
  EXPECT_FALSE(notice.isHidden());
  EXPECT_TRUE(notice.text().endsWith(QString::fromStdString((f.folder / "temp.bmp").string())))
      << notice.text().toStdString();
  // The note lies over the window; the game's screen, its message line among it, is as it was.
  EXPECT_EQ(f.window->screen().ScreenImage(), before);
  EXPECT_TRUE(f.platform.messageBoxes.empty());
}

TEST(MainWindowMenus, AScreenshotThatCannotBeWrittenSaysSo) {
  ShellFixture f;
  f.platform.userFolder = (f.folder / "missing").string();
  f.window->action("mnuScreenshot")->trigger();
  f.Passes(1);
  ASSERT_EQ(f.platform.messageBoxes.size(), 1u);
  EXPECT_NE(f.platform.messageBoxes[0].text.find("missing/temp.bmp"), std::string::npos);
  EXPECT_TRUE(f.window->notice().isHidden());
}

TEST(MainWindowMenus, DebugShowsTheDebugWindow) {
  ShellFixture f;
  f.window->action("mnuDebug")->trigger();
  f.Passes(1);
  ASSERT_NE(f.window->debugWindow(), nullptr);
  EXPECT_TRUE(f.window->debugWindow()->isVisible());
}

// The offscreen platform makes even a closed popup the active window, which a desktop never
// does; so a key goes where it would on a desktop: to the open menu, else to the widget of
// the main window that has the keyboard.
void Press(MainWindow& w, Qt::Key key) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = w.focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key);
}

// Escape in the File menu leaves the bar waiting for keys; Down would open the menu again
// and Up and Enter choose Quit. Whichever way a menu closes, the keys play the game.
TEST(MainWindowMenus, WhenAMenuClosesTheKeysGoBackToTheGame) {
  const struct {
    const char* how;
    std::function<void(MainWindow&, QMenu&)> close;
  } ways[] = {
      {"Escape", [](MainWindow& w, QMenu&) { Press(w, Qt::Key_Escape); }},
      {"hidden", [](MainWindow&, QMenu& menu) { menu.hide(); }},
      {"an item chosen",
       [](MainWindow& w, QMenu&) {
         Press(w, Qt::Key_Down);
         Press(w, Qt::Key_Enter);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    ShellFixture f;
    f.Play();
    MainWindow& w = *f.window;
    ASSERT_TRUE(f.BringToFront());
    QMenuBar* bar = w.menuBar();
    QMenu* file = w.fileMenu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(file->isVisible());
    way.close(w, *file);
    QTest::qWait(20);
    ASSERT_FALSE(file->isVisible());
    SetForeground(w.game(), true);  // the main window never left the front
    f.Passes(2);                    // the item chosen, if any, runs
    const int y = w.game().player().Yloc;
    Press(w, Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    f.Ticks(1);
    EXPECT_EQ(w.game().player().Yloc, y + 1);
    EXPECT_EQ(f.exits, 0);
  }
}

// The offscreen platform makes an open popup the active window, which a desktop never does;
// on a desktop the main window stays in front while its menu is open.
struct StaysInFront : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::ActivationChange;
  }
};

// A move key let go while a menu is open is released into the menu, never to the game: the
// player must not walk on by himself once the menu has closed.
TEST(MainWindowMenus, AKeyHeldAsAMenuOpensIsLetGo) {
  ShellFixture f;
  f.Play();
  MainWindow& w = *f.window;
  ASSERT_TRUE(f.BringToFront());
  const int x = w.game().player().Xloc + 1;
  QTest::keyPress(w.focusWidget(), Qt::Key_Right);
  f.Ticks(1);
  ASSERT_EQ(w.game().player().Xloc, x) << "the held key walks";
  StaysInFront front;
  w.installEventFilter(&front);
  QMenuBar* bar = w.menuBar();
  QMenu* file = w.fileMenu();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  ASSERT_TRUE(file->isVisible());
  QTest::keyRelease(QApplication::activePopupWidget(), Qt::Key_Right);
  file->hide();
  QTest::qWait(20);
  w.removeEventFilter(&front);
  f.Ticks(4);
  EXPECT_EQ(w.game().player().Xloc, x);
  EXPECT_FALSE(KeyIsDown(w.game(), kKeyRight));
}

}  // namespace
}  // namespace tessaly
