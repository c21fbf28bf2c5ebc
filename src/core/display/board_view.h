// Showing a board and starting a game.
#pragma once

namespace tessaly {

struct Game;

// Makes board b current and draws its changed cells, decoding it first when needed.
void RedrawBoard(Game& game, int b);
// Marks tile (x, y) for redraw when its element's look can change.
void MarkTile(Game& game, int b, int x, int y);
// Lowest free slot of the current board, 0 when all 255 are in use.
int FirstFreeSlot(Game& game);
// Blanks the play area of both buffers and invalidates the draw cache.
void ClearPlayArea(Game& game);
void NewGame(Game& game);
// Hands FrameBlinkOff (phase true) or FrameAll to the frontend.
void PresentScreen(Game& game, bool phase);

}  // namespace tessaly
