// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it.
#pragma once

#include <string>

namespace tessaly {

// `board` is 1..100; returns the exit status.
int RenderCommand(const std::string& world, int board, const std::string& out);

}  // namespace tessaly
