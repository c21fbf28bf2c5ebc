// The creatures of a board as a list shows them: the player first, then by slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editing/world_document.h"

namespace tessaly::editing {

struct CreatureRow {
  int slot = 0;
  std::uint8_t element = 0;
  std::string kind;  // the element's name: "Object", "Lion"
  std::string name;  // an object's "@name", without the "@"; empty for none
  int x = 0;
  int y = 0;
  int cycle = 0;
  bool operator==(const CreatureRow&) const = default;
};

std::vector<CreatureRow> CreaturesOf(const WorldDocument& document, int board);

}  // namespace tessaly::editing
