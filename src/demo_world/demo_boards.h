// The boards of the demo world, laid out in a game's records.
#pragma once

#include "state/game.h"

namespace tessaly {

inline constexpr int kDemoBoards = 3;
inline constexpr int kStressBoards = 2;

// Fills boards 1..kDemoBoards of the game and the header's world fields.
void BuildDemoWorld(Game& game);
// A title board and one board with all 255 slots in use, most of them shooting: the
// crowded world for soak runs and fault tests.
void BuildStressWorld(Game& game);

}  // namespace tessaly
