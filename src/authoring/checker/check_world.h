// The world checker: what would go wrong in play, found in a world's records before a
// player meets it.
#pragma once

#include <vector>

#include "checker/finding.h"

namespace tessaly {

struct Game;

// Checks the world loaded into the game, decoding every board of its file first. The
// findings come in the order of their places: the world, then board by board, slot by slot
// and line by line.
[[nodiscard]] std::vector<Finding> CheckWorld(Game& game);

}  // namespace tessaly
