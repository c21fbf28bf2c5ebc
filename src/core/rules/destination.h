// The board an edge or a passage leads to.
#pragma once

namespace tessaly {

struct Game;

// True when board b is a board of this world. A board the load left to be decoded when first
// entered is decoded now, so that the arrival placed on it is not undone by that decoding.
[[nodiscard]] bool ReadyDestination(Game& game, int b);

}  // namespace tessaly
