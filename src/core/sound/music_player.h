// The music notation player, one step per main-loop pass.
#pragma once

namespace tessaly {

struct Game;

// Plays at most one timed item of the music string.
void MusicStep(Game& game);
// Octave 2, note 25, duration 1.
void MusicReset(Game& game);

}  // namespace tessaly
