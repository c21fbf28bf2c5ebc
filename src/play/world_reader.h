// Reading world files and saved games.
#pragma once

#include <string>

namespace tessaly {

struct Game;

// Loads a world or saved game. On success the world is replaced, its title board is shown
// and the main loop is entered (the frontend's passes run from then on); returns true.
// A file that cannot be read or is not a world is refused with a "File Error" box and
// leaves everything as it was; returns false. An empty path does nothing.
bool LoadWorld(Game& game, const std::string& path);

}  // namespace tessaly
