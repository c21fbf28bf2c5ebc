// Passages: the player is sent to the matching passage of another board.
#include "display/status_line.h"
#include "format/catalogue.h"
#include "rules/destination.h"
#include "rules/touch_rules.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

// Where the player arrives: the last passage of the same colour in row order.
void PlaceArrival(Game& game, int destination, std::uint8_t colour) {
  Board& there = game.board(destination);
  Creature& arriving = game.creature(destination, 1);
  there.EnterX = arriving.Xloc;
  there.EnterY = arriving.Yloc;
  for (int y = 1; y <= kPlayHeight; ++y) {
    for (int x = 1; x <= kPlayWidth; ++x) {
      if (there.ElementGrid(x, y) != kPassage || there.ColorGrid(x, y) != colour) continue;
      there.EnterX = static_cast<std::uint8_t>(x);
      there.EnterY = static_cast<std::uint8_t>(y);
      arriving.Xloc = there.EnterX;
      arriving.Yloc = there.EnterY;
    }
  }
}

}  // namespace

int PassageTouched(Game& game, int board, int passageSlot) {
  PlaySFX(game, '[');
  const Creature& passage = game.creature(board, passageSlot);
  const int destination = passage.P3 + 1;
  if (!ReadyDestination(game, destination)) return kCancelled;
  game.state.PendingBoard = static_cast<std::int16_t>(destination);
  PlaceArrival(game, destination, game.board(board).ColorGrid(passage.Xloc, passage.Yloc));
  game.state.Running = false;
  DrawStatusLine(game);
  return kCancelled;
}

}  // namespace tessaly
