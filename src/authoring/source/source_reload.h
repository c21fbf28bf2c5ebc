// A source built again and taken into the game that plays it, as a player that watches the
// source does each time one of its files is saved.
#pragma once

#include <filesystem>

#include "source/world_source.h"
#include "state/game.h"

namespace tessaly::authoring {

// Builds the source and, when it builds, reloads the game with it (the player back on the
// board it was on, its counters, keys and flags kept). With problems the game goes on as it
// was: the outcome holds them, and the files to watch either way.
[[nodiscard]] BuildOutcome ReloadFromSource(Game& game, const std::filesystem::path& source);

}  // namespace tessaly::authoring
