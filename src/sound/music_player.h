// The music notation player, one step per main-loop pass.
#pragma once

namespace tessaly {

struct Game;

void MusicStep(Game& game);
void MusicReset(Game& game);

}  // namespace tessaly
