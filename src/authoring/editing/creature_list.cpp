#include "editing/creature_list.h"

#include "editing/element_defaults.h"
#include "format/catalogue.h"

namespace tessaly::editing {

namespace {

// The object's name: what follows "@" on its first line.
std::string NameOf(const Creature& c) {
  if (c.ID != kObject || c.Code.empty() || c.Code.front() != '@') return {};
  return c.Code.substr(1, c.Code.find('\r') - 1);
}

}  // namespace

std::vector<CreatureRow> CreaturesOf(const WorldDocument& document, int board) {
  std::vector<CreatureRow> rows;
  if (!document.IsBoard(board)) return rows;
  const auto& slots = document.game().creatures[board - 1];
  // Slot 1 is the player's record, so the player comes first.
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = slots[s - 1];
    if (c.Dead) continue;
    const auto element = static_cast<std::uint8_t>(c.ID);
    rows.push_back({s, element, ElementTitle(element), NameOf(c), c.Xloc, c.Yloc, c.Cycle});
  }
  return rows;
}

}  // namespace tessaly::editing
