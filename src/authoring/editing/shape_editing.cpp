#include "editing/shape_editing.h"

#include <algorithm>
#include <cstdlib>

#include "editing/document_change.h"
#include "editing/tile_plotting.h"
#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

// Re-plotting a tile with what it shows would only replace its creature with a new one.
bool Shows(const WorldDocument& document, int board, int x, int y, const TileContent& content) {
  if (content.creature) return false;
  const Board& b = document.game().board(board);
  return b.ElementGrid(x, y) == content.element && b.ColorGrid(x, y) == content.color;
}

std::vector<TilePlace> ToDraw(const WorldDocument& document, int board,
                              const std::vector<TilePlace>& tiles, const TileContent& content) {
  std::vector<TilePlace> kept;
  kept.reserve(tiles.size());
  for (const auto& [x, y] : tiles)
    if (InPlayArea(x, y) && SlotAt(document, board, x, y) != 1 &&
        !Shows(document, board, x, y, content))
      kept.push_back({x, y});
  return kept;
}

// Every tile in one change, the limits checked once: the path taken by any shape that fits.
Status PutAll(WorldDocument& document, int board, const std::vector<TilePlace>& tiles,
              const TileContent& content, const std::string& label) {
  DocumentChange change(document, label);
  for (const auto& [x, y] : tiles)
    if (Status done = PutTile(change, board, x, y, content); !done) return done;
  return change.CheckLimits(board);
}

}  // namespace

std::vector<TilePlace> RectangleTiles(Area area, bool filled) {
  std::vector<TilePlace> tiles;
  const int right = area.x + area.width - 1;
  const int bottom = area.y + area.height - 1;
  for (int y = area.y; y <= bottom; ++y)
    for (int x = area.x; x <= right; ++x)
      if (filled || y == area.y || y == bottom || x == area.x || x == right)
        tiles.push_back({x, y});
  return tiles;
}

std::vector<TilePlace> LineTiles(int x0, int y0, int x1, int y1) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  std::vector<TilePlace> tiles;
  tiles.reserve(steps + 1);
  if (steps == 0) return {{x0, y0}};
  // Rounded to the nearest tile, halves upwards, so a line is the same drawn from either end.
  const auto along = [steps](int from, int to, int i) {
    const int twice = 2 * steps * from + 2 * (to - from) * i + steps;
    const int whole = twice / (2 * steps);
    return twice % (2 * steps) < 0 ? whole - 1 : whole;
  };
  for (int i = 0; i <= steps; ++i) tiles.push_back({along(x0, x1, i), along(y0, y1, i)});
  return tiles;
}

Status PlotTiles(WorldDocument& document, int board, const std::vector<TilePlace>& tiles,
                 const TileContent& content, const std::string& label) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  if (content.element == kPlayer) return Failure{"a board has one player: place it with a plot"};
  const std::vector<TilePlace> drawn = ToDraw(document, board, tiles, content);
  // One step whether the shape fits whole or only in part.
  StepGroup step(document, label);
  const Status whole = PutAll(document, board, drawn, content, label);
  if (whole) return whole;
  // Past a limit: tile by tile up to the first one that does not fit, as a stroke goes.
  for (const auto& [x, y] : drawn)
    if (Status done = Plot(document, board, x, y, content); !done) return done;
  return whole;
}

Status PlotRectangle(WorldDocument& document, int board, Area area, bool filled,
                     const TileContent& content) {
  return PlotTiles(document, board, RectangleTiles(area, filled), content,
                   filled ? "Filled rectangle" : "Rectangle");
}

Status PlotLine(WorldDocument& document, int board, int x0, int y0, int x1, int y1,
                const TileContent& content) {
  return PlotTiles(document, board, LineTiles(x0, y0, x1, y1), content, "Line");
}

}  // namespace tessaly::editing
