// Placeholder until the game tick lands.
#include "engine/game_tick.h"

namespace tessaly {

void GameTick(Game&) {}

}  // namespace tessaly
