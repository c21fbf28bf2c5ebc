// Finding and replacing text across a world: every program (a program shared by several
// creatures once) and every board text (a row of text tiles).
#pragma once

#include <string>
#include <vector>

#include "editing/tile_editing.h"

namespace tessaly::editing {

struct TextMatch {
  int board = 0;
  // The creature whose program holds it (the first of those sharing it); 0 for a board
  // text, whose line is the row (y) and column the tile (x) where the match starts.
  int slot = 0;
  int line = 0;          // from 0 in a program
  int column = 0;        // from 0 in a program's line
  std::string lineText;  // the whole line, or the board text's run of tiles
  bool operator==(const TextMatch&) const = default;
};

struct TextQuery {
  std::string text;
  bool matchCase = false;  // the programs' words are read without regard to case
};

// Every match, by board, then programs by slot, then board texts by row.
std::vector<TextMatch> FindText(const WorldDocument& document, const TextQuery& query);

// Replaces the one match (which FindText gave) by `with`; a program changes together with
// those sharing it. A board text keeps its place: a shorter one leaves empty tiles at its
// end, a longer one takes only empty tiles after it. One step, within the board's limits.
Status ReplaceMatch(WorldDocument& document, const TextMatch& match, const TextQuery& query,
                    const std::string& with);
// Replaces every match as one step; at a board past its limits it stops, that board left
// as it was, and says why.
Status ReplaceAll(WorldDocument& document, const TextQuery& query, const std::string& with);

// The "@name" lines the replacement would change whose names other programs of the same
// board send to ("#send door:open", "door:open"), as "@door"; none to worry about.
std::vector<std::string> SentNamesChanged(const WorldDocument& document, const TextQuery& query,
                                          const std::string& with,
                                          const std::vector<TextMatch>& changed);

}  // namespace tessaly::editing
