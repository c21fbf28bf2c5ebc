// Opening a file the way desktop users do: named on the command line or dropped on the
// window.
#pragma once

#include <string>

namespace tessaly {

struct Game;

// A name ending in ".sav" (any letter case) is a saved game.
bool IsSavedGamePath(const std::string& path);
// A saved game is restored and played at once; anything else is loaded as a world.
// Returns true when it loaded.
bool OpenFromDesktop(Game& game, const std::string& path);

}  // namespace tessaly
