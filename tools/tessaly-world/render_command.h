// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it.
#pragma once

namespace tessaly {

// argv holds WORLD BOARD OUT; returns the exit status.
int RenderCommand(int argc, char** argv);

}  // namespace tessaly
