// The one way to change the program of a creature in a game: the program index learns of
// every write, even one that leaves the text's buffer and length as they were.
#pragma once

#include <string>

#include "state/game.h"

namespace tessaly {

// Calls `change(code)` on the program of `slot` on `board`, then moves the slot's revision
// on. Whatever the board: a write elsewhere costs at most one index made again.
template <class Change>
void ChangeProgram(Game& game, int board, int slot, Change change) {
  std::string& code = game.creature(board, slot).Code;
  change(code);
  game.programIndex.SlotChanged(slot);
}

}  // namespace tessaly
