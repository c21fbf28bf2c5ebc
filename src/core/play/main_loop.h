// The main loop: a frontend calls RunPass for as long as the program runs. Nothing here
// re-enters the loop: a load during a pass replaces the world and the next pass goes on.
#pragma once

namespace tessaly {

struct Game;

// Called by a successful load: from now on passes run (a Speed of 0 becomes 5).
void EnterMainLoop(Game& game);
// One pass: pending events, sleep, tick phase, music step and every second pass a tick.
// Before any world is loaded a pass only lets the frontend handle its events.
void RunPass(Game& game);
// What a pass does once its events are handled and the pass goes on: a game played
// again from a kept state runs it with the keys the pass had.
void RunPassWork(Game& game);
// A tick's time at the pace of play (two passes), as a rewind steps back at it.
int TickMilliseconds(const Game& game);
// Runs passes until the program is asked to end.
void MainLoop(Game& game);
// What start-up does for the core before any world is loaded: sound, keys, music, mode.
// The frontend seeds `game.random` (the window from the clock, the runner from its seed).
void StartUp(Game& game);

}  // namespace tessaly
