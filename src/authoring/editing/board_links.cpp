/*
 * Walks the boards in number order and turns each one's exits and live passages into a flat list
 * of links, only reading the document. A target that is no board of the world is still listed,
 * marked as missing.
 */
#include "editing/board_links.h"

#include <map>

#include "format/catalogue.h"

namespace tessaly::editing {

std::vector<BoardLink> BoardLinks(const WorldDocument& document) {
  std::vector<BoardLink> links;
  const Game& game = document.game();
  for (int b = 1; b <= document.BoardCount(); ++b) {
    const Board& board = game.boards[b - 1];
    // An exit to the title board (1) is none.
    const std::pair<LinkKind, int> exits[] = {{LinkKind::kNorth, board.ExitNorth},
                                              {LinkKind::kSouth, board.ExitSouth},
                                              {LinkKind::kWest, board.ExitWest},
                                              {LinkKind::kEast, board.ExitEast}};
    for (const auto& [kind, to] : exits)
      if (to > 1) links.push_back({b, to, kind, 0, !document.IsBoard(to)});
    // Counts the passages per target, and the map also sorts them by board. P3 counts from 0, so a
    // P3 of 2 is a link to board 3.
    std::map<int, int> passages;
    for (const Creature& c : game.creatures[b - 1])
      if (!c.Dead && c.ID == kPassage) ++passages[c.P3 + 1];
    for (const auto& [to, count] : passages)
      links.push_back({b, to, LinkKind::kPassage, count, !document.IsBoard(to)});
  }
  return links;
}

}  // namespace tessaly::editing
