// The desktop's module-music library: the effects module through libopenmpt, played on
// the sound device through SDL2.
#pragma once

#include <memory>

#include "state/platform_seams.h"

namespace tessaly {

// A library that is not yet started; its Init opens the default sound device.
std::unique_ptr<ModuleMusic> MakeSdlModuleMusic();

}  // namespace tessaly
