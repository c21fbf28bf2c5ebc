// The creatures of one board kept as a world file holds them: slots 1..n without a gap,
// slot 1 the player, the tile map naming each one's tile.
#pragma once

#include <string>

#include "state/game.h"

namespace tessaly::editing {

// What the records keep of a board's name.
inline constexpr std::size_t kBoardNameKept = 33;

// Live creatures of the board: they fill slots 1..n.
int LiveCreatures(const Game& game, int b);
// Moves the live creatures down over free slots, as a world file would number them.
void CloseSlotGaps(Game& game, int b);
// Adds `c` (its Xloc and Yloc set) in the next slot and puts it on its tile; returns the
// slot, 0 when the board is full.
int AddCreature(Game& game, int b, Creature c);
// Removes the creature of `slot`; the later ones move down a slot. The tile keeps what
// the caller puts there.
void RemoveCreature(Game& game, int b, int slot);
// The tile map from the creatures' places, later slots over earlier ones as the decoder
// lays them.
void RebuildCreatureMap(Game& game, int b);
// Puts the board's player (slot 1, made when there is none) on (x, y): the tile it leaves
// gets back what lay under it, and the board's re-entry tile follows.
void PlacePlayer(Game& game, int b, int x, int y);
// The board blank: no tiles, no creatures, not loaded.
void ResetBoard(Game& game, int b);
// A new board as the decoder leaves one: loaded, named, ringed by line tiles, empty but
// for the player in the middle.
void MakeEmptyBoard(Game& game, int b, const std::string& name);

}  // namespace tessaly::editing
