// A board's creatures from their [[creature]] tables, in slot order.
#pragma once

#include "source/source_context.h"
#include "source/source_map.h"
#include "source/tile_art.h"
#include "state/game.h"

namespace tessaly::authoring {

// The element a creature has when it is read from a file: the tile's, or where an earlier
// slot stands on the same tile, what that one holds underneath.
std::vector<int> DerivedElements(const Game& game, int b, int creatures);

// Fills the creature slots of board b; the places of the creatures and their program
// lines go to `map`.
void ReadCreatures(const Fields& board, int b, const SourceContext& context, Game& game,
                   const ArtPlaces& places, SourceMap& map);

}  // namespace tessaly::authoring
