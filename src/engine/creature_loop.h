// The creature step of a game tick: every due creature of the current board acts, and dead
// ones are taken off the board.
#pragma once

namespace tessaly {

struct Game;

void RunCreatures(Game& game);
// Kills creature `slot` of the current board and takes it off its tile at once, as the tick
// takes off a dead one: the tile shows again what lay beneath it.
void TakeOffBoard(Game& game, int slot);
// Rebuilds the tile-to-creature map of the current board from the creature slots.
void RebuildCreatureMap(Game& game);

}  // namespace tessaly
