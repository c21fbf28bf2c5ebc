// Shapes drawn with the pattern: rectangles, outlined or filled, and straight lines.
#pragma once

#include <utility>
#include <vector>

#include "editing/area_editing.h"

namespace tessaly::editing {

using TilePlace = std::pair<int, int>;

// The tiles of a rectangle's outline, or of all of it, row by row.
std::vector<TilePlace> RectangleTiles(Area area, bool filled);
// The tiles of the straight line from one end to the other, both included, each touching
// the one before it by a side or a corner.
std::vector<TilePlace> LineTiles(int x0, int y0, int x1, int y1);

// Plots the pattern on every tile of the shape inside the play area, as one step. The
// player's tile and tiles that already show the pattern are left as they are. At a limit
// of the format the shape stops where a stroke would: what fits is drawn, and the refusal
// says why.
Status PlotRectangle(WorldDocument& document, int board, Area area, bool filled,
                     const TileContent& content);
Status PlotLine(WorldDocument& document, int board, int x0, int y0, int x1, int y1,
                const TileContent& content);
// The same for any tiles, under the step's `label`.
Status PlotTiles(WorldDocument& document, int board, const std::vector<TilePlace>& tiles,
                 const TileContent& content, const std::string& label);

}  // namespace tessaly::editing
