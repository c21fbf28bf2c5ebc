// The board an edge or a passage leads to.
#include "elements/destination.h"

#include "world/game.h"
#include "world/world_reader.h"

namespace tessaly {

bool ReadyDestination(Game& game, int b) {
  if (!BoardExists(game, b)) return false;
  if (!game.board(b).Loaded) DecodeBoard(game, b);
  return true;
}

}  // namespace tessaly
