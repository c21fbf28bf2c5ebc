// The checks of the world's boards: where exits and passages lead, which boards can be
// reached, whether play can start and arrive on them, whether each board can be saved, and
// programs that never run.
#pragma once

#include <vector>

#include "checker/finding.h"
#include "state/game.h"

namespace tessaly {

// `boards` are the decoded boards of the world, in order.
void CheckBoards(const Game& game, const std::vector<int>& boards, std::vector<Finding>& findings);

}  // namespace tessaly
