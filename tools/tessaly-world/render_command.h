// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it.
#pragma once

#include <string>

#include "png/picture_file.h"

namespace tessaly {

// `board` is 1..100; `format` is the one `out` names. Returns the exit status.
int RenderCommand(const std::string& world, int board, const std::string& out,
                  PictureFormat format);

}  // namespace tessaly
