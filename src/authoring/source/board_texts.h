// Runs of text on a board: a source writes them as [[text]] tables, a colour and the
// characters at a place, drawn over the tile art, instead of a legend entry a letter.
#pragma once

#include <string>
#include <vector>

#include "format/records.h"
#include "source/source_fields.h"

namespace tessaly::authoring {

// Draws each [[text]] table of the board over its tiles: `at = [x, y]`, `colour`, `text`.
// Each character is a text tile of that colour showing it, blanks included; each further
// line of the text goes on the row below, from the same x.
void ReadBoardTexts(const Fields& board, Board& out);

// A run of two or more text tiles of one colour side by side in a row, as decompile writes
// them; a lone text tile is left to the art and its legend.
struct TextRun {
  int x = 0;
  int y = 0;
  int element = 0;     // the text element: its colour
  std::string glyphs;  // the bytes the tiles show, from x on
};

// The board's runs, row by row from the top, left to right.
std::vector<TextRun> TextRuns(const Board& board);

// The colour word of a text element, as `colour` writes it: "yellow".
std::string TextColourWord(int element);

}  // namespace tessaly::authoring
