// Which tiles a mover may enter, and pushing.
#include "rules/passability.h"

#include "display/board_view.h"
#include "format/catalogue.h"
#include "rules/movement.h"
#include "state/game.h"

namespace tessaly {

namespace {

bool IsPushedAlong(int element) {
  return element == kBoulder || element == kSliderNS || element == kSliderEW;
}

bool IsItemMover(int mover) {
  switch (mover) {
    case kAmmo:
    case kTorch:
    case kGem:
    case kKey:
    case kBomb:
    case kEnergizer:
    case kBoulder:
    case kSliderNS:
    case kSliderEW:
      return true;
    default:
      return false;
  }
}

// Element e of the tile, for a mover that is not an item.
bool FreeFor(int mover, int e) {
  switch (mover) {
    case kPlayer:
      return e == kEmpty || e == kFake || e == 1;
    case kStar:
      return e == kEmpty || e == kWater || e == kBreakable || e == kFake;
    case kBullet:
      // Breakable walls stop bullets, so that the bullet breaks them.
      return e == kEmpty || e == kWater || e == kFake;
    case kShark:
      return e == kWater;
    default:
      return e == kEmpty || e == kFake;
  }
}

}  // namespace

int CanMoveTo(Game& game, int x, int y, int mover, int board, int direction) {
  if (!IsBoardNumber(board) || x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return -1;
  const int e = game.board(board).ElementGrid(x, y);
  if (!IsItemMover(mover)) return FreeFor(mover, e) ? 0 : -1;
  if (e == kEmpty) return 0;
  if (IsPushedAlong(e) && direction >= kNorth && direction <= kWest) {
    const Step step = StepOfDirection(direction);
    return CanMoveTo(game, x + step.dx, y + step.dy, mover, board, direction);
  }
  return -1;
}

bool PushAhead(Game& game, int mover, int target) {
  const int board = game.state.CurrentBoard;
  Creature& m = game.creature(board, mover);
  Board& tiles = game.board(board);

  if (target != 0) {
    Creature& t = game.creature(board, target);
    const int bx = 2 * t.Xloc - m.Xloc;
    const int by = 2 * t.Yloc - m.Yloc;
    if (CanMoveTo(game, bx, by, 1, board, 0) != 0) return false;
    t.NewXloc = static_cast<std::uint8_t>(bx);
    t.NewYloc = static_cast<std::uint8_t>(by);
    MoveCreature(game, target);
    return true;
  }

  // A plain item tile slides one tile on; the mover takes the freed tile next turn.
  const int tx = m.NewXloc;
  const int ty = m.NewYloc;
  const int bx = 2 * tx - m.Xloc;
  const int by = 2 * ty - m.Yloc;
  if (!InPlayArea(tx, ty)) return false;
  if (CanMoveTo(game, bx, by, tiles.ElementGrid(tx, ty), board, 0) == 0) {
    tiles.ElementGrid(bx, by) = tiles.ElementGrid(tx, ty);
    tiles.ColorGrid(bx, by) = tiles.ColorGrid(tx, ty);
    tiles.ElementGrid(tx, ty) = kEmpty;
    MarkTile(game, board, tx, ty);
    MarkTile(game, board, bx, by);
  }
  return false;
}

}  // namespace tessaly
