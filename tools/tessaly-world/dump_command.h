// `tessaly-world dump WORLD BOARD`: a board's tiles, information and creatures as text.
#pragma once

#include <string>

namespace tessaly {

// `board` is 1..100; returns the exit status.
int DumpCommand(const std::string& path, int board);

}  // namespace tessaly
