// The boards of the demo world, laid out in a game's records.
#pragma once

#include "world/game.h"

namespace tessaly {

inline constexpr int kDemoBoards = 3;

// Fills boards 1..kDemoBoards of the game and the header's world fields.
void BuildDemoWorld(Game& game);

}  // namespace tessaly
