// Labels inside programs.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

void JumpToLabel(Game& game, int board, int slot, std::string_view label);

}  // namespace tessaly
