#include "state/keyboard.h"

#include "state/game.h"

namespace tessaly {

namespace {

bool IsKeyCode(int code) {
  return code >= 1 && code <= 255;
}

}  // namespace

void ClearKeys(Game& game) {
  game.keyboard.KeyState.fill(false);
}

void PollKeys(Game& game) {
  KeyboardState& keys = game.keyboard;
  if (!keys.foreground) return;
  // Without a short cut the loop runs over whole words: it runs on every tick.
  for (int code = 1; code <= 255; ++code) {
    const int down =
        static_cast<int>(keys.held[code]) | static_cast<int>(keys.pressedSincePoll[code]);
    keys.KeyState[code] = (down & ~static_cast<int>(keys.usedUp[code])) != 0;
    keys.pressedSincePoll[code] = false;
  }
  game.seams.events->KeysPolled(keys.KeyState);
}

bool KeyIsDown(const Game& game, int code) {
  return IsKeyCode(code) && game.keyboard.KeyState[code];
}

void KeyDown(Game& game, int code) {
  if (!IsKeyCode(code)) return;
  game.keyboard.held[code] = true;
  game.keyboard.pressedSincePoll[code] = true;
}

void KeyUp(Game& game, int code) {
  if (!IsKeyCode(code)) return;
  game.keyboard.held[code] = false;
  game.keyboard.usedUp[code] = false;
}

void UseUpKey(Game& game, int code) {
  if (!KeyIsDown(game, code)) return;
  KeyboardState& keys = game.keyboard;
  keys.KeyState[code] = false;
  // A tap already released is over; its next press counts.
  keys.usedUp[code] = keys.held[code];
}

void ReleaseKeys(Game& game) {
  KeyboardState& keys = game.keyboard;
  keys.KeyState.fill(false);
  keys.held.fill(false);
  keys.pressedSincePoll.fill(false);
  keys.usedUp.fill(false);
}

void HoldKeys(Game& game, const std::set<int>& held) {
  for (int code = 1; code < 256; ++code) {
    const bool down = game.keyboard.held[static_cast<std::size_t>(code)];
    const bool wanted = held.count(code) != 0;
    if (down && !wanted) KeyUp(game, code);
    if (wanted && !down) KeyDown(game, code);
  }
}

void SetForeground(Game& game, bool foreground) {
  game.keyboard.foreground = foreground;
  // A tap made just before leaving would otherwise count on every tick until the window
  // came back.
  if (!foreground) ReleaseKeys(game);
}

}  // namespace tessaly
