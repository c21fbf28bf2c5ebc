// The command keys of a game tick: sound, cheat console, debug menu, load, play, pause,
// speed and quit.
#pragma once

namespace tessaly {

struct Game;

// Handles the command keys in their fixed order. Returns false when the rest of the tick
// must not run: a world was loaded, or the program was asked to end.
[[nodiscard]] bool HandleCommandKeys(Game& game);

}  // namespace tessaly
