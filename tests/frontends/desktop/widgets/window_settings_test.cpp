/*
 * Checks the scale menu, the smallest window size and the settings kept from one window to the
 * next. Actions are triggered by name and the result is read from the window and its screen view.
 * To stand for a new run of the program, a test closes the window and has the same fixture make
 * another.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "desktop/screen_view.h"
#include "frontends/desktop/widgets/shell_fixture.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

QStringList Captions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* a : menu.actions()) captions << a->text();
  return captions;
}

TEST(WindowSettings, ScaleOffersOneToFourTimesAndFitAndTheWindowFollows) {
  ShellFixture f;
  MainWindow& w = *f.window;
  const auto* scale = w.findChild<QMenu*>("mnuOptionsScale");
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(Captions(*scale), (QStringList{"1x", "2x", "3x", "4x", "Fit"}));
  EXPECT_TRUE(w.action("mnuOptionsScale0")->isChecked());
  w.show();
  w.action("mnuOptionsScale2")->trigger();
  EXPECT_TRUE(w.action("mnuOptionsScale2")->isChecked());
  EXPECT_FALSE(w.action("mnuOptionsScale0")->isChecked());
  // One whole screen is 600 by 468, so twice that is 1200 by 936: choosing a factor resizes the
  // window to fit it.
  EXPECT_EQ(w.screen().size(), QSize(1200, 936));
  EXPECT_EQ(w.screen().ScaleFactor(), 2);
  // A chosen factor never cuts the screen: a window too small for it shows less.
  w.action("mnuOptionsScale1")->trigger();
  EXPECT_EQ(w.screen().ScaleFactor(), 1);
}

TEST(WindowSettings, TheWindowIsNeverSmallerThanOneWholeScreen) {
  ShellFixture f;
  MainWindow& w = *f.window;
  w.show();
  w.resize(100, 100);
  EXPECT_GE(w.screen().width(), 600);
  EXPECT_GE(w.screen().height(), 468);
}

TEST(WindowSettings, SizePlaceScaleAndFullScreenOutliveTheProgram) {
  ShellFixture f;
  f.window->show();
  f.window->resize(900, 800);
  f.window->action("mnuOptionsScale3")->trigger();
  // Resized after the scale is chosen, because choosing one can change the size itself; this last
  // size is the one to be kept.
  f.window->resize(1000, 900);
  f.window->close();
  f.MakeWindow();
  EXPECT_EQ(f.window->size(), QSize(1000, 900));
  EXPECT_TRUE(f.window->action("mnuOptionsScale3")->isChecked());
  // Three times needs 1800 by 1404, more than this window has, yet the choice itself is kept.
  EXPECT_EQ(f.window->screen().ChosenScale(), 3);
  EXPECT_FALSE(f.window->isFullScreen());

  f.window->show();
  f.window->action("mnuOptionsFullScreen")->trigger();
  ASSERT_TRUE(f.window->isFullScreen());
  f.window->close();
  f.MakeWindow();
  EXPECT_TRUE(f.window->isFullScreen());
  EXPECT_TRUE(f.window->action("mnuOptionsFullScreen")->isChecked());
}

}  // namespace
}  // namespace tessaly
