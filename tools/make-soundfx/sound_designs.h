// What each drum and effect of the module sounds like.
#pragma once

#include <string>

#include "synth.h"

namespace tessaly {

struct Design {
  std::string name;
  synth::Wave wave;
};

// Codes 73 to 81: the drums of the music notation (81 is also the ricochet).
Design DrumDesign(int code);
// Codes 82 to 111: the game's effects.
Design EffectDesign(int code);

}  // namespace tessaly
