// What happens when a creature steps onto an occupied tile.
#pragma once

namespace tessaly {

struct Game;

// 0: the step may proceed; -1: it is cancelled.
int TouchTile(Game& game, int board, int slot);
int SideRicochet(Game& game, int x, int y, int direction);
[[nodiscard]] bool UseTransporter(Game& game, int transporterSlot);

}  // namespace tessaly
