// The checks of one object's or scroll's program: what its lines would do in play.
#pragma once

#include <vector>

#include "checker/board_programs.h"
#include "checker/finding.h"

namespace tessaly {

// Checks the program of `slot` on the board. `sharedBy` counts the other creatures of the
// board that hold the same program, whose findings these are too.
void CheckProgram(const BoardPrograms& board, int slot, int sharedBy, const WorldFacts& facts,
                  std::vector<Finding>& findings);

}  // namespace tessaly
