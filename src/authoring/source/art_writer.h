// A board's play area written as character art with its legend.
#pragma once

#include <string>

#include "format/records.h"

namespace tessaly::authoring {

struct WrittenArt {
  std::string rows;    // the rows; blanks at their ends and blank rows at the end left out
  std::string legend;  // one line an entry: "X" = "tile words"
};

// Each different tile gets a character, where it can the glyph the screen shows for it,
// so the art looks like the board.
WrittenArt WriteTileArt(const Board& board);

}  // namespace tessaly::authoring
