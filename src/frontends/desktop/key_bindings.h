// The game actions a player may move to other keys, and the table that turns a desktop
// key into the game key of its action.
#pragma once

#include <QMap>
#include <QString>
#include <Qt>
#include <array>
#include <optional>
#include <vector>

class QKeyEvent;

namespace tessaly {

struct Game;

// The last six are the window's own (rewind, save states, fast-forward): the game never
// sees their keys.
enum class GameAction {
  Up,
  Down,
  Left,
  Right,
  Shoot,
  Play,
  LoadWorld,
  Speed,
  Sound,
  Quit,
  Cheat,
  Rewind,
  FastForward,
  SaveState,
  LoadState,
  PreviousSlot,
  NextSlot
};
inline constexpr int kGameActionCount = 17;

struct GameActionInfo {
  GameAction action;
  const char* name;     // in the settings file
  const char* caption;  // in the Keys window
  int gameKey;          // the virtual-key code the game reads; 0 for the window's own
  int defaultKey;       // a Qt key, with Qt::KeypadModifier for a keypad key
};

const std::array<GameActionInfo, kGameActionCount>& GameActions();
// "Shift", "Up", "P", "Keypad 0"; "(none)" for no key.
QString KeyName(int key);

class KeyBindings {
 public:
  KeyBindings();
  static KeyBindings Defaults() { return KeyBindings(); }
  int Key(GameAction action) const { return keys_[static_cast<int>(action)]; }
  void Set(GameAction action, int key) { keys_[static_cast<int>(action)] = key; }
  // The window's action bound to the desktop key, if one is.
  std::optional<GameAction> WindowActionFor(int qtKey, Qt::KeyboardModifiers modifiers) const;
  // The actions that share their key with another (an action without a key shares none).
  std::vector<GameAction> Conflicts() const;
  // The game key for a desktop key, 0 when it has none. A key that was moved away from its
  // action does nothing; keys no action names (Enter, Escape) keep their meaning.
  int GameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey) const;
  // As the settings file keeps them: action name to key, defaults left out.
  QMap<QString, int> Changed() const;
  static KeyBindings FromChanged(const QMap<QString, int>& changed);
  bool operator==(const KeyBindings& other) const { return keys_ == other.keys_; }

 private:
  std::array<int, kGameActionCount> keys_;
};

// Hands a press (down) or release of a desktop key to the game's key table, through the
// player's bindings. Qt repeats a held key as release and press pairs; the key stays down
// throughout, so repeats are dropped.
void PassKeyToGame(Game& game, const KeyBindings& bindings, const QKeyEvent& event, bool down);

}  // namespace tessaly
