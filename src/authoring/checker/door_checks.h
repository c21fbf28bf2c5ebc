// The check of doors: a door opens with a key of its colour, which the world must hold
// somewhere or a program must make.
#pragma once

#include <vector>

#include "checker/board_programs.h"
#include "checker/finding.h"

namespace tessaly {

void CheckDoors(const Game& game, const std::vector<BoardPrograms>& boards,
                std::vector<Finding>& findings);

}  // namespace tessaly
