// Putting content on one tile inside a change, without its checks of the limits: the
// drawing functions share it.
#pragma once

#include "editing/document_change.h"

namespace tessaly::editing {

// The tile keeps `content`; its old creature goes (the player's tile is refused).
Status PutTile(DocumentChange& change, int b, int x, int y, const TileContent& content);
// Empties the tile; refused on the player's tile.
Status EmptyTile(DocumentChange& change, int b, int x, int y);

}  // namespace tessaly::editing
