// `tessaly-world check WORLD|SOURCE`: what would go wrong in play, one line a finding.
#pragma once

#include <string>

#include "finding_output.h"

namespace tessaly {

// Exit status 1 when the world cannot be read or has an error; warnings alone give 0.
int CheckCommand(const std::string& path, FindingFormat format);

}  // namespace tessaly
