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
// Fills board b, its creatures and its tile map from the open world file.
void DecodeBoard(Game& game, int b);
// A restored game takes over the counters and keys kept in the saved game's header; a file
// without the saved-game mark leaves them as they are.
void TakeOverSavedCounters(Game& game);
// Board b is a board of the loaded world: its record has bytes in the file.
bool BoardExists(const Game& game, int b);

}  // namespace tessaly
