// `tessaly-world dump WORLD BOARD`: a board's tiles, information and creatures as text.
#pragma once

namespace tessaly {

// argv holds WORLD BOARD; returns the exit status.
int DumpCommand(int argc, char** argv);

}  // namespace tessaly
