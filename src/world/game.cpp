#include "world/game.h"

namespace tessaly {

std::unique_ptr<Game> MakeGame(Seams seams) {
  auto game = std::make_unique<Game>(seams);
  game->DrawnElement.Fill(255);
  game->screen.palette = kPalette;
  return game;
}

}  // namespace tessaly
