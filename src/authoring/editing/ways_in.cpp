/*
 * Searches the other boards for exits and passages that lead to a given board, and words each one
 * for display. WaysInto reads the boards' exit fields and then their creature slots, and WayInText
 * turns a WayIn into a phrase using the document's current board names.
 */
#include "editing/ways_in.h"

#include <array>
#include <utility>

#include "format/catalogue.h"

namespace tessaly::editing {

std::vector<WayIn> WaysInto(const WorldDocument& document, int board) {
  std::vector<WayIn> ways;
  if (!document.IsBoard(board)) return ways;
  const Game& game = document.game();
  for (int b = 1; b <= document.BoardCount(); ++b) {
    // The board's own ways go with it.
    if (b == board) continue;
    const Board& from = game.boards[b - 1];
    const std::array<std::pair<std::int16_t, const char*>, 4> exits = {{{from.ExitNorth, "north"},
                                                                        {from.ExitSouth, "south"},
                                                                        {from.ExitWest, "west"},
                                                                        {from.ExitEast, "east"}}};
    // An exit that holds 1 leads nowhere, never to the title board.
    for (const auto& [exit, side] : exits)
      if (exit == board && board > 1) ways.push_back({b, 0, side, 0, 0});
    for (int s = 1; s <= kSlotCount; ++s) {
      const Creature& c = game.creatures[b - 1][s - 1];
      // P3 counts boards from 0, so a P3 of 4 leads to board 5. Unlike an exit, a passage can lead
      // to the title board, with P3 0.
      if (!c.Dead && c.ID == kPassage && c.P3 + 1 == board)
        ways.push_back({b, s, "", c.Xloc, c.Yloc});
    }
  }
  return ways;
}

std::string WayInText(const WorldDocument& document, const WayIn& way) {
  // The way's board is used as an index unchecked, so it must still exist in this document.
  const std::string board = "board " + std::to_string(way.board) + " \"" +
                            document.game().boards[way.board - 1].BoardName + "\"";
  if (way.slot == 0) return "the " + way.side + " exit of " + board;
  return "the passage at (" + std::to_string(way.x) + ", " + std::to_string(way.y) + ") on " +
         board;
}

}  // namespace tessaly::editing
