#include "state/game.h"

namespace tessaly {

void Game::TakeState(const PlayState& taken) {
  static_cast<PlayState&>(*this) = taken;
  StateReplaced();
}

void Game::StateReplaced() {
  // The programs are others now; the revisions of their slots say nothing of them.
  programIndex.Changed();
  // A tile this game drew shows its own state: two tiles alike in element and colour can
  // still look different (an object's character, a dark room).
  DrawnElement.Fill(255);
  // A tick under an open window draws neither the board nor the status line, but it
  // paints a pending status line as it ends.
  statusLinePending = true;
}

void Game::CopyStateOf(const Game& other) {
  TakeState(other);
  // The screen is drawn lazily: it shows what was drawn since each tile last changed, and
  // nothing under an open window. Only a copy of the picture, with the caches that say
  // what it shows, gives the very same frames.
  screen.FrameAll = other.screen.FrameAll;
  screen.FrameBlinkOff = other.screen.FrameBlinkOff;
  screen.statusRowTouched = other.screen.statusRowTouched;
  screen.statusCells = other.screen.statusCells;
  DrawnElement = other.DrawnElement;
  DrawnColor = other.DrawnColor;
  statusShown = other.statusShown;
  statusLinePending = other.statusLinePending;
}

}  // namespace tessaly
