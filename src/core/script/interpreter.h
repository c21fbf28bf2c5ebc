#pragma once

namespace tessaly {

struct Game;

// Runs a few lines of the program of a creature of the current board.
void RunObjectScript(Game& game, int slot);

}  // namespace tessaly
