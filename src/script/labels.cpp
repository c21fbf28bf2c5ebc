// Labels inside programs.
#include "script/labels.h"

#include <string>

#include "script/text_reading.h"
#include "world/game.h"

namespace tessaly {

void JumpToLabel(Game& game, int board, int slot, std::string_view label) {
  if (!IsBoardNumber(board) || !IsSlotNumber(slot)) return;
  Creature& creature = game.creature(board, slot);
  // A line break in front of both makes the first line findable and the match a line prefix.
  const std::string haystack = "\r" + UpperAscii(creature.Code);
  const std::string needle = "\r" + UpperAscii(label);
  const auto found = haystack.find(needle);
  if (found == std::string::npos) return;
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
