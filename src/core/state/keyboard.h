// The polled key table and the key events a frontend delivers.
#pragma once

#include <set>

namespace tessaly {

struct Game;

// Windows virtual-key codes used by the game.
enum KeyCode : int {
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyNumpad0 = 96,
  kKeyLeftShift = 160,
  kKeyRightShift = 161,
};

void ClearKeys(Game& game);
// Refreshes the key table: a key counts when it is down now or was pressed since the last
// poll. While another window is in front the table is left exactly as it was.
void PollKeys(Game& game);
bool KeyIsDown(const Game& game, int code);
// Frontend events, carrying virtual-key codes.
void KeyDown(Game& game, int code);
void KeyUp(Game& game, int code);
// The press of a key that is down has done its work: the key counts as up from now on, in
// this tick too, until it is released and pressed again.
void UseUpKey(Game& game, int code);
// Lets go of every key, held or tapped since the last poll: their releases go elsewhere for
// a while (another window, an open menu), and a key left down would count on every tick.
void ReleaseKeys(Game& game);
// After a jump in time (a rewind, a state loaded) the game holds exactly the keys `held`
// that the player holds now, whatever it held then.
void HoldKeys(Game& game, const std::set<int>& held);
// Losing the foreground releases the keys.
void SetForeground(Game& game, bool foreground);

}  // namespace tessaly
