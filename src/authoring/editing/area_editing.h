// Rectangles of tiles: copying, cutting, pasting and moving them with their creatures.
#pragma once

#include <vector>

#include "editing/tile_editing.h"

namespace tessaly::editing {

// Tiles x .. x + width - 1, y .. y + height - 1; the part outside the play area is left out.
struct Area {
  int x = 1;
  int y = 1;
  int width = 0;
  int height = 0;
};

// Tiles row by row, width x height of them.
struct Clip {
  int width = 0;
  int height = 0;
  std::vector<TileContent> tiles;
  const TileContent& at(int dx, int dy) const { return tiles[dy * width + dx]; }
};

// The area's tiles; the player's tile is copied as empty (a board has one player).
Clip CopyArea(const WorldDocument& document, int board, Area area);
// Copies the area into `out` and clears it (the player stays); one step.
Status CutArea(WorldDocument& document, int board, Area area, Clip& out);
// Puts the clip with its top left corner on (x, y), cut by the play area's edge; the
// player's tile is left as it is. One step, refused whole when a limit would be passed.
Status PasteArea(WorldDocument& document, int board, int x, int y, const Clip& clip);
// Moves the area's tiles so that its top left corner lands on (toX, toY), leaving empty
// tiles behind; the player moves with them when it is inside. One step.
Status MoveArea(WorldDocument& document, int board, Area area, int toX, int toY);

}  // namespace tessaly::editing
