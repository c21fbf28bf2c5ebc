// Decoding the boards of the open world file into the game.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

struct Game;
struct Board;

// Fills board b, its creatures and its tile map from the open world file.
void DecodeBoard(Game& game, int b);
// The code length field of each creature record of board b in the open file, slot 1
// first: a decoded board no longer tells a program shared through a negative length from a
// copy of it.
std::vector<std::int16_t> StoredCodeLengths(const Game& game, int b);
// Sets the ring around the play area to line tiles, as every decoded board has it.
void LayRing(Board& board);
// A restored game takes over the counters and keys kept in the saved game's header; a file
// without the saved-game mark leaves them as they are.
void TakeOverSavedCounters(Game& game);
// Board b is a board of the loaded world: its record has bytes in the file.
bool BoardExists(const Game& game, int b);
// Boards whose record lies in the held file: the reader counts one more board when the file
// ends right after its last record, and that one has no bytes.
int BoardsInFile(const Game& game);

}  // namespace tessaly
