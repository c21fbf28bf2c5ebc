// Writing the running game as a saved game.
#pragma once

#include <string>

#include "format/result.h"

namespace tessaly {

struct Game;

// Writes the saved game to path. A failure's reason names the path and why; the file at
// path is then exactly as it was before.
Status WriteSavedGame(const Game& game, const std::string& path);

}  // namespace tessaly
