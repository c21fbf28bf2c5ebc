// Labels inside programs.
#include "text/labels.h"

#include <string>

#include "state/game.h"
#include "text/label_search.h"
#include "text/program_index.h"

namespace tessaly {

void JumpToLabel(Game& game, int board, int slot, std::string_view label) {
  if (!IsBoardNumber(board) || !IsSlotNumber(slot)) return;
  Creature& creature = game.creature(board, slot);
  const ProgramIndex* index = IndexOf(game, board, slot);
  const std::size_t found =
      index ? FindIndexedLabel(*index, creature.Code, label) : FindLabelLine(creature.Code, label);
  if (found == std::string_view::npos) return;
  creature.Pointer = static_cast<std::int32_t>(found);
  // The saved position follows, so a message to an object that has not acted since is
  // not lost by saving the game.
  creature.Currentinst = static_cast<std::int16_t>(creature.Pointer & 0xFFFF);
}

std::vector<ProgramLabel> LabelsOf(std::string_view code) {
  std::vector<ProgramLabel> labels;
  std::size_t start = 0;
  while (start < code.size()) {
    std::size_t end = code.find('\r', start);
    if (end == std::string_view::npos) end = code.size();
    if (code[start] == ':')
      labels.push_back(
          {std::string(code.substr(start, end - start)), static_cast<std::int32_t>(start)});
    start = end + 1;
  }
  return labels;
}

}  // namespace tessaly
