// Writing a file or a folder through the system's cache to the disk.
#pragma once

#include <string>

#include "format/result.h"

namespace tessaly {

// Waits until the system has written the file or folder at `path` to the disk; the
// system's reason when it cannot. A new file is durable only once both the file and the
// folder that names it are.
Status SyncPathToDisk(const std::string& path);

}  // namespace tessaly
