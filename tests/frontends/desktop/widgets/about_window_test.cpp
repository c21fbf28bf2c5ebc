/*
 * Opens the about window from its menu action, closes it with its button and opens it again,
 * checking its texts and least size on the way.
 */
#include "desktop/about_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "frontends/desktop/widgets/shell_fixture.h"

namespace tessaly {
namespace {

TEST(AboutWindow, ShowsTheNameAndHidesOnCloseUntilAskedAgain) {
  testing::ShellFixture f;
  f.window->action("mnuAbout")->trigger();
  f.Passes(1);
  AboutWindow* about = f.window->aboutWindow();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "About Tessaly");
  EXPECT_TRUE(about->Label1->text().startsWith(".:[ Tessaly ]:.\n"));
  EXPECT_EQ(about->Command1->text(), "Close");
  EXPECT_GE(about->width(), 381);
  EXPECT_GE(about->height(), 116);
  about->Command1->click();
  EXPECT_FALSE(about->isVisible());
  f.window->action("mnuAbout")->trigger();
  f.Passes(1);
  // The same pointer as before: closing only hid the window, and the second request shows that
  // object again.
  EXPECT_EQ(f.window->aboutWindow(), about);
  EXPECT_TRUE(about->isVisible());
}

}  // namespace
}  // namespace tessaly
