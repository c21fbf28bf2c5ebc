// The world's own fields: its name, where play starts, the counters and flags it keeps.
#pragma once

#include <array>
#include <string>

#include "editing/tile_editing.h"

namespace tessaly::editing {

struct WorldInfo {
  std::string name;    // at most 20 characters; shown on the title board
  int startBoard = 2;  // the board play starts on, 1..BoardCount
  // The counters and keys the world file keeps. A new game always starts with 100 health
  // and nothing else; they are kept for the file and its source.
  int ammo = 0;
  int gems = 0;
  int health = 0;
  int torches = 0;
  int score = 0;
  std::array<bool, 7> keys{};  // blue .. white
  // The flags the world starts with, at most 20 characters each, "" for a free one.
  std::array<std::string, 10> flags{};
  bool operator==(const WorldInfo&) const = default;
};

WorldInfo WorldInfoOf(const WorldDocument& document);
// Refused when the start board is not a board of the world or a counter does not fit.
Status SetWorldInfo(WorldDocument& document, const WorldInfo& info);

}  // namespace tessaly::editing
