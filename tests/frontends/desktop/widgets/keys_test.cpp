// Options > Keys…: the game's actions on other keys, their conflicts and defaults, kept in
// the settings file; and what a game controller holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "desktop/controller_keys.h"
#include "desktop/key_bindings.h"
#include "desktop/key_table.h"
#include "desktop/keys_window.h"
#include "desktop/main_window.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"
#include "state/keyboard.h"
#include "support/run_program.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

constexpr quint32 kNoNative = 0;

TEST(KeyBindings, TurnDesktopKeysIntoTheGameKeysOfTheirActions) {
  KeyBindings moved;
  moved.Set(GameAction::Up, Qt::Key_I);
  moved.Set(GameAction::Shoot, Qt::Key_Space);
  moved.Set(GameAction::Cheat, Qt::Key_C);
  const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
  const struct {
    const KeyBindings bindings;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 native;
    int expected;
  } kCases[] = {
      {KeyBindings(), Qt::Key_Up, {}, kNoNative, kKeyUp},
      {KeyBindings(), Qt::Key_Up, keypad, kNoNative, kKeyUp},
      {KeyBindings(), Qt::Key_Shift, {}, kNativeRightShift, kKeyRightShift},
      {KeyBindings(), Qt::Key_0, keypad, kNoNative, kKeyNumpad0},
      {KeyBindings(), Qt::Key_0, {}, kNoNative, 0},
      {KeyBindings(), Qt::Key_QuoteLeft, {}, kNoNative, kKeyNumpad0},
      {KeyBindings(), Qt::Key_P, {}, kNoNative, 'P'},
      {moved, Qt::Key_I, {}, kNoNative, kKeyUp},
      // A key whose action moved away does nothing.
      {moved, Qt::Key_Up, {}, kNoNative, 0},
      {moved, Qt::Key_Space, {}, kNoNative, kKeyLeftShift},
      {moved, Qt::Key_Shift, {}, kNativeRightShift, 0},
      {moved, Qt::Key_C, {}, kNoNative, kKeyNumpad0},
      {moved, Qt::Key_0, keypad, kNoNative, 0},
      {moved, Qt::Key_QuoteLeft, {}, kNoNative, 0},
      // Keys no action names keep their meaning.
      {moved, Qt::Key_Return, {}, kNoNative, kKeyEnter},
      {moved, Qt::Key_Escape, {}, kNoNative, kKeyEscape},
      {moved, Qt::Key_Down, {}, kNoNative, kKeyDown},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(c.bindings.GameKeyFor(c.qtKey, c.modifiers, c.native), c.expected)
        << KeyName(c.qtKey).toStdString() << " with modifiers " << c.modifiers.toInt();
}

TEST(KeyBindings, NameTheirKeysAndFindSharedOnes) {
  EXPECT_EQ(KeyName(Qt::Key_Shift), "Shift");
  EXPECT_EQ(KeyName(Qt::Key_0 | static_cast<int>(Qt::KeypadModifier)), "Keypad 0");
  EXPECT_EQ(KeyName(Qt::Key_Left), "Left");
  KeyBindings bindings;
  EXPECT_TRUE(bindings.Conflicts().empty());
  EXPECT_TRUE(bindings.Changed().isEmpty());
  bindings.Set(GameAction::Left, Qt::Key_B);
  EXPECT_EQ(bindings.Conflicts(), (std::vector<GameAction>{GameAction::Left, GameAction::Sound}));
  EXPECT_EQ(KeyBindings::FromChanged(bindings.Changed()), bindings);
  // Nonsense from a hand-edited file is left at the default.
  EXPECT_EQ(KeyBindings::FromChanged({{"Up", 0}, {"Nothing", Qt::Key_A}}), KeyBindings());
}

// The window's own actions (rewind, states, fast-forward) are bound like the game's; their
// keys never reach the game. Settings that give one of their keys to a game action keep it,
// and the window's action then has none, until the player gives it one.
TEST(KeyBindings, BindTheWindowsOwnActionsBesideTheGames) {
  KeyBindings defaults;
  EXPECT_EQ(defaults.WindowActionFor(Qt::Key_R, {}), GameAction::Rewind);
  EXPECT_EQ(defaults.WindowActionFor(Qt::Key_F2, {}), GameAction::SaveState);
  EXPECT_EQ(defaults.WindowActionFor(Qt::Key_P, {}), std::nullopt);
  EXPECT_EQ(defaults.GameKeyFor(Qt::Key_Space, {}, kNoNative), 0);

  const KeyBindings older = KeyBindings::FromChanged({{"Shoot", Qt::Key_Space}});
  EXPECT_EQ(older.Key(GameAction::Shoot), Qt::Key_Space);
  EXPECT_EQ(older.Key(GameAction::FastForward), 0);
  EXPECT_EQ(KeyName(older.Key(GameAction::FastForward)), "(none)");
  EXPECT_EQ(older.WindowActionFor(Qt::Key_Space, {}), std::nullopt);
  EXPECT_EQ(older.GameKeyFor(Qt::Key_Space, {}, kNoNative), kKeyLeftShift);
  EXPECT_TRUE(older.Conflicts().empty()) << "actions without a key share none";
  EXPECT_EQ(KeyBindings::FromChanged(older.Changed()), older) << "kept without a key";

  KeyBindings moved;
  moved.Set(GameAction::Rewind, Qt::Key_Backspace);
  EXPECT_EQ(moved.WindowActionFor(Qt::Key_Backspace, {}), GameAction::Rewind);
  EXPECT_EQ(moved.GameKeyFor(Qt::Key_R, {}, kNoNative), 'R') << "R is the game's again";
  EXPECT_EQ(KeyBindings::FromChanged(moved.Changed()), moved);
}

TEST(KeysWindow, TakesTheNextKeyShowsConflictsAndRestoresTheDefaults) {
  ShellFixture f;
  f.window->action("mnuOptionsKeys")->trigger();
  f.Passes(1);
  KeysWindow* keys = f.window->keysWindow();
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->isVisible());
  QPushButton* up = keys->keyButton(GameAction::Up);
  EXPECT_EQ(up->text(), "Up");
  EXPECT_FALSE(keys->defaultsButton()->isEnabled());

  up->click();
  EXPECT_EQ(up->text(), "Press a key…");
  EXPECT_FALSE(keys->okButton()->isEnabled());
  QTest::keyClick(up, Qt::Key_Escape);  // changes nothing
  EXPECT_EQ(up->text(), "Up");

  up->click();
  QTest::keyClick(up, Qt::Key_P);
  EXPECT_EQ(up->text(), "P");
  EXPECT_EQ(keys->noteOf(GameAction::Up)->text(), "also Play / pause");
  EXPECT_EQ(keys->noteOf(GameAction::Play)->text(), "also Move up");
  EXPECT_FALSE(keys->okButton()->isEnabled());

  keys->defaultsButton()->click();
  EXPECT_EQ(up->text(), "Up");
  EXPECT_TRUE(keys->noteOf(GameAction::Play)->text().isEmpty());
  EXPECT_TRUE(keys->okButton()->isEnabled());
}

TEST(KeysWindow, TheChosenKeysPlayTheGameAndOutliveTheProgram) {
  ShellFixture f;
  f.window->action("mnuOptionsKeys")->trigger();
  f.Passes(1);
  KeysWindow* keys = f.window->keysWindow();
  keys->keyButton(GameAction::Up)->click();
  QTest::keyClick(keys->keyButton(GameAction::Up), Qt::Key_I);
  keys->okButton()->click();
  EXPECT_EQ(f.window->keyBindings().Key(GameAction::Up), Qt::Key_I);
  EXPECT_NE(testing::ReadFile(f.folder / "Tessaly.ini").find("[Keys]"), std::string::npos);

  f.MakeWindow();
  EXPECT_EQ(f.window->keyBindings().Key(GameAction::Up), Qt::Key_I);
  f.Play();
  Game& g = f.window->game();
  QTest::keyPress(&f.window->screen(), Qt::Key_I);
  EXPECT_TRUE(g.keyboard.held[kKeyUp]);
  QTest::keyRelease(&f.window->screen(), Qt::Key_I);
  QTest::keyPress(&f.window->screen(), Qt::Key_Up);
  EXPECT_FALSE(g.keyboard.held[kKeyUp]);
  QTest::keyRelease(&f.window->screen(), Qt::Key_Up);

  // Restored defaults are kept as such: the file holds no keys any more.
  f.window->action("mnuOptionsKeys")->trigger();
  f.Passes(1);
  f.window->keysWindow()->defaultsButton()->click();
  f.window->keysWindow()->okButton()->click();
  f.MakeWindow();
  EXPECT_EQ(f.window->keyBindings(), KeyBindings());
}

TEST(ControllerKeys, TheDpadOrStickMovesTheSouthButtonShootsAndStartIsP) {
  auto state = [](auto change) {
    ControllerState s;
    change(s);
    return s;
  };
  const struct {
    ControllerState state;
    std::vector<int> keys;
  } kCases[] = {
      {ControllerState{}, {}},
      {state([](ControllerState& s) { s.up = true; }), {kKeyUp}},
      {state([](ControllerState& s) { s.stickX = 32767; }), {kKeyRight}},
      {state([](ControllerState& s) { s.stickY = -20000; }), {kKeyUp}},
      // A stick near its centre is at rest.
      {state([](ControllerState& s) {
         s.stickX = kStickDeadZone;
         s.stickY = -kStickDeadZone;
       }),
       {}},
      {state([](ControllerState& s) {
         s.left = true;
         s.south = true;
       }),
       {kKeyLeft, kKeyLeftShift}},
      {state([](ControllerState& s) {
         s.down = true;
         s.stickY = 30000;
       }),
       {kKeyDown}},
      {state([](ControllerState& s) { s.start = true; }), {'P'}},
      // The shoulders are the window's: rewind and fast-forward.
      {state([](ControllerState& s) {
         s.leftShoulder = true;
         s.rightShoulder = true;
       }),
       {kControllerRewind, kControllerFastForward}},
      // Outside a scroll window the east button means nothing.
      {state([](ControllerState& s) { s.east = true; }), {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(ControllerKeys(c.state), c.keys);
}

TEST(ControllerKeys, InAScrollWindowSouthIsEnterAndEastIsEscapeUnlessHeldFromBefore) {
  ControllerState south;
  south.south = true;
  ControllerState east;
  east.east = true;
  ControllerState upAndSouth = south;
  upAndSouth.up = true;
  const struct {
    ControllerState state;
    std::vector<int> held;
    std::vector<int> keys;
  } kCases[] = {
      {south, {}, {kKeyEnter}},
      {east, {}, {kKeyEscape}},
      {upAndSouth, {}, {kKeyUp, kKeyEnter}},
      // A shot held when the window opened stays a shot and does not close it.
      {south, {kKeyLeftShift}, {kKeyLeftShift}},
      {south, {kKeyEnter}, {kKeyEnter}},
  };
  for (const auto& c : kCases) EXPECT_EQ(ControllerKeys(c.state, true, c.held), c.keys);
  // Enter held from closing a window stays Enter once it has closed.
  EXPECT_EQ(ControllerKeys(south, false, {kKeyEnter}), std::vector<int>{kKeyEnter});
  EXPECT_EQ(ControllerKeys(east, false, {kKeyEscape}), std::vector<int>{kKeyEscape});
}

// From poll to poll: a held left shoulder is one rewind held and let go, the right one
// toggles once per press, and the game never sees either.
TEST(ControllerShoulders, ReportEachChangeOnceAndKeepTheGameKeys) {
  struct Poll {
    std::vector<int> keys;
    bool rewindChanged, rewindHeld, fastPressed;
  };
  const Poll kPolls[] = {
      {{kKeyRight, kControllerRewind}, true, true, false},
      {{kKeyRight, kControllerRewind}, false, true, false},
      {{kControllerRewind, kControllerFastForward}, false, true, true},
      {{kControllerFastForward}, true, false, false},
      {{}, false, false, false},
      {{kControllerFastForward, kKeyLeft}, false, false, true},
  };
  ControllerShoulders shoulders;
  for (const Poll& poll : kPolls) {
    std::vector<int> keys = poll.keys;
    const ControllerShoulders::Change change = shoulders.Follow(keys);
    EXPECT_EQ(change.rewindChanged, poll.rewindChanged);
    if (change.rewindChanged) {
      EXPECT_EQ(change.rewindHeld, poll.rewindHeld);
    }
    EXPECT_EQ(change.fastPressed, poll.fastPressed);
    std::vector<int> game;
    for (int code : poll.keys)
      if (code != kControllerRewind && code != kControllerFastForward) game.push_back(code);
    EXPECT_EQ(keys, game);
  }
}

}  // namespace
}  // namespace tessaly
