#pragma once

namespace tessaly {

struct Game;

// Carries out the step a creature of the current board asked for.
void MoveCreature(Game& game, int slot);

}  // namespace tessaly
