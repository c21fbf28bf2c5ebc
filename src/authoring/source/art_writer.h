// A board's play area written as character art with its legend.
#pragma once

#include <string>

#include "format/records.h"
#include "source/board_texts.h"

namespace tessaly::authoring {

struct WrittenArt {
  std::string rows;    // the rows; blanks at their ends and blank rows at the end left out
  std::string legend;  // one line an entry: "X" = "tile words"
};

// Each different tile gets a character, where it can the glyph the screen shows for it,
// so the art looks like the board. The tiles of `runs`, which a source writes as texts
// drawn over the art, are blanks.
WrittenArt WriteTileArt(const Board& board, const std::vector<TextRun>& runs = {});

}  // namespace tessaly::authoring
