// A module-music library that plays nothing: the window runs the same without sound.
#pragma once

#include <memory>

#include "engine/platform_seams.h"

namespace tessaly {

std::unique_ptr<ModuleMusic> MakeSilentModuleMusic();

}  // namespace tessaly
