// Labels inside programs.
#include "script/labels.h"

#include <string>

#include "world/game.h"

namespace tessaly {

namespace {

std::string Uppered(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

}  // namespace

void JumpToLabel(Game& game, int board, int slot, std::string_view label) {
  if (!IsBoardNumber(board) || !IsSlotNumber(slot)) return;
  Creature& creature = game.creature(board, slot);
  // A line break in front of both makes the first line findable and the match a line prefix.
  const std::string haystack = "\r" + Uppered(creature.Code);
  const std::string needle = "\r" + Uppered(label);
  const auto found = haystack.find(needle);
  if (found == std::string::npos) return;
  creature.Pointer = static_cast<std::int32_t>(found);
}

}  // namespace tessaly
