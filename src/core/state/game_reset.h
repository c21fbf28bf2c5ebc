// Putting a used game back as MakeGame and StartUp left it, without rebuilding it: for
// programs that run many short games one after another (the fuzz targets, the soak).
#pragma once

namespace tessaly {

struct Game;

// Forgets the world, the counters, the keys, the loop, the scroll window, the sound and
// music state and the random source; keeps the seams, the palette and the glyphs. Only the
// records of boards that were decoded are cleared, so a reset costs what was used.
void ResetGame(Game& game);

// Puts the records of board `b` back as a fresh game holds them, when anything changed
// them: only a decoded board, or the one being played, differs from a fresh game's.
void ForgetBoardRecords(Game& game, int b);

}  // namespace tessaly
