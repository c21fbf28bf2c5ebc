// One game tick: keys, the scroll window, the command keys, the creatures of the current
// board, the tile map, the energizer, a pending board change and the redraw.
#pragma once

namespace tessaly {

struct Game;

void GameTick(Game& game);
// Enters the board the state says is pending, if it is another board of the world, as the
// end of a tick does.
void ChangeBoard(Game& game);

}  // namespace tessaly
