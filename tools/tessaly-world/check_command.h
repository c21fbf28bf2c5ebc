// `tessaly-world check WORLD`: what would go wrong in play, one line a finding.
#pragma once

#include <string>

namespace tessaly {

// Exit status 1 when the world cannot be read or has an error; warnings alone give 0.
int CheckCommand(const std::string& path);

}  // namespace tessaly
