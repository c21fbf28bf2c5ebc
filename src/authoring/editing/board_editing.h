// The world's boards: adding, copying, deleting, reordering, and each board's information.
#pragma once

#include <string>

#include "editing/tile_editing.h"

namespace tessaly::editing {

// A world holds at most this many boards.
int MostBoards();

// A new empty board with the player in its middle, after the last one; refused past the
// most boards.
Status AddBoard(WorldDocument& document, const std::string& name);
// A copy of the board after the last one.
Status CopyBoard(WorldDocument& document, int board);
// Removes a board (never the title board, nor the last one besides it); the boards after it
// move up one, and exits and passages that led to it (`WaysInto`) lead nowhere (a passage
// then leads to the title board); the start board follows, or becomes the first board after
// the title.
Status DeleteBoard(WorldDocument& document, int board);
// Why DeleteBoard would refuse, before asking the author about it.
Status CheckDeletion(const WorldDocument& document, int board);
// Moves a board to place `to` (the title board stays first); every exit, passage and the
// start board follow the boards they named.
Status MoveBoard(WorldDocument& document, int from, int to);

struct BoardInfo {
  std::string name;  // at most 33 characters are kept
  // Boards reached by leaving the play area on that side, 0 for none.
  int exitNorth = 0;
  int exitSouth = 0;
  int exitWest = 0;
  int exitEast = 0;
  bool dark = false;
  std::string message;  // at most 42 characters are kept
  bool operator==(const BoardInfo&) const = default;
};
BoardInfo InfoOf(const WorldDocument& document, int board);
// Refused when an exit names no board of the world or the title board.
Status SetBoardInfo(WorldDocument& document, int board, const BoardInfo& info);

// Creatures on the board, the player's included: at most 255.
int CreatureCount(const WorldDocument& document, int board);
int MostCreatures();
// The size of the board's record in the world file, against its limit.
long EncodedSize(const WorldDocument& document, int board);
long SizeLimit();

}  // namespace tessaly::editing
