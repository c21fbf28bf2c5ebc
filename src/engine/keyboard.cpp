// Placeholder until the keyboard lands.
#include "engine/keyboard.h"

#include "world/game.h"

namespace tessaly {

void ClearKeys(Game& game) { game.keyboard.KeyState.fill(false); }
void PollKeys(Game&) {}
bool KeyIsDown(const Game& game, int code) {
  return code >= 0 && code < 256 && game.keyboard.KeyState[code];
}
void KeyDown(Game&, int) {}
void KeyUp(Game&, int) {}
void SetForeground(Game&, bool) {}

}  // namespace tessaly
