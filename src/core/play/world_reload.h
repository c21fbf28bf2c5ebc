// A new build of the world a game plays, taken in without leaving the game: what a player
// that watches a world's source does each time the source is saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly {

struct Game;

// Loads the world's new bytes. On the title the new title shows; in play the player comes
// back to the board it was on, on a fresh visit of it, with the counters, keys and flags
// kept, or to the start board when the world has that board no more, paused as at the
// start of play. Refused, with the reason and the game as it was, for bytes that are no
// world.
Status ReloadWorld(Game& game, std::vector<std::uint8_t> bytes, const std::string& name);

}  // namespace tessaly
