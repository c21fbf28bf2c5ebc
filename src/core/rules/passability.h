// Which tiles a mover may enter, and pushing.
#pragma once

namespace tessaly {

struct Game;

// 0 when tile (x, y) of board is free for the mover, -1 when blocked.
int CanMoveTo(Game& game, int x, int y, int mover, int board, int direction);
// True when the mover may now step onto its target tile.
[[nodiscard]] bool PushAhead(Game& game, int mover, int target);

}  // namespace tessaly
