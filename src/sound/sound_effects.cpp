// Placeholder until the sound effects land.
#include "sound/sound_effects.h"

namespace tessaly {

void StartSound(Game&) {}
void PlaySFX(Game&, std::uint8_t) {}
void BassError(Game&, std::string_view) {}
std::string BassErrorText(int) { return {}; }
std::string BassVersionText(Game&) { return {}; }

}  // namespace tessaly
