/*
 * Keeps one desktop key per action and translates key events through that table. The static action
 * table supplies the defaults, the settings names and the game's codes; a KeyBindings holds the
 * player's current choice, indexed by action. A key event goes either to WindowActionFor, which
 * looks only at actions with game code 0, or through PassKeyToGame and GameKeyFor to the game.
 * Changed and FromChanged turn the choice into its settings form and back.
 */
#include "desktop/key_bindings.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "desktop/key_table.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

// This flag is combined with the key in one int, so keypad 0 and the 0 of the top row are
// different bindings.
constexpr int kKeypad = static_cast<int>(Qt::KeypadModifier);

}  // namespace

const std::array<GameActionInfo, kGameActionCount>& GameActions() {
  // The names are the keys of the saved settings: renaming one loses the player's binding for it.
  // Lookups take the first match in this order.
  static const std::array<GameActionInfo, kGameActionCount> kActions = {{
      {GameAction::Up, "Up", "Move up", kKeyUp, Qt::Key_Up},
      {GameAction::Down, "Down", "Move down", kKeyDown, Qt::Key_Down},
      {GameAction::Left, "Left", "Move left", kKeyLeft, Qt::Key_Left},
      {GameAction::Right, "Right", "Move right", kKeyRight, Qt::Key_Right},
      {GameAction::Shoot, "Shoot", "Shoot (held with a move)", kKeyLeftShift, Qt::Key_Shift},
      {GameAction::Play, "Play", "Play / pause", 'P', Qt::Key_P},
      {GameAction::LoadWorld, "LoadWorld", "Load world (on the title)", 'W', Qt::Key_W},
      {GameAction::Speed, "Speed", "Speed (on the title)", 'S', Qt::Key_S},
      {GameAction::Sound, "Sound", "Sound on or off", 'B', Qt::Key_B},
      {GameAction::Quit, "Quit", "Quit to the title", 'Q', Qt::Key_Q},
      {GameAction::Cheat, "CheatConsole", "Cheat console", kKeyNumpad0, Qt::Key_0 | kKeypad},
      {GameAction::Rewind, "Rewind", "Rewind (held)", 0, Qt::Key_R},
      {GameAction::FastForward, "FastForward", "Fast-forward on / off", 0, Qt::Key_Space},
      {GameAction::SaveState, "SaveState", "Save state", 0, Qt::Key_F2},
      {GameAction::LoadState, "LoadState", "Load state", 0, Qt::Key_F4},
      {GameAction::PreviousSlot, "PreviousSlot", "Previous state slot", 0, Qt::Key_F6},
      {GameAction::NextSlot, "NextSlot", "Next state slot", 0, Qt::Key_F7},
  }};
  return kActions;
}

QString KeyName(int key) {
  if (key == 0) return "(none)";
  // The flag comes off before the key is named and returns as a prefix: Qt::Key_0 with the flag
  // becomes "0", then "Keypad 0".
  const int bare = key & ~kKeypad;
  QString name;
  switch (bare) {
    case Qt::Key_Shift:
      name = "Shift";
      break;
    case Qt::Key_Control:
      name = "Ctrl";
      break;
    case Qt::Key_Alt:
      name = "Alt";
      break;
    case Qt::Key_Meta:
      name = "Meta";
      break;
    default:
      name = QKeySequence(bare).toString(QKeySequence::NativeText);
  }
  return key & kKeypad ? "Keypad " + name : name;
}

KeyBindings::KeyBindings() {
  for (const GameActionInfo& info : GameActions())
    keys_[static_cast<int>(info.action)] = info.defaultKey;
}

std::vector<GameAction> KeyBindings::Conflicts() const {
  std::vector<GameAction> shared;
  for (int a = 0; a < kGameActionCount; ++a)
    for (int b = 0; b < kGameActionCount; ++b)
      if (a != b && keys_[a] != 0 && keys_[a] == keys_[b]) {
        shared.push_back(static_cast<GameAction>(a));
        // One rival is enough: with three actions on P, each is listed once.
        break;
      }
  return shared;
}

std::optional<GameAction> KeyBindings::WindowActionFor(int qtKey,
                                                       Qt::KeyboardModifiers modifiers) const {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  for (const GameActionInfo& info : GameActions()) {
    const int bound = Key(info.action);
    // An unbound action holds 0, so the test on bound keeps an event whose key is 0 from matching
    // it.
    if (info.gameKey == 0 && bound != 0 &&
        (bound == qtKey || (keypad && bound == (qtKey | kKeypad))))
      return info.action;
  }
  return std::nullopt;
}

int KeyBindings::GameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers,
                            quint32 nativeVirtualKey) const {
  const int code = VirtualKeyFor(qtKey, modifiers, nativeVirtualKey);
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // A keypad key bound as such comes first; a key bound without the keypad is either one.
  for (bool exact : {true, false}) {
    for (const GameActionInfo& info : GameActions()) {
      const int bound = Key(info.action);
      // With Play on 5 and Shoot on keypad 5, a keypad 5 press finds Shoot in the exact pass;
      // without that pass Play, which stands later but also accepts keypad keys, could answer for
      // it when no closer binding exists.
      const bool match = exact ? keypad && bound == (qtKey | kKeypad) : bound == qtKey;
      if (!match) continue;
      // Either Shift is told apart as the game would.
      if (info.action == GameAction::Shoot && qtKey == Qt::Key_Shift) return code;
      // This is 0 for the window's own actions, so their keys stop here and never reach the game.
      return info.gameKey;
    }
  }
  // The grave accent stands for keypad 0 on keyboards without a keypad, while keypad 0 is
  // the console's key.
  if (code == kKeyNumpad0 && qtKey == Qt::Key_QuoteLeft &&
      Key(GameAction::Cheat) == Defaults().Key(GameAction::Cheat))
    return code;
  // No action is bound to the key at this point. If its usual code belongs to an action, that
  // action has moved: with Up on I, the arrow key gives 0 here.
  for (const GameActionInfo& info : GameActions())
    if (code == info.gameKey) return 0;
  // The table names only the left Shift, so the right one needs its own test once Shoot has moved.
  return code == kKeyRightShift ? 0 : code;
}

QMap<QString, int> KeyBindings::Changed() const {
  QMap<QString, int> changed;
  for (const GameActionInfo& info : GameActions())
    if (Key(info.action) != info.defaultKey) changed[info.name] = Key(info.action);
  return changed;
}

KeyBindings KeyBindings::FromChanged(const QMap<QString, int>& changed) {
  KeyBindings bindings;
  for (const GameActionInfo& info : GameActions()) {
    // A window action kept without a key stays without one.
    const int key = changed.value(info.name, 0);
    // A saved 0 unbinds a window action, but a game action saved as 0 falls back to its default.
    if (key != 0 || (info.gameKey == 0 && changed.contains(info.name)))
      bindings.Set(info.action, key);
  }
  // Settings older than the window's actions may give their keys to a game action, which
  // keeps it: the window's action then starts with no key.
  for (const GameActionInfo& info : GameActions()) {
    if (info.gameKey != 0 || changed.contains(info.name)) continue;
    // Runs after all saved keys are set, since it compares with the final game keys. If old
    // settings put Up on R and do not mention Rewind, Up keeps R and Rewind gets 0, which Changed
    // then saves as a deliberate 0.
    for (const GameActionInfo& game : GameActions())
      if (game.gameKey != 0 && bindings.Key(game.action) == info.defaultKey)
        bindings.Set(info.action, 0);
  }
  return bindings;
}

void PassKeyToGame(Game& game, const KeyBindings& bindings, const QKeyEvent& event, bool down) {
  if (event.isAutoRepeat()) return;
  const int code = bindings.GameKeyFor(event.key(), event.modifiers(), event.nativeVirtualKey());
  if (code == 0) return;
  if (down)
    KeyDown(game, code);
  else
    KeyUp(game, code);
}

}  // namespace tessaly
