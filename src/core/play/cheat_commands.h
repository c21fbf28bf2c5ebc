// The cheat console's commands: inventory top-ups and clearing the tiles beside the player.
// They need no window, so the desktop console and the headless runner share them.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

// Runs one typed command in any letter case; anything unknown does nothing.
void RunCheat(Game& game, std::string_view text);
// Enter in the console: the command runs, then the console's sound plays, known or not.
// Closing the console, and so ending the suspension, is the frontend's part.
void EnterCheat(Game& game, std::string_view text);

}  // namespace tessaly
