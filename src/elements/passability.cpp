// Placeholder: empty and fake tiles are free for everyone.
#include "elements/passability.h"

#include "world/game.h"

namespace tessaly {

int CanMoveTo(Game& game, int x, int y, int, int board, int) {
  if (!IsBoardNumber(board) || x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return -1;
  const int e = game.board(board).ElementGrid(x, y);
  return (e == 0 || e == 27) ? 0 : -1;
}
bool PushAhead(Game&, int, int) { return false; }

}  // namespace tessaly
