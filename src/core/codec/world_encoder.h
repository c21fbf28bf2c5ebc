// A world file from a game's records, laid out by the game's own writer: what a world
// source builds and the editor saves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "state/game.h"

namespace tessaly {

// The header as it stands and boards 1..boards. Nothing when a board is too large for its
// record; `tooLarge` then names it.
std::optional<std::vector<std::uint8_t>> EncodeWorld(const Game& game, int boards, int& tooLarge);

}  // namespace tessaly
