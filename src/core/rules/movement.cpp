#include "rules/movement.h"

#include "display/board_view.h"
#include "format/catalogue.h"
#include "rules/passability.h"
#include "rules/touch.h"
#include "state/game.h"

namespace tessaly {

namespace {

// The living creature other than `slot` that has taken tile (x, y) of board b, or 0. A
// board change puts the arriving player on top of whatever stands on its arrival tile.
int TakerOf(Game& game, int b, int x, int y, int slot) {
  const int element = game.board(b).ElementGrid(x, y);
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& other = game.creature(b, s);
    if (s != slot && !other.Dead && other.Xloc == x && other.Yloc == y && other.ID == element)
      return s;
  }
  return 0;
}

// Leaves tile (x, y) with what lay beneath the mover. When another creature has taken the
// tile, that creature keeps the tile and what lay beneath passes to it instead.
void LeaveTile(Game& game, int b, int slot, int x, int y, std::uint8_t under,
               std::uint8_t underColour) {
  Board& board = game.board(b);
  const int taker =
      board.ElementGrid(x, y) == game.creature(b, slot).ID ? 0 : TakerOf(game, b, x, y, slot);
  if (taker == 0) {
    board.ElementGrid(x, y) = under;
    board.ColorGrid(x, y) = underColour;
    return;
  }
  game.creature(b, taker).UnderID = under;
  game.creature(b, taker).UnderColor = underColour;
}

// Moves the creature's element and colour from (x, y) to (nx, ny), keeping what lay
// beneath it; `under` is the element noted before the touch rules ran.
void CarryOut(Game& game, int b, int slot, std::uint8_t under) {
  Creature& c = game.creature(b, slot);
  Board& board = game.board(b);
  const int x = c.Xloc, y = c.Yloc, nx = c.NewXloc, ny = c.NewYloc;
  const std::uint8_t moverColour = board.ColorGrid(x, y);
  const std::uint8_t leftBehind = c.UnderColor;
  LeaveTile(game, b, slot, x, y, under, leftBehind);
  c.UnderID = board.ElementGrid(nx, ny);
  board.ElementGrid(nx, ny) = static_cast<std::uint8_t>(c.ID);
  const std::uint8_t target = board.ColorGrid(nx, ny);
  // The mover's foreground on the background of the tile it enters, without the blink
  // bit; on an empty tile its background is black.
  int background = target / 16;
  if (background > 7) background -= 8;
  if (c.UnderID == 0) background = 0;
  board.ColorGrid(nx, ny) = static_cast<std::uint8_t>(moverColour % 16 + background * 16);
  c.UnderColor = target;
  CreatureMap& at = game.CreatureAt(b);
  if (at.Get(x, y) == slot) at.Set(x, y, 0);
  at.Set(nx, ny, static_cast<std::uint8_t>(slot));
  c.Xloc = static_cast<std::uint8_t>(nx);
  c.Yloc = static_cast<std::uint8_t>(ny);
  MarkTile(game, b, nx, ny);
  MarkTile(game, b, x, y);
}

void MarkInGrid(Game& game, int x, int y) {
  if (InGrid(x, y)) MarkTile(game, game.state.CurrentBoard, x, y);
}

}  // namespace

void MoveCreature(Game& game, int slot) {
  const int b = game.state.CurrentBoard;
  Creature& c = game.creature(b, slot);
  int x = c.Xloc, y = c.Yloc, nx = c.NewXloc, ny = c.NewYloc;
  const std::uint8_t under = c.UnderID;
  if ((x == 0 && y == 0) || (nx == x && ny == y)) return;
  // A target off the grid cannot be entered or touched.
  if (!InGrid(nx, ny) || !InGrid(x, y)) {
    c.NewXloc = c.Xloc;
    c.NewYloc = c.Yloc;
    return;
  }
  // The player may walk onto a fake wall, and touches it on the way for its hint.
  const bool touches = CanMoveTo(game, nx, ny, c.ID, b, 0) != 0 ||
                       (c.ID == kPlayer && game.board(b).ElementGrid(nx, ny) == kFake);
  if (touches && TouchTile(game, b, slot) == -1) {
    c.NewXloc = static_cast<std::uint8_t>(x);
    c.NewYloc = static_cast<std::uint8_t>(y);
  }
  x = c.Xloc, y = c.Yloc, nx = c.NewXloc, ny = c.NewYloc;
  if (c.Dead) return;
  if (game.state.CurrentBoard == b && (nx != x || ny != y) && InGrid(x, y) && InGrid(nx, ny)) {
    CarryOut(game, b, slot, under);
    return;
  }
  MarkInGrid(game, x, y);
  MarkInGrid(game, nx, ny);
}

}  // namespace tessaly
