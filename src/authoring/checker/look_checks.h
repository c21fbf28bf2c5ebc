// The checks of what the screen shows: tiles and objects that show nothing, and a world
// name longer than the title's status line shows.
#pragma once

#include <vector>

#include "checker/finding.h"
#include "state/game.h"

namespace tessaly {

void CheckLooks(const Game& game, const std::vector<int>& boards, std::vector<Finding>& findings);

}  // namespace tessaly
