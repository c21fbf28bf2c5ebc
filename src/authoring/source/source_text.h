// The text of a source from a loaded world's records.
#pragma once

#include <string>

#include "source/loaded_world.h"

namespace tessaly::authoring {

// The world's own fields, without its boards.
std::string WorldText(const LoadedWorld& world);
// Board b's fields, tiles and creatures; `table` is the prefix of its tables: "" in a board
// file of its own, "board." inside a one-file source.
std::string BoardText(const Game& game, int b, const std::string& table);

}  // namespace tessaly::authoring
