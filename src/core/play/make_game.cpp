#include "play/make_game.h"

#include "script/interpreter.h"

namespace tessaly {

std::unique_ptr<Game> MakeGame(Seams seams) {
  auto game = std::make_unique<Game>(seams, &RunObjectScript);
  game->DrawnElement.Fill(255);
  game->screen.palette = kPalette;
  // Every game can draw from the start: the built-in sheet is always there.
  LoadGlyphs(game->screen, BuiltInGlyphSheet());
  return game;
}

}  // namespace tessaly
