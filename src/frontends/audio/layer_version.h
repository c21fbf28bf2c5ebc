// The version the module-music layer reports to the game's start-up check.
#pragma once

#include <cstdint>

namespace tessaly::audio {

// Low word major, high word minor: 1.6 when the wrapped libraries are usable (libopenmpt
// 0.6 or newer, SDL 2), else libopenmpt's own version, which the start-up refuses.
std::uint32_t LayerVersion();

// The same decision for given library versions, as (major << 24 | minor << 16 | patch).
std::uint32_t LayerVersionFor(std::uint32_t openmptVersion, int sdlMajor);

}  // namespace tessaly::audio
