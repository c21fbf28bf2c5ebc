// Placeholder until the main loop lands.
#include "engine/main_loop.h"

#include "world/game.h"

namespace tessaly {

void EnterMainLoop(Game& game) { game.loop.Entered = true; }
void RunPass(Game&) {}
void MainLoop(Game&) {}
void StartUp(Game&) {}

}  // namespace tessaly
