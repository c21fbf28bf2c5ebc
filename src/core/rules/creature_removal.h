// Taking creatures off the current board.
#pragma once

namespace tessaly {

struct Game;

// Takes dead creature `slot` of the current board off its tile, unless something else has
// taken the tile: the tile shows again what lay beneath it.
void RemoveDeadCreature(Game& game, int slot);
// Kills creature `slot` of the current board and takes it off its tile at once, as the tick
// takes off a dead one: the tile shows again what lay beneath it.
void TakeOffBoard(Game& game, int slot);
// Rebuilds the tile-to-creature map of the current board from the creature slots.
void RebuildCreatureMap(Game& game);

}  // namespace tessaly
