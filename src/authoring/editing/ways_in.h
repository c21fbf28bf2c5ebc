// The ways into a board from the others: what deleting it would cut off.
#pragma once

#include <string>
#include <vector>

#include "editing/world_document.h"

namespace tessaly::editing {

// An exit of another board that leads to the board, or a passage that does.
struct WayIn {
  int board = 0;  // the board it is on
  int slot = 0;   // the passage's creature slot; 0 for an exit
  // The exit's side ("north", "south", "west", "east"), or the passage's tile.
  std::string side;
  int x = 0;
  int y = 0;
  bool operator==(const WayIn&) const = default;
};

// The exits and passages of the other boards that lead to `board`, board by board, the
// exits of each before its passages. Deleting the board leaves those exits leading nowhere
// and sends those passages to the title board.
std::vector<WayIn> WaysInto(const WorldDocument& document, int board);

// `the east exit of board 2 "Hall"`, `the passage at (20, 3) on board 4 "Attic"`; board
// names are the world's own bytes.
std::string WayInText(const WorldDocument& document, const WayIn& way);

}  // namespace tessaly::editing
