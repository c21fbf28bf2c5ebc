// Labels inside programs and the messages that move objects to them.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

void JumpToLabel(Game& game, int board, int slot, std::string_view label);
void SendLabel(Game& game, std::string_view text, int sender);

}  // namespace tessaly
