// How the boards connect: each board's exits and the boards its passages lead to, for a
// map of the world.
#pragma once

#include <string>
#include <vector>

#include "editing/world_document.h"

namespace tessaly::editing {

enum class LinkKind { kNorth, kSouth, kWest, kEast, kPassage };

struct BoardLink {
  int from = 0;
  int to = 0;
  LinkKind kind = LinkKind::kPassage;
  int passages = 0;      // for a passage link: how many passages of `from` lead to `to`
  bool missing = false;  // `to` is no board of the world
  bool operator==(const BoardLink&) const = default;
};

// Board by board: the exits (north, south, west, east), then one link for each board its
// passages lead to, in the order of those boards.
std::vector<BoardLink> BoardLinks(const WorldDocument& document);

}  // namespace tessaly::editing
