// The creature step of a game tick: every due creature of the current board acts, and dead
// ones are taken off the board.
#pragma once

namespace tessaly {

struct Game;

void RunCreatures(Game& game);

}  // namespace tessaly
