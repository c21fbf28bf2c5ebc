// The cheat console's commands: inventory top-ups and clearing the tiles beside the player.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

// Runs one typed command in any letter case; anything unknown does nothing.
void RunCheat(Game& game, std::string_view text);

}  // namespace tessaly
