// `tessaly-world info WORLD`: the header and one line per board.
#pragma once

#include <string>

namespace tessaly {

// Returns the exit status.
int InfoCommand(const std::string& path);

}  // namespace tessaly
