#include "checker/board_programs.h"

#include "script/label_search.h"
#include "script/text_reading.h"

namespace tessaly {

bool FlagCanBeSet(const WorldFacts& facts, std::string_view word) {
  const std::string lower = LowerAscii(word);
  for (const std::string& flag : facts.flags)
    if (flag.starts_with(lower)) return true;
  return false;
}

BoardPrograms::BoardPrograms(const Game& game, int board) : game(game), board(board) {
  // Messages and bind look at every slot but the player's.
  for (int slot = 2; slot <= kSlotCount; ++slot) {
    const Creature& c = game.creatures[board - 1][slot - 1];
    if (!c.Dead && !c.Code.empty()) programs.push_back({slot, &c});
  }
}

bool HasLabel(std::string_view code, std::string_view label) {
  if (FindLabelLine(code, label) != std::string_view::npos) return true;
  if (label.empty() || FindLabelLine(code, "#restore") == std::string_view::npos) return false;
  const std::string zapped = "'" + std::string(label.substr(1));
  return FindLabelLine(code, zapped) != std::string_view::npos;
}

}  // namespace tessaly
