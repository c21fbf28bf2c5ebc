// The scroll window over the middle of the board.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

// Draws or redraws the window; an empty text means the stored one.
void ShowTextWindow(Game& game, std::string_view text, int firstLine);

}  // namespace tessaly
