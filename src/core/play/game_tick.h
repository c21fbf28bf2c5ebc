// One game tick: keys, the scroll window, the command keys, the creatures of the current
// board, the tile map, the energizer, a pending board change and the redraw.
#pragma once

namespace tessaly {

struct Game;

void GameTick(Game& game);

}  // namespace tessaly
