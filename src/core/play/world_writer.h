// Writing the running game as a saved game.
#pragma once

#include <optional>
#include <string>

#include "play/safe_files.h"

namespace tessaly {

struct Game;

// Writes the saved game to path. Returns nothing on success, otherwise a text naming the
// path and the reason; the file at path is then exactly as it was before.
std::optional<std::string> WriteSavedGame(const Game& game, const std::string& path);

}  // namespace tessaly
