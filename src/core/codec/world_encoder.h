// A world file from a game's records, laid out by the game's own writer: what a world
// source builds and the editor saves.
#pragma once

#include <cstdint>
#include <vector>

#include "format/result.h"
#include "state/game.h"

namespace tessaly {

// The header as it stands and boards 1..boards; refused when a board is too large for its
// record ("board 3 holds more than a board record can carry").
Result<std::vector<std::uint8_t>> EncodeWorld(const Game& game, int boards);
// The first of boards 1..boards too large for its record, the one a refused EncodeWorld
// names; 0 when none is.
[[nodiscard]] int FirstTooLargeBoard(const Game& game, int boards);

}  // namespace tessaly
