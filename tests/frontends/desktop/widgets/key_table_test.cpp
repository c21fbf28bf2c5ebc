/*
 * Checks the way from a Qt key press to an action in the game. VirtualKeyFor turns a key, its
 * modifiers and its native code into the game's key code. The other tests send events to the
 * screen widget, run ticks by hand, and read back KeyIsDown, the loop speed or the mode. S serves
 * as the probe, since a tick that sees it down raises Speed by one from 5.
 */
#include "desktop/key_table.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "desktop/cheat_window.h"
#include "desktop/screen_view.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

TEST(KeyTable, MapsTheGamesKeysAndNothingElse) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 native;
    int code;
  };
  // A code of 0 means the key is none of the game's. The modifiers matter: 0 with the keypad
  // modifier gives 96, without it 0. The native code tells the Shift keys apart, and without one
  // Shift counts as the left, 160.
  const Case cases[] = {
      {Qt::Key_Left, Qt::NoModifier, 0, 37},
      {Qt::Key_Up, Qt::NoModifier, 0, 38},
      {Qt::Key_Right, Qt::NoModifier, 0, 39},
      {Qt::Key_Down, Qt::NoModifier, 0, 40},
      {Qt::Key_Left, Qt::KeypadModifier, 0, 37},
      {Qt::Key_Return, Qt::NoModifier, 0, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 0, 13},
      {Qt::Key_Escape, Qt::NoModifier, 0, 27},
      {Qt::Key_Shift, Qt::ShiftModifier, kNativeLeftShift, 160},
      {Qt::Key_Shift, Qt::ShiftModifier, kNativeRightShift, 161},
      {Qt::Key_Shift, Qt::NoModifier, 0, 160},
      {Qt::Key_A, Qt::NoModifier, 0, 'A'},
      {Qt::Key_Z, Qt::ShiftModifier, 0, 'Z'},
      {Qt::Key_0, Qt::KeypadModifier, 0, 96},
      {Qt::Key_QuoteLeft, Qt::NoModifier, 0, 96},
      // Characters whose Qt codes equal game codes: an apostrophe is not the right arrow.
      {Qt::Key_Apostrophe, Qt::NoModifier, 0, 0},
      {Qt::Key_Percent, Qt::NoModifier, 0, 0},
      {Qt::Key_ParenLeft, Qt::NoModifier, 0, 0},
      {Qt::Key_0, Qt::NoModifier, 0, 0},
      {Qt::Key_Insert, Qt::KeypadModifier, 0, 0},
      {Qt::Key_Space, Qt::NoModifier, 0, 0},
      {Qt::Key_F1, Qt::NoModifier, 0, 0},
      {Qt::Key_F11, Qt::NoModifier, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VirtualKeyFor(c.key, c.modifiers, c.native), c.code) << std::hex << c.key;
}

struct KeysFixture : ShellFixture {
  KeysFixture() { Open(WriteWorld()); }
  Game& game() { return window->game(); }
  QWidget* screen() { return &window->screen(); }
  // Builds the event by hand because QTest's key helpers cannot mark one as an auto-repeat.
  // sendEvent delivers it before returning, so the event may live on the stack.
  void Send(QEvent::Type type, int key, bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(screen(), &event);
  }
};

// Press and release both arrive before the tick, yet the tick must still see the key: Speed goes
// from 5 to 6, and the second tick leaves it there.
TEST(Keys, ATapBetweenTwoPollsCountsForOneTick) {
  KeysFixture f;
  QTest::keyClick(f.screen(), Qt::Key_S);
  f.Ticks(1);
  EXPECT_TRUE(KeyIsDown(f.game(), 'S'));
  EXPECT_EQ(f.game().loop.Speed, 6);
  f.Ticks(1);
  EXPECT_FALSE(KeyIsDown(f.game(), 'S'));
  EXPECT_EQ(f.game().loop.Speed, 6);
}

TEST(Keys, AHeldKeyActsOnEveryTickAndRepeatsDoNotReleaseIt) {
  KeysFixture f;
  f.Send(QEvent::KeyPress, Qt::Key_S);
  f.Send(QEvent::KeyRelease, Qt::Key_S, true);
  f.Send(QEvent::KeyPress, Qt::Key_S, true);
  f.Send(QEvent::KeyRelease, Qt::Key_S, true);
  f.Ticks(3);
  // Three ticks with S down take Speed from 5 to 8. Had a repeat's release counted, it would have
  // stopped short.
  EXPECT_EQ(f.game().loop.Speed, 8);
  f.Send(QEvent::KeyRelease, Qt::Key_S);
  f.Ticks(2);
  EXPECT_EQ(f.game().loop.Speed, 8);
}

// The console takes the foreground in the tick that a tap of keypad 0 opened it; that tap
// must not reopen it once its close box lets the game go on, before the main window is back
// in front.
TEST(Keys, LosingTheForegroundLetsGoOfATappedKey) {
  KeysFixture f;
  QTest::keyClick(f.screen(), Qt::Key_0, Qt::KeypadModifier);
  f.Send(QEvent::KeyPress, Qt::Key_S);
  f.Ticks(1);
  ASSERT_NE(f.window->cheatWindow(), nullptr);
  ASSERT_FALSE(f.game().state.GameActive);
  // The window is not active, so this is a change to the background.
  QEvent change(QEvent::ActivationChange);
  QApplication::sendEvent(f.window.get(), &change);
  f.window->cheatWindow()->close();
  ASSERT_TRUE(f.game().state.GameActive);
  // Read only now, as the tick that opened the console ran with S already down.
  const int speed = f.game().loop.Speed;
  f.Ticks(3);
  EXPECT_FALSE(f.window->cheatWindow()->isVisible());
  EXPECT_TRUE(f.game().state.GameActive);
  EXPECT_EQ(f.game().loop.Speed, speed) << "S held when the window lost the foreground";
  for (int code = 1; code <= 255; ++code) EXPECT_FALSE(KeyIsDown(f.game(), code)) << code;
}

TEST(Keys, F11BelongsToTheWindowAndPIsPlay) {
  KeysFixture f;
  QTest::keyPress(f.screen(), Qt::Key_F11);
  EXPECT_TRUE(f.window->isFullScreen());
  QTest::keyRelease(f.screen(), Qt::Key_F11);
  QTest::keyClick(f.screen(), Qt::Key_F11);
  EXPECT_FALSE(f.window->isFullScreen());
  f.Ticks(1);
  // Neither F11 press may leave a code behind, so the whole range is searched.
  for (int code = 1; code <= 255; ++code) EXPECT_FALSE(KeyIsDown(f.game(), code)) << code;
  QTest::keyClick(f.screen(), Qt::Key_P);
  f.Ticks(1);
  EXPECT_EQ(f.game().state.Mode, kModePlaying);
}

}  // namespace
}  // namespace tessaly
