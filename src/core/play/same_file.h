// Whether two names lead to one file, so that a program can refuse to write over its own
// inputs, or to write two of its outputs to one file.
#pragma once

#include <string>

namespace tessaly {

// True when both name one existing file (one device and inode, through links, hard links
// and any spelling), or, for a file not made yet, one place once the links on the way are
// followed.
bool IsSameFile(const std::string& one, const std::string& other);

}  // namespace tessaly
