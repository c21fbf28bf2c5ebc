// The main loop: a frontend calls RunPass for as long as the loop has been entered.
#pragma once

namespace tessaly {

struct Game;

// Called by a successful load: from now on passes run.
void EnterMainLoop(Game& game);
// One pass: pending events, sleep, tick phase, music step and every second pass a tick.
void RunPass(Game& game);
// Runs passes until the program is asked to end.
void MainLoop(Game& game);
// What start-up does before any world is loaded: palette, glyphs, keys, music, sound.
void StartUp(Game& game);

}  // namespace tessaly
