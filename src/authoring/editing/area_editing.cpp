/*
 * Copies, empties and fills rectangles of tiles on one board, with a clip holding the tiles in
 * between. An area is first trimmed to the play area, then read into a clip; cutting empties it,
 * and moving also writes the clip at the target. Each edit checks the board before it opens a
 * DocumentChange, and the helpers work through that change and hand back the first failure. Both
 * helpers pass over the tile of slot 1, so a move has to place the player itself, between clearing
 * and putting.
 */
#include "editing/area_editing.h"

#include <algorithm>

#include "editing/document_change.h"
#include "editing/element_defaults.h"
#include "editing/tile_plotting.h"
#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

// The part of the area inside the play area; empty when none is.
Area InPlay(Area area) {
  // Both edges are inclusive: x = -1 with width 4 covers -1..2 and comes out as x = 1, width 2.
  const int left = std::max(area.x, 1);
  const int top = std::max(area.y, 1);
  const int right = std::min(area.x + area.width - 1, kPlayWidth);
  const int bottom = std::min(area.y + area.height - 1, kPlayHeight);
  if (right < left || bottom < top) return Area{left, top, 0, 0};
  return Area{left, top, right - left + 1, bottom - top + 1};
}

// Stands in for the player's tile in a clip. It is not a kPlayer tile, so PutClip does put it down
// and empties the tile it lands on.
const TileContent kEmptyTile{kEmpty, 0, std::nullopt};

bool IsPlayerAt(const WorldDocument& document, int board, int x, int y) {
  return SlotAt(document, board, x, y) == 1;
}

Status ClearArea(DocumentChange& change, int board, Area area) {
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      if (!IsPlayerAt(change.document, board, x, y))
        if (Status done = EmptyTile(change, board, x, y); !done) return done;
  return {};
}

// The clip on (x, y), each tile that falls on the board and not on the player.
Status PutClip(DocumentChange& change, int board, int x, int y, const Clip& clip) {
  for (int dy = 0; dy < clip.height; ++dy) {
    for (int dx = 0; dx < clip.width; ++dx) {
      const TileContent& tile = clip.at(dx, dy);
      if (!InPlayArea(x + dx, y + dy) || tile.element == kPlayer) continue;
      // Asked afresh for each tile, because a move has already put the player on its new tile by
      // now.
      if (IsPlayerAt(change.document, board, x + dx, y + dy)) continue;
      if (Status done = PutTile(change, board, x + dx, y + dy, tile); !done) return done;
    }
  }
  return {};
}

}  // namespace

Clip CopyArea(const WorldDocument& document, int board, Area area) {
  Clip clip;
  if (!document.IsBoard(board)) return clip;
  area = InPlay(area);
  clip.width = area.width;
  clip.height = area.height;
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      clip.tiles.push_back(IsPlayerAt(document, board, x, y) ? kEmptyTile
                                                             : TileAt(document, board, x, y));
  return clip;
}

Status CutArea(WorldDocument& document, int board, Area area, Clip& out) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  // Taken before the clearing, which would leave only empty tiles to copy. `out` is set last, so a
  // failed cut leaves the caller's old clip alone.
  Clip clip = CopyArea(document, board, area);
  DocumentChange change(document, "Cut");
  if (Status done = ClearArea(change, board, InPlay(area)); !done) return done;
  out = std::move(clip);
  return {};
}

Status PasteArea(WorldDocument& document, int board, int x, int y, const Clip& clip) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  // Clip::at indexes without a bounds check, so the count must match. The width is tested too
  // because two negative sizes multiply to a plausible count: -2 x -3 gives 6.
  if (clip.tiles.size() != static_cast<std::size_t>(clip.width * clip.height) || clip.width < 0)
    return Failure{"the clip is damaged"};
  DocumentChange change(document, "Paste");
  if (Status done = PutClip(change, board, x, y, clip); !done) return done;
  return change.CheckLimits(board);
}

Status MoveArea(WorldDocument& document, int board, Area area, int toX, int toY) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  area = InPlay(area);
  // The whole clip is taken before anything is cleared or put, so the target may overlap the
  // source.
  const Clip clip = CopyArea(document, board, area);
  const Creature& player = document.game().creature(board, 1);
  const bool playerInside = !player.Dead && player.Xloc >= area.x &&
                            player.Xloc < area.x + area.width && player.Yloc >= area.y &&
                            player.Yloc < area.y + area.height;
  // The player keeps its offset from the trimmed corner: at (5, 4) in an area from (3, 2) moved to
  // (10, 8), it lands on (12, 10). Worked out now, since `player` refers to the live creature that
  // is about to move.
  const int playerX = player.Xloc + toX - area.x;
  const int playerY = player.Yloc + toY - area.y;
  if (playerInside && !InPlayArea(playerX, playerY))
    return Failure{"the player would leave the board: move the area less far"};
  DocumentChange change(document, "Move");
  if (Status done = ClearArea(change, board, area); !done) return done;
  // Must come before PutClip: the clip has an empty tile at the player's place, and PutClip passes
  // over it only once slot 1 stands there.
  if (playerInside) {
    const std::uint8_t colour = document.game().board(board).ColorGrid(player.Xloc, player.Yloc);
    if (Status done = PutTile(change, board, playerX, playerY, TileContent{kPlayer, colour, {}});
        !done)
      return done;
  }
  if (Status done = PutClip(change, board, toX, toY, clip); !done) return done;
  return change.CheckLimits(board);
}

}  // namespace tessaly::editing
