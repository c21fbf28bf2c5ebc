// Decoding the boards of the open world file into the game.
#pragma once

namespace tessaly {

struct Game;
struct Board;

// Fills board b, its creatures and its tile map from the open world file.
void DecodeBoard(Game& game, int b);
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
