#pragma once

namespace tessaly {

struct Game;

void GameTick(Game& game);

}  // namespace tessaly
