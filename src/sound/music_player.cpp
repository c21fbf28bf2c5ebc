// Placeholder until the music player lands.
#include "sound/music_player.h"

namespace tessaly {

void MusicStep(Game&) {}
void MusicReset(Game&) {}

}  // namespace tessaly
