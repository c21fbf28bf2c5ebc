// A world to play-test: the document as it stands, starting where the author is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/world_document.h"

namespace tessaly::editing {

// The world file of the document, its play starting on `board` with the player on (x, y)
// of it; the document itself is not changed. Refused, with the reason, when it cannot be
// written.
Result<std::vector<std::uint8_t>> PlayTestWorld(const WorldDocument& document, int board, int x,
                                                int y);

}  // namespace tessaly::editing
