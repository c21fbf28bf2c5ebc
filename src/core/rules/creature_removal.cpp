// Taking creatures off the current board and keeping its tile-to-creature map true.
#include "rules/creature_removal.h"

#include "display/board_view.h"
#include "format/catalogue.h"
#include "state/game.h"

namespace tessaly {

void RemoveDeadCreature(Game& game, int slot) {
  const int b = game.state.CurrentBoard;
  Board& board = game.board(b);
  Creature& c = game.creature(b, slot);
  const int x = c.Xloc, y = c.Yloc;
  if (InGrid(x, y)) {
    CreatureMap& at = game.CreatureAt(b);
    if (board.ElementGrid(x, y) == c.ID) {
      board.ElementGrid(x, y) = c.UnderID;
      board.ColorGrid(x, y) = c.UnderColor;
      at.Set(x, y, 0);
    } else if (const int other = at.Get(x, y); other != 0 && other != slot) {
      game.creature(b, other).UnderID = 0;
    }
  }
  c.Xloc = c.Yloc = 0;
  if (InGrid(c.NewXloc, c.NewYloc)) MarkTile(game, b, c.NewXloc, c.NewYloc);
  c.NewXloc = c.NewYloc = 0;
}

void TakeOffBoard(Game& game, int slot) {
  Creature& c = game.creature(game.state.CurrentBoard, slot);
  const int x = c.Xloc, y = c.Yloc;
  c.Dead = true;
  RemoveDeadCreature(game, slot);
  // A creature whose tile did not show its element leaves the tile as it is, and the map
  // must not name it there any longer.
  CreatureMap& at = game.CreatureAt(game.state.CurrentBoard);
  if (at.Get(x, y) == slot) at.Set(x, y, 0);
}

void RebuildCreatureMap(Game& game) {
  const int b = game.state.CurrentBoard;
  CreatureMap& at = game.CreatureAt(b);
  at.ClearPlayArea();
  // Dead slots stand at (0, 0) and so write into that border tile.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Creature& c = game.creature(b, slot);
    // While paused, a creature killed this tick still stands on its tile until its slot
    // acts again; it must not hide the living creature that took the tile.
    if (c.Dead && (c.Xloc != 0 || c.Yloc != 0)) continue;
    at.Set(c.Xloc, c.Yloc, static_cast<std::uint8_t>(slot));
  }
}

}  // namespace tessaly
