// The status line below the board and the board's message line.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

void DrawStatusLine(Game& game);
// Notices a death at once, as DrawStatusLine does, but leaves the painting to the next
// frame shown: a crowded board changes its counters a thousand times a tick, and only the
// last look can be seen.
void DrawStatusLineLater(Game& game);
// Paints what DrawStatusLineLater left, before a frame is shown.
void PaintPendingStatusLine(Game& game);
void ShowMessage(Game& game, std::string_view text, int ticks);
// One step of the message line, run once per running tick.
void StepMessageLine(Game& game);
// Whether a message shows whole on the message line, which cuts it at the screen's edge.
bool FitsMessageLine(std::string_view text);

}  // namespace tessaly
