// The board an edge or a passage leads to.
#include "rules/destination.h"

#include "codec/board_decoder.h"
#include "state/game.h"

namespace tessaly {

bool ReadyDestination(Game& game, int b) {
  if (!BoardExists(game, b)) return false;
  if (!game.board(b).Loaded) DecodeBoard(game, b);
  return true;
}

}  // namespace tessaly
